#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <cmath>

// One parameter of the tree, looked up by its identifier once, so that the audio thread reads it
// without building a string. Reads follow the tree's conventions: a switch is on above 0.5, a
// choice or integer is the value's integer part (kept inside the parameter's own range, so that a
// hostile state can never index past a table).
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
        minimum = (int) std::ceil (range.start);
        maximum = (int) std::floor (range.end);
    }

    float value() const noexcept { return raw->load (std::memory_order_relaxed); }
    bool isOn() const noexcept { return value() > 0.5f; }

    int integer() const noexcept
    {
        const auto v = value();
        if (! (v >= (float) minimum)) return minimum; // also catches NaN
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
    int minimum = 0, maximum = 0;
};
