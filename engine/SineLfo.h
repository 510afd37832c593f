#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <algorithm>
#include <cmath>

// A sine LFO read from a 128-point table, computing exactly what juce::dsp::Oscillator does with
// such a table (the same points, phase steps and interpolation), but without the indirect call
// and the range checks per sample: every voice runs two of these for every sample.
class SineLfo
{
public:
    SineLfo() = default;

    void prepare (double newSampleRate) noexcept
    {
        sampleRate = (float) newSampleRate;
        phase = 0.0f;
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
        constexpr float pi = juce::MathConstants<float>::pi, twoPi = juce::MathConstants<float>::twoPi;
        const float increment = twoPi * frequency.getNextValue() / sampleRate;

        const float last = phase;
        float next = last + increment;
        while (next >= twoPi)
            next -= twoPi;
        phase = next;

        const auto& t = table();
        const float index = t.scaler * std::clamp (last - pi, -pi, pi) + t.offset;
        const auto i = (unsigned int) index;
        const float f = index - (float) i;
        return t.values[i] + f * (t.values[i + 1] - t.values[i]);
    }

private:
    // Steps four voices' LFOs side by side.
    friend class ModulationLanes;

    struct Table
    {
        static constexpr int numPoints = 128;
        float values[numPoints + 1];
        float scaler, offset;

        Table()
        {
            constexpr float pi = juce::MathConstants<float>::pi;
            scaler = (float) (numPoints - 1) / (pi - -pi);
            offset = pi * scaler;
            for (int i = 0; i < numPoints; ++i)
                values[i] =
                    std::sin (juce::jlimit (-pi, pi, juce::jmap ((float) i, 0.0f, (float) (numPoints - 1), -pi, pi)));
            values[numPoints] = values[numPoints - 1];
        }
    };

    static const Table& table() noexcept
    {
        static const Table sine;
        return sine;
    }

    juce::SmoothedValue<float> frequency{ 440.0f };
    float sampleRate = 48000.0f;
    float phase = 0.0f;
};
