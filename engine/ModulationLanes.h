#pragma once

#include "engine/LaneMath.h"
#include "engine/QuelmaVoice.h"

#include <juce_audio_basics/juce_audio_basics.h>

// The modulation of four polyphonic voices side by side, one voice per lane: both envelopes, both
// LFOs, the parameter smoothing and the matrix sums, with the same arithmetic as a single voice's
// modulation pass, so each lane gives the very values its voice would. Voices in different
// envelope stages step together through lane masks. The state is taken from the voices before a
// render and handed back after it.
class ModulationLanes
{
public:
    static constexpr int numLanes = 4;
    static constexpr int maxLength = 128;

    // Takes the state of count (1 to 4) voices; lanes without a voice stay silent.
    void read (QuelmaVoice* const* voices, int count) noexcept;

    // Writes stage k of sample i for lane l to stages[k][i * numLanes + l], for numSamples <= maxLength.
    void run (int numSamples, float* const* stages) noexcept;

    // Hands the state back to the voices it was read from.
    void write() const noexcept;

private:
    using Lanes = float[numLanes];

    template <bool settled> void runPiece (int numSamples, int incrementStride, float* const* stages) noexcept;
    bool fillLfoIncrements (int numSamples) noexcept;
    void fillNoise (int numSamples) noexcept;
    void updateCutoffs (int changedLanes) noexcept;
    void updateQs (int changedLanes, const float* resonances) noexcept;

    QuelmaVoice* voices[numLanes]{};
    int count = 0;

    static constexpr int numSmoothed = QuelmaVoice::numSmoothed;
    alignas (16) Lanes current[numSmoothed], target[numSmoothed], coefficient;
    alignas (16) Lanes cutoffLog2InUse, cutoffHzInUse, resonanceInUse, qInUse;

    alignas (16) Lanes lfoPhase[2];
    alignas (16) float lfoIncrement[2][maxLength * numLanes];

    // Amplitude envelope first, then the filter envelope.
    alignas (16) juce::int32 envelopeState[2][numLanes];
    alignas (16) Lanes envelopeValue[2], attackRate[2], decayRate[2], releaseRate[2], sustainLevel[2];

    alignas (16) float noise[maxLength * numLanes];
    juce::Random random[numLanes];

    // Fixed for the render.
    alignas (16) Lanes note, lfo1Amount, lfo2Amount, noteDrift, copyGain, velocity, filterEnvAmount;
    alignas (16) Lanes lfo1Weight[4], lfo2Weight[4], constantWeight[4];
};
