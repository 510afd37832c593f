#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <algorithm>
#include <bitset>
#include <cstring>
#include <limits>
#include <optional>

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
// A sustain, sostenuto or soft pedal, pressed or let go.
inline bool isPedal (const juce::MidiMessageMetadata& m) noexcept
{
    return isController (m) && (m.data[1] == 64 || m.data[1] == 66 || m.data[1] == 67);
}

// What a bypassed engine still takes: every message that ends notes (a note-off, a panic) and the
// pedals both ways, so that no note hangs and the pedals stand where the player left them when the
// bypass ends. None of them starts a note.
inline bool reachesBypassedEngine (const juce::MidiMessageMetadata& m) noexcept
{
    return isNoteOff (m) || isPanic (m) || isPedal (m);
}

// A block's events are copied into scratch buffers sized once for this many channel messages, so that
// no copy grows a buffer on the audio thread. Past that a block keeps only its note-offs, one per
// channel and key (room for them is kept apart), so that no sounding note is left hanging.
constexpr int maxEventsPerBlock = 4096;
constexpr int maxKeptNoteOffs = 16 * 128;
// What juce::MidiBuffer stores for an event: its position, its size and its bytes.
constexpr int bytesStoredFor (int numBytes) noexcept
{
    return (int) (sizeof (juce::int32) + sizeof (juce::uint16)) + numBytes;
}
constexpr int scratchBytes = (maxEventsPerBlock + maxKeptNoteOffs) * bytesStoredFor (3);

// Writes events into a buffer in one pass. JUCE's addEvent looks for its place from the buffer's
// start, so filling a buffer with it costs the square of its events; an event at or after the last
// one written goes straight to the end instead, in the same place addEvent would put it. An event
// placed earlier (a host may send a negative position) still goes through addEvent.
class Appender
{
public:
    explicit Appender (juce::MidiBuffer& target) noexcept
        : midi (target), lastPosition (target.isEmpty() ? std::numeric_limits<int>::min() : target.getLastEventTime())
    {
    }

    void add (const juce::uint8* bytes, int numBytes, int position) noexcept
    {
        if (numBytes <= 0 || position < lastPosition)
        {
            midi.addEvent (bytes, numBytes, position);
            return;
        }

        const int offset = midi.data.size();
        midi.data.insertMultiple (offset, 0, bytesStoredFor (numBytes));
        auto* d = midi.data.begin() + offset;
        juce::writeUnaligned<juce::int32> (d, position);
        juce::writeUnaligned<juce::uint16> (d + sizeof (juce::int32), (juce::uint16) numBytes);
        std::memcpy (d + sizeof (juce::int32) + sizeof (juce::uint16), bytes, (size_t) numBytes);
        lastPosition = position;
    }

    void add (const juce::MidiMessageMetadata& m, int position) noexcept { add (m.data, m.numBytes, position); }

private:
    juce::MidiBuffer& midi;
    int lastPosition;
};

// Appends the events of source that pass keep to destination, a buffer sized for scratchBytes,
// dropping what would not fit as described above; each at its own position, or all at the one given.
template <typename Predicate>
void copyWithinLimit (const juce::MidiBuffer& source, juce::MidiBuffer& destination, Predicate&& keep,
                      std::optional<int> position = std::nullopt)
{
    constexpr int budget = maxEventsPerBlock * bytesStoredFor (3);
    std::bitset<maxKeptNoteOffs> noteOffKept;
    Appender out (destination);
    int used = 0;

    for (const auto metadata : source)
    {
        if (! keep (metadata))
            continue;

        const int size = bytesStoredFor (metadata.numBytes);

        if (used + size > budget)
        {
            if (! isNoteOff (metadata))
                continue;

            const auto slot = (size_t) (((metadata.data[0] & 0x0f) << 7) | noteNumber (metadata));
            if (noteOffKept.test (slot))
                continue;

            noteOffKept.set (slot);
        }
        else
        {
            used += size;
        }

        out.add (metadata, position.value_or (metadata.samplePosition));
    }
}

// Makes midi hold the events of source, in one copy (JUCE's addEvents inserts them one by one).
inline void replaceEvents (juce::MidiBuffer& midi, const juce::MidiBuffer& source)
{
    midi.data.clearQuick();
    midi.data.addArray (source.data.begin(), source.data.size());
}

// Removes from midi every event that does not pass keep, keeping the order of the rest; scratch is
// working space, sized for scratchBytes.
template <typename Predicate>
void keepOnly (juce::MidiBuffer& midi, juce::MidiBuffer& scratch, Predicate&& keep)
{
    if (std::all_of (midi.cbegin(), midi.cend(), keep))
        return;

    scratch.clear();
    copyWithinLimit (midi, scratch, keep);

    replaceEvents (midi, scratch);
    scratch.clear();
}

// Removes every message longer than a channel message (system exclusive) from midi. Nothing in the
// engine reads such a message, and JUCE's keyboard merge and synthesiser would copy each one into a
// heap-allocated juce::MidiMessage.
inline void removeLongMessages (juce::MidiBuffer& midi, juce::MidiBuffer& scratch)
{
    keepOnly (midi, scratch, [] (const juce::MidiMessageMetadata& m) { return m.numBytes <= 3; });
}
} // namespace midibytes
