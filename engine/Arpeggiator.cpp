#include "engine/MidiBytes.h"
#include "engine/PluginProcessor.h"

namespace
{
void addArpNote (juce::MidiBuffer& midi, bool on, int note, int position)
{
    const juce::uint8 bytes[]{ (juce::uint8) (on ? 0x90 : 0x80), (juce::uint8) (note & 0x7f),
                               (juce::uint8) (on ? 100 : 0) };
    midi.addEvent (bytes, 3, position);
}

int patternIndex (int mode, int stepIndex, int count, juce::Random& random)
{
    switch (mode)
    {
    case 0:
        return stepIndex % count;
    case 1:
        return count - (stepIndex % count) - 1;
    case 2:
    {
        // Up and back down without repeating the turning notes.
        const int period = juce::jmax (2 * count - 2, 1);
        const int r = stepIndex % period;
        return r < count ? r : period - r;
    }
    default:
        return random.nextInt (count);
    }
}
} // namespace

void QUELMAAudioProcessor::processArpeggiator (juce::MidiBuffer& midiMessages, int numSamples)
{
    const auto& p = engineParameters;

    if (! p.arpOn.isOn())
    {
        if (arpCurrentNote >= 0)
            addArpNote (midiMessages, false, arpCurrentNote, 0);

        arpHeldNotes.clear();
        arpCurrentNote = -1;
        arpSamplesToNextStep = 0.0;
        arpStepIndex = 0;
        return;
    }

    // The player's notes are consumed here; everything else travels on at its own position.
    arpScratchBuffer.clear();
    midibytes::copyWithinLimit (midiMessages, arpScratchBuffer, [] (const juce::MidiMessageMetadata&) { return true; });
    midiMessages.clear();

    for (const auto metadata : arpScratchBuffer)
    {
        if (midibytes::isNoteOn (metadata))
        {
            arpHeldNotes.insert (midibytes::noteNumber (metadata));
        }
        else if (midibytes::isNoteOff (metadata))
        {
            arpHeldNotes.erase (midibytes::noteNumber (metadata));
        }
        else
        {
            // A host's panic ends the arpeggio as it ends the synthesiser's notes.
            if (midibytes::isPanic (metadata))
                arpHeldNotes.clear();

            midiMessages.addEvent (metadata.data, metadata.numBytes, metadata.samplePosition);
        }
    }

    arpScratchBuffer.clear();

    if (arpHeldNotes.empty())
    {
        if (arpCurrentNote >= 0)
            addArpNote (midiMessages, false, arpCurrentNote, 0);

        arpCurrentNote = -1;
        arpSamplesToNextStep = 0.0;
        return;
    }

    const double bpm = hostBpm.load();
    const double stepLength = currentSampleRate.load() * 60.0 / bpm * noteDivisionBeats (p.arpRate.integer());
    const int octaves = juce::jlimit (1, 3, p.arpOctaves.integer());
    const int mode = p.arpMode.integer();

    // Rounding left over from summing fractional step lengths must not push a step whose exact
    // time is a whole sample one sample late.
    constexpr double dueTolerance = 1.0e-6;

    int pos = 0;
    while (pos < numSamples)
    {
        if (arpSamplesToNextStep <= dueTolerance)
        {
            if (arpCurrentNote >= 0)
                addArpNote (midiMessages, false, arpCurrentNote, pos);

            int notes[128];
            const int numNotes = arpHeldNotes.copyAscending (notes);

            int pattern[128 * 3];
            int count = 0;
            for (int octave = 0; octave < octaves; ++octave)
                for (int i = 0; i < numNotes; ++i)
                    if (notes[i] + 12 * octave <= 127)
                        pattern[count++] = notes[i] + 12 * octave;

            count = juce::jmax (1, count);
            arpCurrentNote = pattern[patternIndex (mode, arpStepIndex, count, arpRandom)];
            addArpNote (midiMessages, true, arpCurrentNote, pos);

            ++arpStepIndex;
            arpSamplesToNextStep += stepLength;
        }

        // Whole samples are consumed; the fraction stays in the count so that steps do not drift.
        const int advance = (int) juce::jmin (juce::jmax (arpSamplesToNextStep, 1.0), (double) (numSamples - pos));
        arpSamplesToNextStep -= advance;
        pos += advance;
    }
}
