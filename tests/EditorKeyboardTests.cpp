/*
 * Checks the key colours and the fading glow of the on-screen keyboard. Notes go into a
 * juce::MidiKeyboardState, each updateKeyGlow call moves the stored glow one step, and getKeyLevel
 * or a snapshot reads the result. The tests call updateKeyGlow themselves, so fades are counted in
 * ticks instead of wall time.
 */
#include "EditorTestSupport.h"
#include "editor/QuelmaKeyboard.h"

#include <gtest/gtest.h>

namespace editorKeyboardTests
{

namespace
{
struct KeyboardRig
{
    KeyboardRig()
    {
        keyboard.setOctaveForMiddleC (4);
        keyboard.setAvailableRange (60, 83);
        keyboard.setScrollButtonsVisible (false);
        keyboard.setSize (700, 80);
        // Notes 60 to 83 are two octaves with 14 white keys, so 50 pixels each fill the 700
        // exactly.
        keyboard.setKeyWidth (700.0f / 14.0f);
    }

    void tick (int count)
    {
        for (int i = 0; i < count; ++i)
            keyboard.updateKeyGlow();
    }

    // Must stay above keyboard, which is built on it: members are destroyed in reverse order, so
    // the state outlives the component.
    juce::MidiKeyboardState state;
    QuelmaKeyboard keyboard{ state, juce::MidiKeyboardComponent::horizontalKeyboard };
};
} // namespace

TEST (QuelmaKeyboard, KeyColoursRunFromCyanToPurpleAcrossTheVisibleKeys)
{
    KeyboardRig rig;
    ASSERT_EQ (rig.keyboard.getLowestVisibleKey(), 60);

    const juce::Colour cyan (0xff24c9ff), purple (0xffc76cff);
    EXPECT_EQ (rig.keyboard.keyColourForNote (60), cyan);
    EXPECT_EQ (rig.keyboard.keyColourForNote (83), purple);
    // The blend follows the note number: 71 is 11 semitones into a span of 23. Notes outside the
    // range take the nearer end colour.
    EXPECT_EQ (rig.keyboard.keyColourForNote (71), cyan.interpolatedWith (purple, 11.0f / 23.0f));
    EXPECT_EQ (rig.keyboard.keyColourForNote (40), cyan);
    EXPECT_EQ (rig.keyboard.keyColourForNote (120), purple);
}

TEST (QuelmaKeyboard, HeldNotesGlowFullyAndReleasedOnesFade)
{
    KeyboardRig rig;
    auto& keyboard = rig.keyboard;

    EXPECT_FLOAT_EQ (keyboard.getKeyLevel (64, true), 1.0f); // lit by the state before any tick
    EXPECT_FLOAT_EQ (keyboard.getKeyLevel (64, false), 0.0f);

    rig.state.noteOn (5, 64, 0.8f); // any channel lights the key
    rig.tick (3);
    EXPECT_FLOAT_EQ (keyboard.getKeyLevel (64, false), 1.0f);

    rig.state.noteOff (5, 64, 0.0f);

    struct Case
    {
        int ticks;
        float glow;
    };

    // Each tick after release multiplies the glow by 0.8, so five give 0.32768. Tick 26 would give
    // 0.0030223 but has snapped to zero, while 0.0037779 at tick 25 is still kept. Case ticks are
    // cumulative, hence the subtraction.
    int ticked = 0;
    for (const auto& c : { Case{ 1, 0.8f }, Case{ 5, 0.32768f }, Case{ 17, 0.0225180f }, Case{ 18, 0.0180144f },
                           Case{ 25, 0.0037779f }, Case{ 26, 0.0f } })
    {
        rig.tick (c.ticks - ticked);
        ticked = c.ticks;
        EXPECT_NEAR (keyboard.getKeyLevel (64, false), c.glow, 1.0e-6f) << c.ticks << " ticks after release";
    }

    EXPECT_FLOAT_EQ (keyboard.getKeyLevel (64, true), 1.0f);
}

TEST (QuelmaKeyboard, NotesOutsideTheMidiRangeReadTheEndKeys)
{
    KeyboardRig rig;
    rig.state.noteOn (1, 0, 1.0f);
    rig.state.noteOn (1, 127, 1.0f);
    rig.tick (1);

    EXPECT_FLOAT_EQ (rig.keyboard.getKeyLevel (-5, false), 1.0f);
    EXPECT_FLOAT_EQ (rig.keyboard.getKeyLevel (300, false), 1.0f);
    // An unlit neighbour shows that the two readings above came from keys 0 and 127.
    EXPECT_FLOAT_EQ (rig.keyboard.getKeyLevel (1, false), 0.0f);
}

TEST (QuelmaKeyboard, AGlowingKeyIsPaintedInItsColour)
{
    KeyboardRig rig;
    const auto idle = rig.keyboard.createComponentSnapshot (rig.keyboard.getLocalBounds());

    rig.state.noteOn (1, 60, 1.0f);
    rig.tick (1);
    // One tick held and one released leave note 60 at 0.8 with its key up, so the tint comes from
    // the stored glow.
    rig.state.noteOff (1, 60, 0.0f);
    rig.tick (1);
    rig.state.noteOn (1, 66, 1.0f); // a held black key
    const auto glowing = quelma::test::snapshotComponent (rig.keyboard, "keyboard-glow");

    // The bottom of the first white key is tinted toward cyan: more blue than red.
    const auto key = rig.keyboard.getRectangleForKey (60);
    const auto probe = juce::Point<int> ((int) key.getCentreX(), (int) key.getBottom() - 12);
    const auto before = idle.getPixelAt (probe.x, probe.y);
    const auto after = glowing.getPixelAt (probe.x, probe.y);

    EXPECT_GT ((int) after.getBlue() - (int) after.getRed(), (int) before.getBlue() - (int) before.getRed() + 40);

    // Keys far from the glow are untouched.
    const auto far = rig.keyboard.getRectangleForKey (81);
    EXPECT_EQ (idle.getPixelAt ((int) far.getCentreX(), (int) far.getBottom() - 12),
               glowing.getPixelAt ((int) far.getCentreX(), (int) far.getBottom() - 12));
}

} // namespace editorKeyboardTests
