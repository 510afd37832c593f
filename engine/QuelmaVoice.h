#pragma once

#include "engine/SineLfo.h"
#include "engine/VoiceEnvelope.h"

#include "engine/ZirkCoreSaturator.h"

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_dsp/juce_dsp.h>

#include <array>
#include <limits>

// The sound every QuelmaVoice plays: all notes, all channels.
struct QuelmaSound final : public juce::SynthesiserSound
{
    bool appliesToNote (int) override { return true; }
    bool appliesToChannel (int) override { return true; }
};

// A per-block value that the voice moves towards its target sample by sample (one-pole, 8 ms).
struct SmoothedParam
{
    float current = 0.0f;
    float target = 0.0f;
    bool ready = false;

    void setTarget (float newTarget) noexcept
    {
        target = newTarget;
        if (! ready)
        {
            current = newTarget;
            ready = true;
        }
    }

    void snap() noexcept { current = target; }
};

// The subtractive synth voice: two unison oscillators, sub, noise, the 2x drive/core saturator,
// a stereo state-variable filter, two envelopes, two LFOs and the four-slot modulation matrix.
class QuelmaVoice final : public juce::SynthesiserVoice
{
public:
    QuelmaVoice();
    ~QuelmaVoice() override = default;

    bool canPlaySound (juce::SynthesiserSound* sound) override;
    void startNote (int midiNoteNumber, float velocity, juce::SynthesiserSound* sound,
                    int currentPitchWheelPosition) override;
    void stopNote (float velocity, bool allowTailOff) override;
    void pitchWheelMoved (int) override {}
    void controllerMoved (int, int) override {}
    void renderNextBlock (juce::AudioBuffer<float>& outputBuffer, int startSample, int numSamples) override;
    using juce::SynthesiserVoice::renderNextBlock;

    void prepareVoice (double sampleRate, int maximumBlockSize, int numChannels);

    void setVoiceParameters (int osc1Wave, float osc1Octave, float osc1Semitone, float osc1Fine, float osc1Level,
                             int osc2Wave, float osc2Octave, float osc2Semitone, float osc2Fine, float osc2Level,
                             float subLevel, float noiseLevel, int filterType, float cutoffHz, float resonance,
                             float drive, float filterAttack, float filterDecay, float filterSustain,
                             float filterRelease, float filterEnvAmount, float ampAttack, float ampDecay,
                             float ampSustain, float ampRelease, int unisonVoices, float detune, float spread,
                             float lfo1RateHz, float lfo1Amount, float lfo2RateHz, float lfo2Amount, float coreAmount,
                             const int* modSources, const int* modDestinations, const float* modAmounts);

    void startMonoNote (int midiNoteNumber, float velocity, bool legato, float glideSeconds);
    void resetVoiceState();
    void renderVoice (juce::AudioBuffer<float>& buffer, int startSample, int numSamples, bool isMono);

    // Note-off of both envelopes, amplitude first; the mono path's release.
    void releaseEnvelopes();
    // Clears both filters' integrator states.
    void resetFilters();

    bool isMonoActive() const noexcept { return monoActive; }

    // Restarts the generator behind the per-note drift and the noise, so that a render can be repeated.
    void setRandomSeed (juce::int64 seed) noexcept { noteRandom.setSeed (seed); }

    static float polyBlep (float t, float dt) noexcept;

    // Unison copies are worked out in groups of this many; the copies beyond the seventh are silent.
    static constexpr int unisonSlots = 8;

private:
    // The settings an envelope should have. The envelope derives its release rate from the sustain
    // level whenever it is given settings, so new settings wait while the envelope releases.
    struct EnvelopeSettings
    {
        VoiceEnvelope::Parameters wanted;
        bool pending = false;
        bool releasing = false;
    };

    static void setEnvelopeSettings (VoiceEnvelope& envelope, EnvelopeSettings& settings,
                                     const VoiceEnvelope::Parameters& parameters) noexcept;
    static void reapplyEnvelopeSettings (VoiceEnvelope& envelope, EnvelopeSettings& settings) noexcept;
    static void envelopeNoteOn (VoiceEnvelope& envelope, EnvelopeSettings& settings) noexcept;
    static void envelopeNoteOff (VoiceEnvelope& envelope, EnvelopeSettings& settings) noexcept;
    static void envelopeReset (VoiceEnvelope& envelope, EnvelopeSettings& settings) noexcept;

    // The integrator states of one channel's state-variable filter (topology-preserving transform).
    struct FilterState
    {
        float s1 = 0.0f, s2 = 0.0f;
    };

    void snapSmoothedValues() noexcept;
    void beginBlock() noexcept;
    void finishBlock (bool isMono) noexcept;
    void prepareBlock() noexcept;
    void updatePitches (float note, float pitchOffset, float driftCents) noexcept;
    void updateFilterCoefficients (float cutoff, float q) noexcept;
    void renderSamples (int numSamples, int numOutputChannels, bool isMono) noexcept;
    float maximumCutoffHz() const noexcept;

