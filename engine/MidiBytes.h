#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <algorithm>

// Reads of a MIDI buffer's raw events without building a juce::MidiMessage, which allocates on
// the audio thread for a long system-exclusive message.
namespace midibytes
{
inline int status (const juce::MidiMessageMetadata& m) noexcept { return m.numBytes >= 3 ? (m.data[0] & 0xf0) : 0; }

inline bool isNoteOn (const juce::MidiMessageMetadata& m) noexcept { return status (m) == 0x90 && m.data[2] != 0; }

// A note-off, or a note-on with velocity 0.
inline bool isNoteOff (const juce::MidiMessageMetadata& m) noexcept
{
    return status (m) == 0x80 || (status (m) == 0x90 && m.data[2] == 0);
}

inline int noteNumber (const juce::MidiMessageMetadata& m) noexcept { return m.data[1] & 0x7f; }

inline bool isController (const juce::MidiMessageMetadata& m) noexcept { return status (m) == 0xb0; }

// All Notes Off (123) or All Sound Off (120), on any channel.
inline bool isPanic (const juce::MidiMessageMetadata& m) noexcept
{
    return isController (m) && (m.data[1] == 123 || m.data[1] == 120);
}
// Removes every message longer than a channel message (system exclusive) from midi, keeping the
// order of the rest; scratch is working space. Nothing in the engine reads such a message, and JUCE's
// keyboard merge and synthesiser would copy each one into a heap-allocated juce::MidiMessage.
inline void removeLongMessages (juce::MidiBuffer& midi, juce::MidiBuffer& scratch)
{
    const auto isLong = [] (const juce::MidiMessageMetadata& m) { return m.numBytes > 3; };

    if (std::none_of (midi.cbegin(), midi.cend(), isLong))
        return;

    scratch.clear();
    for (const auto metadata : midi)
        if (! isLong (metadata))
            scratch.addEvent (metadata.data, metadata.numBytes, metadata.samplePosition);

    midi.clear();
    midi.addEvents (scratch, 0, -1, 0);
    scratch.clear();
}
} // namespace midibytes
