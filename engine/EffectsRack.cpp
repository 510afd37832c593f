#include "engine/EffectsRack.h"
#include "engine/NoteDivisions.h"

void EffectsRack::prepare (double newSampleRate, int maximumBlockSize, int numChannels)
{
    sampleRate = newSampleRate;
    preparedBlockSize = maximumBlockSize;
    preparedChannels = numChannels;

    const juce::dsp::ProcessSpec spec{ newSampleRate, (juce::uint32) maximumBlockSize, (juce::uint32) numChannels };

    chorus.prepare (spec);
    chorus.reset();
    delayLine.prepare (spec);
    delayLine.reset();
    // Without the rate the reverb keeps its 44.1 kHz tuning and its tail would change with the host's rate.
    reverb.setSampleRate (newSampleRate);
    reverb.reset();
}

void EffectsRack::reset()
{
    delayLine.reset();
    reverb.reset();
    chorus.reset();
}

void EffectsRack::processFxRack (juce::AudioBuffer<float>& buffer, const Settings& settings)
{
    const int numSamples = buffer.getNumSamples();
    const int numChannels = buffer.getNumChannels();

    // An effect switched on again, by its own switch or the rack's, starts from silence instead of
    // replaying what it held when it went off.
    const bool chorusOn = settings.rackOn && settings.chorusOn;
    const bool delayOn = settings.rackOn && settings.delayOn;
    const bool reverbOn = settings.rackOn && settings.reverbOn;

    if (chorusOn && ! chorusWasOn)
        chorus.reset();
    if (delayOn && ! delayWasOn)
        delayLine.reset();
    if (reverbOn && ! reverbWasOn)
        reverb.reset();

    chorusWasOn = chorusOn;
    delayWasOn = delayOn;
    reverbWasOn = reverbOn;

    if (! settings.rackOn)
        return;

    chorus.setRate (settings.chorusRate);
    chorus.setDepth (settings.chorusDepth);
    chorus.setCentreDelay (7.0f);
    chorus.setFeedback (0.05f);
    chorus.setMix (settings.chorusMix);

    // The chorus writes past its buffers on a block longer than the prepared one, and keeps one
    // state per prepared channel: run it in prepared-size slices over the prepared channels.
    if (chorusOn && numSamples > 0 && numChannels == preparedChannels)
    {
        juce::dsp::AudioBlock<float> block (buffer);

        for (int start = 0; start < numSamples; start += preparedBlockSize)
        {
            auto slice =
                block.getSubBlock ((size_t) start, (size_t) juce::jmin (preparedBlockSize, numSamples - start));
            chorus.process (juce::dsp::ProcessContextReplacing<float> (slice));
        }
    }

    double delayMs = settings.delayTimeMs;
    if (settings.delaySync)
        delayMs = 60000.0 / settings.bpm * noteDivisionBeats (settings.delayDivision);

    // A slow tempo with a long division asks for more than the line holds.
    const double delaySamples = (double) (float) delayMs * sampleRate / 1000.0;
    delayLine.setDelay ((float) juce::jlimit (0.0, (double) delayLine.getMaximumDelayInSamples(), delaySamples));

    const float feedback = settings.delayFeedback;
    const float mix = settings.delayMix;

    if (delayOn)
    {
        const int channels = juce::jmin (numChannels, preparedChannels);

        for (int c = 0; c < channels; ++c)
        {
            float* samples = buffer.getWritePointer (c);

            for (int i = 0; i < numSamples; ++i)
            {
                const float x = samples[i];
                const float d = delayLine.popSample (c);
                delayLine.pushSample (c, x + d * feedback);
                samples[i] = (1.0f - mix) * x + d * mix;
            }
        }
    }

    juce::Reverb::Parameters reverbParameters;
    reverbParameters.roomSize = settings.reverbSize;
    reverbParameters.damping = settings.reverbDamp;
    reverbParameters.wetLevel = settings.reverbMix;
    reverbParameters.dryLevel = 1.0f - settings.reverbMix;
    reverbParameters.width = 1.0f;
    reverbParameters.freezeMode = 0.0f;
    reverb.setParameters (reverbParameters);

    if (reverbOn && numSamples > 0)
    {
        if (numChannels >= 2)
            reverb.processStereo (buffer.getWritePointer (0), buffer.getWritePointer (1), numSamples);
        else if (numChannels == 1)
            reverb.processMono (buffer.getWritePointer (0), numSamples);
    }
}
