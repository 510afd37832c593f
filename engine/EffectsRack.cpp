/*
 * Runs a block in place through chorus, delay and reverb, then through the master gain, a soft
 * limiter and a check for samples that are not finite. The rack comes first, so the limiter sees
 * the effects' output. Effect tails carry from block to block, and a non-finite sample found at
 * the end clears them.
 */
#include "engine/PluginProcessor.h"

#include <cmath>

void QUELMAAudioProcessor::processFxRack (juce::AudioBuffer<float>& buffer)
{
    const auto& p = engineParameters;
    const int numSamples = buffer.getNumSamples();
    const int numChannels = buffer.getNumChannels();

    // An effect switched on again, by its own switch or the rack's, starts from silence instead of
    // replaying what it held when it went off.
    const bool rackOn = p.fxRackOn.isOn();
    const bool chorusOn = rackOn && p.chorusOn.isOn();
    const bool delayOn = rackOn && p.delayOn.isOn();
    const bool reverbOn = rackOn && p.reverbOn.isOn();

    if (chorusOn && ! chorusWasOn)
        chorus.reset();
    if (delayOn && ! delayWasOn)
        delayLine.reset();
    if (reverbOn && ! reverbWasOn)
        reverb.reset();

    // Stored before the early return below: with the rack off all three become false, so each
    // effect counts as newly switched on when the rack returns.
    chorusWasOn = chorusOn;
    delayWasOn = delayOn;
    reverbWasOn = reverbOn;

    if (! rackOn)
        return;

    chorus.setRate (p.chorusRate.value());
    chorus.setDepth (p.chorusDepth.value());
    chorus.setCentreDelay (7.0f);
    chorus.setFeedback (0.05f);
    chorus.setMix (p.chorusMix.value());

    // The chorus writes past its buffers on a block longer than the prepared one, and keeps one
    // state per prepared channel: run it in prepared-size slices over the prepared channels.
    if (chorusOn && numSamples > 0 && numChannels == preparedChannels)
    {
        juce::dsp::AudioBlock<float> block (buffer);

        // With a prepared size of 512, a block of 1200 samples runs as 512, 512 and 176. The
        // prepared size must be above zero, or start would never advance.
        for (int start = 0; start < numSamples; start += preparedBlockSize)
        {
            auto slice = block.getSubBlock ((size_t) start, (size_t) juce::jmin (preparedBlockSize, numSamples - start));
            chorus.process (juce::dsp::ProcessContextReplacing<float> (slice));
        }
    }

    // Synced, the time follows the tempo: at 120 bpm a beat lasts 500 ms, so a one-beat division
    // gives 24000 samples at 48 kHz.
    double delayMs = p.delayTime.value();
    if (p.delaySync.isOn())
        delayMs = 60000.0 / hostBpm.load() * noteDivisionBeats (p.delayRate.integer());

    // A slow tempo with a long division asks for more than the line holds.
    const double delaySamples = (double) (float) delayMs * currentSampleRate.load() / 1000.0;
    delayLine.setDelay ((float) juce::jlimit (0.0, (double) delayLine.getMaximumDelayInSamples(), delaySamples));

    const float feedback = p.delayFeedback.value();
    const float mix = p.delayMix.value();

    if (delayOn)
    {
        const int channels = juce::jmin (numChannels, preparedChannels);

        for (int c = 0; c < channels; ++c)
        {
            float* samples = buffer.getWritePointer (c);

            for (int i = 0; i < numSamples; ++i)
            {
                const float x = samples[i];
                // The delayed sample is read before the new one goes in, and one pop per push on
                // each channel keeps the line's read and write positions in step.
                const float d = delayLine.popSample (c);
                delayLine.pushSample (c, x + d * feedback);
                samples[i] = (1.0f - mix) * x + d * mix;
            }
        }
    }

    juce::Reverb::Parameters reverbParameters;
    reverbParameters.roomSize = p.reverbSize.value();
    reverbParameters.damping = p.reverbDamp.value();
    reverbParameters.wetLevel = p.reverbMix.value();
    reverbParameters.dryLevel = 1.0f - p.reverbMix.value();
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

void QUELMAAudioProcessor::applyMasterStage (juce::AudioBuffer<float>& buffer)
{
    const int numSamples = buffer.getNumSamples();
    const int numChannels = buffer.getNumChannels();

    masterGain.setTargetValue (juce::Decibels::decibelsToGain (engineParameters.master.value(), -100.0f));

    float* const* channels = buffer.getArrayOfWritePointers();

    for (int i = 0; i < numSamples; ++i)
    {
        // One gain step per sample, shared by the channels: drawn inside the channel loop, the
        // ramp would run faster and differ between them.
        const float gain = masterGain.getNextValue();
        for (int c = 0; c < numChannels; ++c)
            channels[c][i] *= gain;
    }

    bool foundNonFinite = false;

    for (int c = 0; c < numChannels; ++c)
    {
        float* samples = channels[c];

        for (int i = 0; i < numSamples; ++i)
        {
            float x = samples[i];
            const float magnitude = std::abs (x);

            // Levels up to 0.9 pass unchanged, and above that the curve bends towards 1, so 1.0
            // comes out near 0.976. An infinity becomes 1 here, while a NaN fails the comparison
            // and goes on to the check below.
            if (magnitude > 0.9f)
                x = std::copysign (0.9f + 0.1f * std::tanh ((magnitude - 0.9f) / 0.1f), x);

            if (! std::isfinite (x))
            {
                x = 0.0f;
                foundNonFinite = true;
            }

            samples[i] = x;
        }
    }

    // A not-a-number caught in a feedback path would otherwise come round again.
    if (foundNonFinite)
        resetEffects();
}