    // The per-sample values that the modulation pass hands to the sources, saturator and filter.
    enum Stage
    {
        noteStage,
        pitchOffsetStage,
        driftStage,
        osc1LevelStage,
        osc2LevelStage,
        mixGainStage,
        noiseStage,
        subLevelStage,
        driveStage,
        coreStage,
        semitoneStage,
        cutoffHzStage,
        qStage,
        gainStage,
        numStages
    };

    // The smoothed values, in the order in which the modulation passes step them together.
    enum Smoothed
    {
        osc1At,
        osc2At,
        subAt,
        noiseAt,
        cutoffAt,
        resonanceAt,
        driveAt,
        coreAt,
        numSmoothed
    };

    std::array<SmoothedParam*, numSmoothed> smoothedValues() noexcept
    {
        return { &osc1Level, &osc2Level, &subLevel, &noiseLevel, &cutoffLog2, &resonance, &drive, &coreAmount };
    }

    // Runs envelopes, LFOs, smoothing and the matrix for numSamples, writing stage k of sample i
    // to stages[k][i * stride].
    void modulate (int numSamples, bool isMono, float* const* stages, int stride) noexcept;

    // Renders several voices side by side; it reads and writes their state directly.
    friend class VoiceLanes;
    friend class ModulationLanes;

    double osc1Phase[unisonSlots]{};
    double osc2Phase[unisonSlots]{};
    double subPhase = 0.0;
    SineLfo lfo1, lfo2;
    FilterState filterLeft, filterRight;
    VoiceEnvelope ampEnvelope, filterEnvelope;
    juce::Random noteRandom;
    juce::AudioBuffer<float> voiceBuffer;

    juce::AudioBuffer<float> stageBuffer;
    int modSources[4]{ 0, 1, 2, 0 };
    int modDestinations[4]{ 0, 1, 2, 3 };
    float modAmounts[4]{};
    int currentNote = -1;
    int osc1Wave = 1, osc2Wave = 1;
    int filterType = 0;
    int unisonVoices = 1;
    float velocity = 0.0f;
    float noteDrift = 0.0f;
    float osc1Octave = 0.0f, osc1Semitone = 0.0f, osc1Fine = 0.0f;
    float osc2Octave = 0.0f, osc2Semitone = 0.0f, osc2Fine = 8.0f;
    float filterEnvAmount = 0.45f;
    SmoothedParam osc1Level, osc2Level, subLevel, noiseLevel, cutoffLog2, resonance, drive, coreAmount;
    float smoothingCoefficient = 0.003f;
    HalfBandOversampler oversamplerLeft, oversamplerRight;
    float detune = 0.18f, spread = 0.55f;
    float lfo1RateHz = 1.0f, lfo1Amount = 0.0f;
    float lfo2RateHz = 5.0f, lfo2Amount = 0.0f;
    double sampleRate = 44100.0;
    float inverseSampleRate = 1.0f / 44100.0f;
    double pitchRate = 44100.0, inversePitchRate = 1.0 / 44100.0;
    bool monoActive = false;
    float glideNote = 60.0f, glideTargetNote = 60.0f;
    float glideStep = 0.0f;
    int glideSamplesLeft = 0;

    EnvelopeSettings ampSettings, filterSettings;
    bool lfoFrequenciesSet = false;

    // What cannot change within a block, worked out once per block.
    int numCopies = 1;
    float copyGain = 1.0f;
    float copyPanLeft[unisonSlots]{}, copyPanRight[unisonSlots]{};
    double copyInUse[unisonSlots]{};
    double osc1Ratio[unisonSlots]{}, osc2Ratio[unisonSlots]{};
    double osc1Tuning = 0.0, osc2Tuning = 0.0;
    float modLfo1Weight[4]{}, modLfo2Weight[4]{}, modConstant[4]{};

    // Values derived from others, kept until those change (NaN: not yet worked out).
    static constexpr float unknown = std::numeric_limits<float>::quiet_NaN();
    float pitchNote = unknown, pitchOffsetInUse = unknown, driftInUse = unknown;
    double unmodulatedBase1 = 440.0, unmodulatedBase2 = 440.0, unmodulatedSub = 220.0;
    double osc1Increment[unisonSlots]{}, osc2Increment[unisonSlots]{}, subIncrement = 0.0;
    float osc1Step[unisonSlots]{}, osc2Step[unisonSlots]{};
    float cutoffLog2InUse = unknown, cutoffHzInUse = 0.0f;
    float cutoffSemitonesInUse = unknown, cutoffRatioInUse = 1.0f;
    float resonanceInUse = unknown, qInUse = 1.0f;
    float filterCutoffInUse = unknown, filterQInUse = unknown;
    float filterG = 0.0f, filterH = 0.0f, filterR2 = 0.0f;
    float driveInUse = unknown, coreInUse = unknown;
    CoreCurveSettings curve;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (QuelmaVoice)
};
