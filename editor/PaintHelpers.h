#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Short forms for the drawing code, which uses these on nearly every line.
inline juce::ColourGradient gradient (juce::Colour c1, float x1, float y1, juce::Colour c2, float x2, float y2)
{
    return juce::ColourGradient (c1, x1, y1, c2, x2, y2, false);
}

inline juce::Font boldFont (float height)
{
    return juce::Font (height, juce::Font::bold);
}
