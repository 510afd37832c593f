#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

// The last stage of every block: the master gain (ramped over 20 ms), the soft clip and the guard
// that keeps non-finite samples from the output.
class MasterStage
{
public:
    void prepare (double sampleRate, float masterDb);

    // Returns true when a non-finite sample had to be silenced, so that the caller can clear the
    // feedback paths it may have come from.
    bool applyMasterStage (juce::AudioBuffer<float>& buffer, float masterDb);

    float getCurrentGain() const noexcept { return masterGain.getCurrentValue(); }

private:
    juce::SmoothedValue<float, juce::ValueSmoothingTypes::Linear> masterGain{ 0.0f };
};
