/*
 * Pins down how a colour written for the dark design comes out in either theme. The result depends
 * on two pieces of shared state: the process-wide lightTheme flag, which ScopedTheme sets for one
 * test, and a per-thread keep-dark state that ScopedKeepDark raises for components carrying the
 * quelmaDark property. With the flag off or the scope active, themedColour returns its input;
 * otherwise it maps it. The later tests check how such scopes nest, unwind and stay on their own
 * thread.
 */
#include "editor/ThemeColours.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

namespace editorThemeColourTests
{

namespace
{
// Restores the value it found, also when a test returns early, so the shared flag cannot leak into
// the next test.
struct ScopedTheme
{
    explicit ScopedTheme (bool light) : previous (lightTheme.load()) { lightTheme = light; }
    ~ScopedTheme() { lightTheme = previous; }
    bool previous;
};

juce::String hex (juce::Colour colour)
{
    return colour.toDisplayString (true);
}
} // namespace

TEST (ThemeColours, DarkThemePassesEveryColourUnchanged)
{
    ScopedTheme theme (false);
    juce::Component marked, plain;
    marked.getProperties().set (quelmaDark, true);

    for (auto argb : { 0xff010204u, 0xff24c9ffu, 0xffdfe7f4u, 0x00000000u, 0xcc05080du, 0xffffffffu })
    {
        EXPECT_EQ (themedColour (juce::Colour (argb)), juce::Colour (argb));
        ScopedKeepDark keep (marked);
        EXPECT_EQ (themedColour (juce::Colour (argb)), juce::Colour (argb));
    }

    EXPECT_EQ (primaryTextColour(), juce::Colours::white);
}

TEST (ThemeColours, LightThemeMapsTheDesignColours)
{
    ScopedTheme theme (true);

    struct Case
    {
        juce::uint32 in, out;
    };

    // Worked for the cyan row: with weights 0.2126, 0.7152 and 0.0722 its luma is about 0.666, and
    // scaling the channels by 0.45 / 0.666 turns 36, 201, 255 into 24, 136, 172.
    const Case cases[] = {
        { 0xff010204, 0xfff1f3f7 }, // window fill: near-black becomes near-white
        { 0xff24c9ff, 0xff1888ac }, // cyan accent: vivid, luma capped at 0.45
        { 0xffdfe7f4, 0xff1e1f1f }, // pale button text becomes near-black
        { 0xffe94a45, 0xffe94a45 }, // vivid with luma below its cap stays
        { 0xff000000, 0xfff7f7f7 }, // brightness 0 takes the first table point
        { 0xffffffff, 0xff1a1a1a }, // brightness 1 takes the last
        { 0xff808080, 0xff7f7f7f }, // mid grey stays mid
    };

    for (const auto& c : cases)
        EXPECT_EQ (hex (themedColour (juce::Colour (c.in))), hex (juce::Colour (c.out))) << hex (juce::Colour (c.in));

    // Not the mapping of white, which the table gives as 0xff1a1a1a.
    EXPECT_EQ (primaryTextColour(), juce::Colour (0xff0e141c));
}

TEST (ThemeColours, AlphaSurvivesTheLightTransform)
{
    ScopedTheme theme (true);

    for (auto argb : { 0xcc05080du, 0x4024c9ffu, 0x01dfe7f4u, 0x00010204u })
        EXPECT_EQ (themedColour (juce::Colour (argb)).getAlpha(), juce::Colour (argb).getAlpha());
}

TEST (ThemeColours, KeepDarkScopesNest)
{
    ScopedTheme theme (true);
    juce::Component marked, plain;
    marked.getProperties().set (quelmaDark, false); // the name alone marks it, whatever its value
    const juce::Colour fill (0xff010204);

    {
        ScopedKeepDark unmarked (plain);
        EXPECT_NE (themedColour (fill), fill);
    }

    {
        ScopedKeepDark outer (marked);
        EXPECT_EQ (themedColour (fill), fill);
        EXPECT_EQ (primaryTextColour(), juce::Colours::white);

        {
            // An unmarked component inside a marked one must not end the outer scope, neither on
            // entry nor on exit.
            ScopedKeepDark inner (plain);
            EXPECT_EQ (themedColour (fill), fill);
        }

        EXPECT_EQ (themedColour (fill), fill);
        EXPECT_EQ (primaryTextColour(), juce::Colours::white);
    }

    EXPECT_NE (themedColour (fill), fill);
    EXPECT_EQ (primaryTextColour(), juce::Colour (0xff0e141c));
}

TEST (ThemeColours, KeepDarkEndsWhenItsScopeIsLeftByAnException)
{
    ScopedTheme theme (true);
    juce::Component marked;
    marked.getProperties().set (quelmaDark, true);

    try
    {
        // Unwinding runs the destructor, which must drop the keep-dark state.
        ScopedKeepDark keep (marked);
        throw std::runtime_error ("painter failed");
    }
    catch (const std::runtime_error&)
    {
    }

    EXPECT_EQ (primaryTextColour(), juce::Colour (0xff0e141c));
}

TEST (ThemeColours, KeepDarkIsPerThread)
{
    ScopedTheme theme (true);
    juce::Component marked;
    marked.getProperties().set (quelmaDark, true);
    ScopedKeepDark keep (marked);

    // Starts as transparent black, so the check fails if the thread never writes it.
    juce::Colour seenOnOtherThread;
    std::thread other ([&] { seenOnOtherThread = primaryTextColour(); });
    other.join();

    EXPECT_EQ (seenOnOtherThread, juce::Colour (0xff0e141c));
    EXPECT_EQ (primaryTextColour(), juce::Colours::white);
}

} // namespace editorThemeColourTests
