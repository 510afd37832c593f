#pragma once

#include "engine/LaneMath.h"
#include "engine/ModulationLanes.h"
#include "engine/QuelmaVoice.h"

#include <juce_audio_basics/juce_audio_basics.h>

// Renders the polyphonic voices side by side, one voice in each lane of four-float SIMD registers:
// their oscillators, saturators and filters run four voices per instruction. Each voice keeps its
// own state; it is read into the lanes at the start of a render and written back at its end, so
// voices can still be started, stolen and rendered alone between renders. The modulation (envelopes,
// LFOs, smoothing and the matrix) runs in lanes too.
class VoiceLanes
{
public:
    static constexpr int numLanes = 4;

    // False where the lanes cannot run (no SSE2); the voices are then rendered one by one.
    static constexpr bool available() noexcept { return QUELMA_USES_SSE != 0; }

    // Adds the active voices' next numSamples to the buffer.
    void render (QuelmaVoice* const* voices, int count, juce::AudioBuffer<float>& buffer, int startSample,
                 int numSamples) noexcept;

private:
    static constexpr int pieceLength = ModulationLanes::maxLength;
    static constexpr int historyLength = HalfBandOversampler::historyLength;

    static bool sameLaneSettings (const QuelmaVoice& a, const QuelmaVoice& b) noexcept;
    void renderGroup (QuelmaVoice* const* voices, int count, juce::AudioBuffer<float>& buffer, int startSample,
                      int numSamples) noexcept;
    void readState (QuelmaVoice* const* voices, int count) noexcept;
    void writeState (QuelmaVoice* const* voices, int count) const noexcept;
    void renderSources (int numSamples) noexcept;
    void renderSaturators (int numSamples) noexcept;
    void renderFilters (int numSamples, juce::AudioBuffer<float>& buffer, int startSample) noexcept;

    using Lanes = float[numLanes];

    // Sample i of stage k for lane l at stages[k][i * numLanes + l].
    alignas (16) float stages[QuelmaVoice::numStages][pieceLength * numLanes];
    alignas (16) float left[pieceLength * numLanes], right[pieceLength * numLanes];

    // State, per lane.
    alignas (16) juce::uint32 osc1Phase[QuelmaVoice::unisonSlots][numLanes],
        osc2Phase[QuelmaVoice::unisonSlots][numLanes], subPhase[numLanes];
    alignas (16) Lanes filterState[2][2];                // channel, integrator
    alignas (16) Lanes history[2][3][2 * historyLength]; // channel; input, even and odd phases
    int historyPosition = 0;

    // What stays fixed for a render, per lane.
    alignas (16) Lanes base1, base2, baseSub;
    alignas (16) Lanes osc1Ratio[QuelmaVoice::unisonSlots], osc2Ratio[QuelmaVoice::unisonSlots];
    alignas (16) juce::uint32 inUse[QuelmaVoice::unisonSlots][numLanes];
    alignas (16) Lanes panLeft[QuelmaVoice::unisonSlots], panRight[QuelmaVoice::unisonSlots];
    alignas (16) Lanes lowestFrequency, highestFrequency, toPhaseUnits, inverseRate, maximumCutoff;
    int numCopies = 1, osc1Wave = 1, osc2Wave = 1, filterType = 0, numOutputChannels = 2;

    // The half-band taps, each repeated across the lanes.
    alignas (16) Lanes upTaps[HalfBandOversampler::numOddTaps + 1], downTaps[HalfBandOversampler::numOddTaps + 1];
    float upCentre = 0.0f, downCentre = 0.0f;
    bool tapsReady = false;

    ModulationLanes modulation;
};
