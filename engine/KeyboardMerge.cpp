#include "engine/KeyboardMerge.h"

#include "engine/MidiBytes.h"

#include <algorithm>

namespace
{
// Room for the keys held back from empty blocks until a block with samples takes them: far more
// than hands can play in that time, and every key of every channel released at once.
constexpr int heldKeysBytes = midibytes::maxKeptNoteOffs * midibytes::bytesStoredFor (3) * 2;

bool changesKeys (const juce::MidiMessageMetadata& m) noexcept
{
    return midibytes::isNoteOn (m) || midibytes::isNoteOff (m) || midibytes::isPanic (m);
}
} // namespace

void KeyboardMerge::prepare()
{
    scratch.ensureSize ((size_t) (midibytes::scratchBytes + heldKeysBytes));
    heldKeys.ensureSize ((size_t) heldKeysBytes);
}

void KeyboardMerge::merge (juce::MidiBuffer& midi, int numSamples)
{
    if (numSamples > 0)
    {
        state.processNextMidiBuffer (midi, 0, numSamples, true);

        if (! heldKeys.isEmpty())
            putHeldKeysFirst (midi);
        return;
    }

    // JUCE's merge would place the queued keys at position -1 of an empty block, where nothing reads
    // them, and empty its queue: they wait for the next block with samples, in the queue itself when
    // the block brings no notes.
    if (std::any_of (midi.cbegin(), midi.cend(), changesKeys))
        holdBackQueuedKeys (midi);
}

// The host's notes must reach the keys, but the merge that updates them under the state's lock also
// takes the queued keys (the state's per-event update runs its listeners without the lock, racing a
// click on screen). So it runs over a one-sample span on a copy of the notes, moved to position 1:
// the keys it adds at position 0 are held back for the next block with samples.
void KeyboardMerge::holdBackQueuedKeys (const juce::MidiBuffer& midi)
{
    scratch.clear();
    midibytes::copyWithinLimit (midi, scratch, changesKeys, 1);
    state.processNextMidiBuffer (scratch, 0, 1, true);

    midibytes::Appender held (heldKeys);

    for (const auto key : scratch)
    {
        const int size = midibytes::bytesStoredFor (key.numBytes);
        if (key.samplePosition != 0 || heldBytes + size > heldKeysBytes)
            break;

        held.add (key, 0);
        heldBytes += size;
    }

    scratch.clear();
}

// Keys held back were played before anything in this block, so they come first; a key released
// since then must not have its note-off ahead of its note-on.
void KeyboardMerge::putHeldKeysFirst (juce::MidiBuffer& midi)
{
    midibytes::replaceEvents (scratch, heldKeys);
    midibytes::copyWithinLimit (midi, scratch, [] (const juce::MidiMessageMetadata&) { return true; });
    midibytes::replaceEvents (midi, scratch);

    scratch.clear();
    heldKeys.clear();
    heldBytes = 0;
}
