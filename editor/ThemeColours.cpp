/*
 * Converts colours written for the dark design into their light-theme counterparts at the moment
 * they are asked for. The process-wide atomic flag selects the theme, and a per-thread flag, set
 * by ScopedKeepDark, overrides it while a component that stays dark is handled. In the dark theme
 * colours pass through unchanged.
 */
#include "editor/ThemeColours.h"

#include <array>

std::atomic<bool> lightTheme{ false };
const juce::Identifier quelmaDark{ "quelmaDark" };

namespace
{
thread_local bool keepDark = false;

bool isLightOnThisThread() noexcept
{
    return lightTheme.load() && ! keepDark;
}

// Brightness in the dark design -> brightness in the light theme: near-black backgrounds become
// near-white, pale texts near-black, mid greys stay put.
float lightBrightness (float brightness) noexcept
{
    static constexpr std::array<float, 8> in{ 0.0f, 0.05f, 0.15f, 0.30f, 0.50f, 0.65f, 0.80f, 1.0f };
    static constexpr std::array<float, 8> out{ 0.97f, 0.96f, 0.90f, 0.74f, 0.50f, 0.34f, 0.20f, 0.10f };

    for (size_t i = 0; i + 1 < in.size(); ++i)
    {
        if (brightness <= in[i + 1])
        {
            // Interpolates linearly between neighbouring points: brightness 0.10 lies halfway from
            // 0.05 to 0.15, so it becomes 0.93, halfway from 0.96 to 0.90.
            const auto t = (brightness - in[i]) / (in[i + 1] - in[i]);
            return out[i] + (out[i + 1] - out[i]) * t;
        }
    }

    return out.back();
}
} // namespace

juce::Colour themedColour (juce::Colour colour) noexcept
{
    if (! isLightOnThisThread())
        return colour;

    float hue = 0.0f, saturation = 0.0f, brightness = 0.0f;
    colour.getHSB (hue, saturation, brightness);

    if (saturation >= 0.35f && brightness >= 0.55f)
    {
        // Vivid accents keep their hue and are only darkened enough to read on a light ground.
        const auto r = colour.getFloatRed(), g = colour.getFloatGreen(), b = colour.getFloatBlue();
        const auto luma = 0.2126f * r + 0.7152f * g + 0.0722f * b;
        const auto cap = saturation < 0.6f ? 0.32f : 0.45f;

        if (luma <= cap)
            return colour;

        // Scaling the three channels by one factor keeps their ratios and so the hue. With
        // saturation 0.8 and luma 0.6 the cap is 0.45 and the factor 0.75.
        const auto k = cap / luma;
        return juce::Colour::fromFloatRGBA (r * k, g * k, b * k, colour.getFloatAlpha());
    }

    // Dark colours lose more saturation, as they turn into pale grounds: saturation 0.5 at
    // brightness 0.15 becomes 0.05.
    const auto newSaturation = saturation * 0.2f * juce::jlimit (0.15f, 1.0f, brightness / 0.3f);
    return juce::Colour (hue, newSaturation, lightBrightness (brightness), colour.getAlpha());
}

juce::Colour primaryTextColour() noexcept
{
    return isLightOnThisThread() ? juce::Colour (0xff0e141c) : juce::Colours::white;
}

ScopedKeepDark::ScopedKeepDark (const juce::Component& component) noexcept : previous (keepDark)
{
    // An inner scope can switch the dark design on but not off.
    keepDark = previous || component.getProperties().contains (quelmaDark);
}

ScopedKeepDark::~ScopedKeepDark() noexcept
{
    // Restoring the earlier value instead of false keeps an enclosing scope in force, so scopes
    // must end in reverse order, as locals do.
    keepDark = previous;
}
