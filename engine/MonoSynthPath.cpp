#include "engine/MonoSynthPath.h"
#include "engine/MidiBytes.h"

#include <algorithm>

MonoSynthPath::MonoSynthPath()
{
    // Each held key is listed at most once, so 128 entries never reallocate on the audio thread.
    monoHeldNotes.reserve (128);
}

void MonoSynthPath::prepare (double sampleRate, int maximumBlockSize, int numChannels)
{
    monoVoice.prepareVoice (sampleRate, maximumBlockSize, numChannels);
}

void MonoSynthPath::reset()
{
    monoVoice.resetVoiceState();
    monoHeldNotes.clear();
    monoCurrentNote = -1;
}

void MonoSynthPath::handleMonoEvent (const juce::MidiMessageMetadata& metadata)
{
    const auto forget = [this] (int note)
    { monoHeldNotes.erase (std::remove (monoHeldNotes.begin(), monoHeldNotes.end(), note), monoHeldNotes.end()); };

    if (midibytes::isNoteOn (metadata))
    {
        const int note = midibytes::noteNumber (metadata);
        forget (note);

        // Legato ties a note to another key still held; a key pressed on its own, even while
        // the previous note is releasing, attacks afresh.
        const bool tie = legato && ! monoHeldNotes.empty();

        monoHeldNotes.push_back (note);
        const float velocity = (float) metadata.data[2] * (1.0f / 127.0f);
        noteVelocities[note] = velocity;
        monoCurrentNote = note;
        monoVoice.startMonoNote (note, velocity, tie, glide);
    }
    else if (midibytes::isNoteOff (metadata))
    {
        const int note = midibytes::noteNumber (metadata);
        forget (note);

        if (note != monoCurrentNote)
            return;

        if (monoHeldNotes.empty())
        {
            monoCurrentNote = -1;
            monoVoice.releaseEnvelopes();
        }
        else
        {
            // Back to the newest key still held, gliding there without a new attack.
            const int newest = monoHeldNotes.back();
            monoCurrentNote = newest;
            monoVoice.startMonoNote (newest, noteVelocities[newest], true, glide);
        }
    }
    else if (midibytes::isPanic (metadata))
    {
        monoHeldNotes.clear();

        if (monoCurrentNote >= 0)
        {
            monoCurrentNote = -1;
            monoVoice.releaseEnvelopes();
        }
    }
}

void MonoSynthPath::renderMonoSynth (juce::AudioBuffer<float>& buffer, int startSample, int numSamples)
{
    if (numSamples > 0)
        monoVoice.renderVoice (buffer, startSample, numSamples, true);
}
