#include "editor/ThemeColours.h"

std::atomic<bool> lightTheme{ false };
const juce::Identifier quelmaDark{ "quelmaDark" };

namespace
{
thread_local bool keepDark = false;
}

juce::Colour themedColour (juce::Colour colour) noexcept
{
    return colour;
}

juce::Colour primaryTextColour() noexcept
{
    return juce::Colours::white;
}

ScopedKeepDark::ScopedKeepDark (const juce::Component& component) noexcept : previous (keepDark)
{
    keepDark = previous || component.getProperties().contains (quelmaDark);
}

ScopedKeepDark::~ScopedKeepDark() noexcept
{
    keepDark = previous;
}
