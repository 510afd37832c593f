#include "engine/Arpeggiator.h"
#include "engine/MidiBytes.h"
#include "engine/NoteDivisions.h"

#include <cmath>

namespace
{
void addArpNote (midibytes::Appender& midi, bool on, int note, int position)
{
    const juce::uint8 bytes[]{ (juce::uint8) (on ? 0x90 : 0x80), (juce::uint8) (note & 0x7f),
                               (juce::uint8) (on ? 100 : 0) };
    midi.add (bytes, 3, position);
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

void Arpeggiator::prepare (double newSampleRate)
{
    sampleRate = newSampleRate;
    arpScratchBuffer.ensureSize ((size_t) midibytes::scratchBytes);
}

void Arpeggiator::reset() noexcept
{
    clearPattern();
    lastArpOn = false;
}

void Arpeggiator::clearPattern() noexcept
{
    arpHeldNotes.clear();
    arpStepIndex = 0;
    arpSamplesToNextStep = 0.0;
    arpCurrentNote = -1;
}

void Arpeggiator::setRandomSeed (juce::int64 seed) noexcept
{
    arpRandom.setSeed (seed);
}

bool Arpeggiator::followSwitch (bool on) noexcept
{
    if (on == lastArpOn)
        return false;

    clearPattern();
    lastArpOn = on;
    return true;
}

void Arpeggiator::processArpeggiator (juce::MidiBuffer& midiMessages, int numSamples, const Settings& settings)
{
    if (! settings.on)
    {
        if (arpCurrentNote >= 0)
        {
            midibytes::Appender midi (midiMessages);
            addArpNote (midi, false, arpCurrentNote, 0);
        }

        clearPattern();
        return;
    }

    // The player's notes are consumed here; everything else travels on at its own position.
    arpScratchBuffer.clear();
    midibytes::copyWithinLimit (midiMessages, arpScratchBuffer, [] (const juce::MidiMessageMetadata&) { return true; });
    midiMessages.clear();
    // Everything written from here on comes in order of position, so each goes straight to the end.
    midibytes::Appender midi (midiMessages);

    if (arpHeldNotes.empty())
        stopArpeggio (midi, 0);

    // The host's tempo as the processor limits it; a wrong one cannot stall the steps.
    const double bpm = std::isfinite (settings.bpm) ? juce::jlimit (20.0, 400.0, settings.bpm) : 120.0;
    const double samplesPerBeat = sampleRate * 60.0 / bpm;
    const double stepLength = samplesPerBeat * noteDivisionBeats (settings.division);

    // A new tempo, sample rate or rate rescales what is left of the step under way, which keeps its
    // share of the step: counted in the old length it could lag for seconds after a jump.
    if (stepLength != lastStepLength && lastStepLength > 0.0)
        arpSamplesToNextStep *= stepLength / lastStepLength;
    lastStepLength = stepLength;

    const int lastPosition = juce::jmax (0, numSamples - 1);
    int position = 0;

    // The steps run up to each of the player's messages, which then changes the held set at its
    // own sample, so that an arpeggio starts and stops where the keys were played.
    auto event = arpScratchBuffer.cbegin();
    const auto end = arpScratchBuffer.cend();

    while (true)
    {
        const int next = event != end ? juce::jlimit (position, lastPosition, (*event).samplePosition) : numSamples;

        if (! arpHeldNotes.empty())
            playArpeggioSteps (midi, position, next, stepLength, settings);

        position = next;

        if (event == end)
            break;

        const bool wasHolding = ! arpHeldNotes.empty();

        for (; event != end && juce::jlimit (position, lastPosition, (*event).samplePosition) == position; ++event)
        {
            const auto metadata = *event;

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

                midi.add (metadata, metadata.samplePosition);
            }
        }

        if (wasHolding && arpHeldNotes.empty())
            stopArpeggio (midi, position);
    }

    arpScratchBuffer.clear();
}

void Arpeggiator::stopArpeggio (midibytes::Appender& midi, int position)
{
    if (arpCurrentNote >= 0)
        addArpNote (midi, false, arpCurrentNote, position);

    arpCurrentNote = -1;
    arpSamplesToNextStep = 0.0;
}

void Arpeggiator::playArpeggioSteps (midibytes::Appender& midi, int begin, int end, double stepLength,
                                     const Settings& settings)
{
    const int octaves = juce::jlimit (1, 3, settings.octaves);
    const int mode = settings.mode;

    // Rounding left over from summing fractional step lengths must not push a step whose exact
    // time is a whole sample one sample late.
    constexpr double dueTolerance = 1.0e-6;

    int pos = begin;
    while (pos < end)
    {
        if (arpSamplesToNextStep <= dueTolerance)
        {
            if (arpCurrentNote >= 0)
                addArpNote (midi, false, arpCurrentNote, pos);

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
            addArpNote (midi, true, arpCurrentNote, pos);

            ++arpStepIndex;
            arpSamplesToNextStep += stepLength;
        }

        // Whole samples are consumed; the fraction stays in the count so that steps do not drift.
        const int advance = (int) juce::jmin (juce::jmax (arpSamplesToNextStep, 1.0), (double) (end - pos));
        arpSamplesToNextStep -= advance;
        pos += advance;
    }
}
