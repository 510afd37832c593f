#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <atomic>

// Process-wide: every editor of the process shows the same theme.
extern std::atomic<bool> lightTheme;

// Marks a component that keeps the dark design in both themes.
extern const juce::Identifier quelmaDark;

juce::Colour themedColour (juce::Colour colour) noexcept;

// The artwork writes its colours as 0xAARRGGBB.
inline juce::Colour themed (juce::uint32 argb) noexcept
{
    return themedColour (juce::Colour (argb));
}

juce::Colour primaryTextColour() noexcept;

// While alive, themedColour and primaryTextColour on this thread keep the dark design if the
// component carries quelmaDark (or an enclosing scope already did).
class ScopedKeepDark
{
public:
    explicit ScopedKeepDark (const juce::Component& component) noexcept;
    ~ScopedKeepDark() noexcept;

private:
    bool previous;

    JUCE_DECLARE_NON_COPYABLE (ScopedKeepDark)
};
