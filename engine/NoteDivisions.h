#pragma once

#include <juce_core/juce_core.h>

// Beats of the tempo divisions "1/1" to "1/16", indexed by a noteDivisionChoices index.
inline double noteDivisionBeats (int divisionIndex) noexcept
{
    static constexpr double beats[]{ 4.0, 2.0, 1.0, 0.5, 0.25 };
    return beats[juce::jlimit (0, 4, divisionIndex)];
}
