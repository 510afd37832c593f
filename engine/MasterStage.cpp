/*
 * Scales a block in place, then bends its peaks below full scale and silences what is not a
 * number. prepare sets the ramp's length and starting gain, so it must run before the first block.
 */
#include "engine/MasterStage.h"

#include <cmath>

void MasterStage::prepare (double sampleRate, float masterDb)
{
    masterGain.reset (sampleRate, 0.02);
    // Starts at the target, so the first block does not fade in.
    masterGain.setCurrentAndTargetValue (juce::Decibels::decibelsToGain (masterDb, -100.0f));
}

bool MasterStage::applyMasterStage (juce::AudioBuffer<float>& buffer, float masterDb)
{
    const int numSamples = buffer.getNumSamples();
    const int numChannels = buffer.getNumChannels();

    masterGain.setTargetValue (juce::Decibels::decibelsToGain (masterDb, -100.0f));

    float* const* channels = buffer.getArrayOfWritePointers();

    for (int i = 0; i < numSamples; ++i)
    {
        // One step per frame, shared by the channels, keeps their balance during a ramp.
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

            // The curve meets the straight part at 0.9; an input of 1.0 gives about 0.976.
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

    return foundNonFinite;
}
