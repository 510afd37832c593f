#pragma once

#include "engine/HeldNoteSet.h"
#include "engine/SampleVoice.h"

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_dsp/juce_dsp.h>

#include <memory>

// A loaded one-shot sample; never changed after it is handed over.
struct OneShotData
{
    // The sampler reads between neighbouring frames, so a shorter sample could never sound.
    static constexpr int minPlayableFrames = 2;

    juce::AudioBuffer<float> buffer;
    double sampleRate = 44100.0;
};

// The one-shot sampler: eight voices reading the loaded sample, its held keys for the mono and
// legato play styles, the region smoothers, a filter of its own and the hand-over of a newly
// loaded sample to the audio thread.
class OneShotSampler
{
public:
    // What the sampler reads of the parameters, once per block.
    struct Settings
    {
        float level = 1.0f, tune = 0.0f, fine = 0.0f;
        float start = 0.0f, end = 1.0f, loopStart = 0.0f;
        bool loop = false, reverse = false, keytrack = true, gate = false;
        int root = 60;
        bool mono = false, legato = false;
        float glide = 0.0f;
        int filterType = 0; // 0 low-pass, 1 high-pass, 2 band-pass
        float cutoff = 20000.0f, resonance = 0.0f;
    };

    // Sizes the scratch buffer and places the region smoothers at the settings' region.
    void prepare (double sampleRate, int maximumBlockSize, int numChannels, const Settings& settings);

    // Stops every voice at once (no release, no filter ring); the held keys are forgotten when a
    // voice was sounding.
    void stopVoices() noexcept;
    // Stops every voice and forgets the held keys, the filter's state and its settings.
    void reset() noexcept;
    // Clears the filter's state only.
    void resetFilter() noexcept;

    // Audio thread, at the start of each block the sampler plays: takes a handed-over sample and the
    // block's settings.
    void beginBlock (const Settings& settings) noexcept;
    // Audio thread: a note-on, note-off or a host's panic at the position rendered up to. Without a
    // sample to play, a key-up or a panic still leaves the held keys.
    void handleEvent (const juce::MidiMessageMetadata& metadata) noexcept;
    // Audio thread, after beginBlock: every key the sampler heard go down and not yet up goes up now,
    // as its note-off would take it. For when those note-offs will never arrive (the arpeggiator takes
    // the keys over, or forgets the note it played); other voices play on untouched.
    void releaseKeysDown() noexcept;
    // Audio thread, in a block the sampler does not play (the engine on SYNTH): the keys that go up in
    // it, or a panic, still leave the held keys, so that only a key still down can come back later.
    void forgetKeysLetGo (const juce::MidiBuffer& midi) noexcept;
    // Audio thread, in a block the sampler does not play: forgets every key it holds, for when their
    // note-offs will never arrive, as releaseKeysDown lets them go in a block it plays.
    void forgetKeysDown() noexcept;
    // Audio thread: adds the sampler's sound for a range of the buffer.
    void renderOneShot (juce::AudioBuffer<float>& buffer, int startSample, int numSamples) noexcept;

    // Any thread but the audio thread: puts a sample (or nothing, to clear) in the pending slot for
    // the audio thread's next block. Returns what the slot held, for the caller to release outside
    // its locks; the audio thread parks the sample it played there.
    std::shared_ptr<const OneShotData> handOver (std::shared_ptr<const OneShotData> next);
    // Message thread: takes the sample the audio thread retired at its last hand-over into retired.
    // False, leaving the slot alone, while a hand-over still waits for the audio thread.
    bool takeRetired (std::shared_ptr<const OneShotData>& retired);

    // The sample the audio thread plays; read it on the audio thread (or with it stopped).
    const std::shared_ptr<const OneShotData>& getPlayingSample() const noexcept { return audioOneShot; }
    // What waits in the pending slot, and whether the audio thread has yet to take it.
    std::shared_ptr<const OneShotData> getPendingSample() const;
    bool isHandOverWaiting() const;
    // The lock guarding the pending slot; a holder keeps the audio thread on the sample it plays.
    const juce::SpinLock& getHandOverLock() const noexcept { return oneShotLock; }

    int getNumActiveVoices() const noexcept;
    const SampleVoice& getVoice (int index) const noexcept { return sampleVoices[index]; }
    static constexpr int numVoices = 8;
    int getNumHeldNotes() const noexcept { return numSampleHeldNotes; }
    // The playback rate a note plays the sample at, in sample frames per output sample.
    double getSamplePitchRatio (int note) const noexcept;
    // The playing sample's channel at a fractional frame, interpolated linearly; 0 without a sample.
    float readSampleInterpolated (int channel, double position) const noexcept;
    // The region's end as smoothed so far, 0 to 1 of the sample.
    float getSmoothedEnd() const noexcept { return sampleEndSmoother.getCurrentValue(); }

private:
    void takePendingOneShot() noexcept;
    bool hasPlayableOneShot() const noexcept;
    void startSampleVoice (int note, float gain) noexcept;
    void glideSampleVoice (int note) noexcept;
    void keyUp (int note) noexcept;
    void forgetKeyLetGo (const juce::MidiMessageMetadata& metadata) noexcept;
    // Marks the voices on note (every voice for -1) whose key went up unlooped and ungated.
    void letVoicesPlayOut (int note) noexcept;
    void releaseSampleVoicesForNote (int note) noexcept;
    void releaseAllSampleVoices() noexcept;
    void removeSampleHeldNote (int note) noexcept;
    void setSamplePolyTarget (int activeVoices) noexcept;
    float nextSamplePolyGain() noexcept;
    void updateSampleFilter() noexcept;
    void forgetFilterSettings() noexcept;

    Settings settings;
    double sampleRate = 44100.0;

    std::shared_ptr<const OneShotData> audioOneShot;
    std::shared_ptr<const OneShotData> pendingOneShot;
    bool oneShotPending = false;
    juce::SpinLock oneShotLock;

    SampleVoice sampleVoices[numVoices];
    int64_t sampleVoiceCounter = 0;
    int sampleHeldNotes[32]{};
    int numSampleHeldNotes = 0;
    HeldNoteSet keysDown; // keys whose note-on reached the sampler and whose note-off has not
    float sampleNoteGains[128]{}; // note-on velocity / 127 of each key, for a mono fall-back

    // The voice-count gain, gliding towards the gain of the voices sounding now.
    float samplePolyGain = 1.0f, samplePolyTarget = 1.0f, samplePolyStep = 0.0f;
    int samplePolyRampLeft = 0;

    juce::SmoothedValue<float, juce::ValueSmoothingTypes::Linear> sampleStartSmoother, sampleLoopStartSmoother,
        sampleEndSmoother;

    juce::dsp::IIR::Filter<float> sampleFilterLeft, sampleFilterRight;
    float lastSampleFilterCutoff = -1.0f, lastSampleFilterResonance = -1.0f;
    int lastSampleFilterType = -1;
    int sampleFilterTailLeft = 0; // samples the filter still rings after its last voice

    juce::AudioBuffer<float> sampleScratchBuffer;
};
