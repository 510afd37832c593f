#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>
#include <cmath>

// One parameter of the tree, looked up by its identifier once, so that the audio thread reads it
// without building a string. Reads follow the tree's conventions: a switch is on above 0.5, a
// choice or integer is the value's integer part (kept inside the parameter's own range, so that a
// hostile state can never index past a table).
//
// A host, a modulator or a restored state can leave any value in the tree, NaN and infinities
// included. Every read is checked: a finite value is clamped into the parameter's range, and a
// non-finite one reads as the last good value (the default until there was one), so that no
// filter, envelope or table index downstream ever sees it.
class RawParameter
{
public:
    RawParameter (juce::AudioProcessorValueTreeState& tree, const char* identifier)
        : id (identifier),
          raw (tree.getRawParameterValue (identifier)),
          parameter (tree.getParameter (identifier))
    {
        jassert (raw != nullptr && parameter != nullptr);
        const auto& range = parameter->getNormalisableRange();
        lowest = range.start;
        highest = range.end;
        minimum = (int) std::ceil (range.start);
        maximum = (int) std::floor (range.end);
        lastGood.store (parameter->convertFrom0to1 (parameter->getDefaultValue()), std::memory_order_relaxed);
    }

    float value() const noexcept
    {
        const auto v = raw->load (std::memory_order_relaxed);
        if (! std::isfinite (v))
            return lastGood.load (std::memory_order_relaxed);

        const auto limited = v < lowest ? lowest : (v > highest ? highest : v);
        lastGood.store (limited, std::memory_order_relaxed);
        return limited;
    }

    bool isOn() const noexcept { return value() > 0.5f; }

    int integer() const noexcept
    {
        const auto v = value();
        if (! (v >= (float) minimum))
            return minimum;
        if (v >= (float) maximum) return maximum;
        return (int) v;
    }

    // Writes a normalised value inside a change gesture, as a host's automation would.
    void setNormalisedInGesture (float normalised) const
    {
        parameter->beginChangeGesture();
        parameter->setValueNotifyingHost (normalised);
        parameter->endChangeGesture();
    }

    float convertTo0to1 (float plain) const { return parameter->convertTo0to1 (plain); }

    const char* const id;
    std::atomic<float>* const raw;
    juce::RangedAudioParameter* const parameter;

private:
    float lowest = 0.0f, highest = 1.0f;
    int minimum = 0, maximum = 0;
    // Written by whichever thread reads; relaxed, as the tree's own value is.
    mutable std::atomic<float> lastGood{ 0.0f };
};
