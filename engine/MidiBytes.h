#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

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
} // namespace midibytes
