#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

// Brings the on-screen keyboard into a block's MIDI: the keys played on screen join the block at
// their times, and the host's notes light and darken the keys. Both go through the keyboard state's
// merge, which alone does its work under the state's lock, as a click on screen does.
class KeyboardMerge
{
public:
    explicit KeyboardMerge (juce::MidiKeyboardState& keyboardState) noexcept : state (keyboardState) {}

    // Before blocks run: room for an empty block's notes and the keys it holds back, so that no
    // merge allocates.
    void prepare();

    // Audio thread.
    void merge (juce::MidiBuffer& midi, int numSamples);

private:
    void holdBackQueuedKeys (const juce::MidiBuffer& midi);
    void putHeldKeysFirst (juce::MidiBuffer& midi);

    juce::MidiKeyboardState& state;
    juce::MidiBuffer scratch, heldKeys;
    int heldBytes = 0;
};
