#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class QuelmaLookAndFeel : public juce::LookAndFeel_V4
{
public:
    QuelmaLookAndFeel();

    void applyTextButtonColours();
};
