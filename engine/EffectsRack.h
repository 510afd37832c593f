#pragma once

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_dsp/juce_dsp.h>

// The effects rack: chorus, then delay, then reverb, each with its own switch. Their tails carry
// from block to block until reset.
class EffectsRack
{
public:
    // What the rack reads of the parameters, once per block.
    struct Settings
    {
        bool rackOn = true, chorusOn = false, delayOn = false, reverbOn = false;
        float chorusRate = 1.0f, chorusDepth = 0.25f, chorusMix = 0.5f;
        float delayTimeMs = 280.0f;
        bool delaySync = false;
        int delayDivision = 2; // a noteDivisionChoices index
        float delayFeedback = 0.35f, delayMix = 0.25f;
        float reverbSize = 0.5f, reverbDamp = 0.5f, reverbMix = 0.2f;
        double bpm = 120.0;
    };

    void prepare (double sampleRate, int maximumBlockSize, int numChannels);
    // Clears the tails of all three effects.
    void reset();
    // Called for every block, rack on or off, so that an effect switched on again (by its own
    // switch or the rack's) starts from a cleared state.
    void processFxRack (juce::AudioBuffer<float>& buffer, const Settings& settings);

    // The delay the line was last set to, in samples.
    float getDelayInSamples() const noexcept { return delayLine.getDelay(); }

private:
    juce::dsp::Chorus<float> chorus;
    juce::dsp::DelayLine<float> delayLine{ 384000 };
    juce::Reverb reverb;
    double sampleRate = 44100.0;
    int preparedBlockSize = 512;
    int preparedChannels = 2;
    // Whether each effect ran in the last block.
    bool chorusWasOn = false, delayWasOn = false, reverbWasOn = false;
};
