#pragma once

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_dsp/juce_dsp.h>

// A sine LFO read from a 128-point table, computing exactly what juce::dsp::Oscillator does with
// such a table, but without the indirect call per sample.
class SineLfo
{
public:
    SineLfo() { table(); }

    void prepare (double newSampleRate) noexcept
    {
        sampleRate = (float) newSampleRate;
        phase.reset();
        if (sampleRate > 0.0f)
            frequency.reset (sampleRate, 0.05);
    }

    void setFrequency (float newFrequency, bool force) noexcept
    {
        if (force)
            frequency.setCurrentAndTargetValue (newFrequency);
        else
            frequency.setTargetValue (newFrequency);
    }

    float processSample() noexcept
    {
        const float increment = juce::MathConstants<float>::twoPi * frequency.getNextValue() / sampleRate;
        return table() (phase.advance (increment) - juce::MathConstants<float>::pi);
    }

private:
    static const juce::dsp::LookupTableTransform<float>& table()
    {
        static const juce::dsp::LookupTableTransform<float> sine (
            [] (float x) { return std::sin (x); }, -juce::MathConstants<float>::pi, juce::MathConstants<float>::pi,
            128);
        return sine;
    }

    juce::SmoothedValue<float> frequency { 440.0f };
    float sampleRate = 48000.0f;
    juce::dsp::Phase<float> phase;
};
