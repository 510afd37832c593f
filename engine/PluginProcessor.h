#pragma once

#include "engine/EngineParameters.h"
#include "engine/HeldNoteSet.h"
#include "engine/QuelmaSynthesiser.h"
#include "engine/QuelmaVoice.h"
#include "engine/SampleVoice.h"

#include <juce_audio_formats/juce_audio_formats.h>
#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_audio_utils/juce_audio_utils.h>
#include <juce_dsp/juce_dsp.h>

#include <atomic>
#include <memory>
#include <vector>

// Engine modes of ENGINE_MODE.
enum EngineMode
{
    engineModeSynth = 0,
    engineModeSample = 1,
    engineModeHybrid = 2
};

// Beats of the tempo divisions "1/1" to "1/16", indexed by a noteDivisionChoices index.
double noteDivisionBeats (int divisionIndex) noexcept;

class QUELMAAudioProcessor final : public juce::AudioProcessor
{
public:
    // The loaded one-shot sample; never changed after it is published.
    struct OneShotData
    {
        juce::AudioBuffer<float> buffer;
        double sampleRate = 44100.0;
    };

    QUELMAAudioProcessor();
    ~QUELMAAudioProcessor() override;

    const juce::String getName() const override { return "QUELMA"; }
    void prepareToPlay (double sampleRate, int samplesPerBlock) override;
    void releaseResources() override {}
    void processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midiMessages) override;
    using juce::AudioProcessor::processBlock;
    double getTailLengthSeconds() const override { return 6.0; }
    bool acceptsMidi() const override { return true; }
    bool producesMidi() const override { return false; }
    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override { return true; }
    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    const juce::String getProgramName (int) override { return {}; }
    void changeProgramName (int, const juce::String&) override {}
    void getStateInformation (juce::MemoryBlock& destData) override;
    void setStateInformation (const void* data, int sizeInBytes) override;
    bool isBusesLayoutSupported (const BusesLayout& layouts) const override;

    static juce::AudioProcessorValueTreeState::ParameterLayout createParameterLayout();

    // Asks the audio thread to silence and reset the engine at its next block; any thread.
    void requestEngineReset() noexcept;
    // Sets every parameter to its default, telling listeners and the host at once.
    void resetParametersToDefaults();

    bool loadOneShot (const juce::File& file);
    void clearOneShot();
    // Loads the sample a restored state or preset file names, refusing anything but an absolute
    // path to a regular file; clears the loaded sample when it cannot load that one, so a later
    // save never carries another project's sample along.
    void restoreOneShotFromPath (const juce::String& storedPath);

    // The loaded sample as the editor shows it; safe while a host restores its state on another thread.
    std::shared_ptr<const OneShotData> getDisplayOneShot() const;
    juce::String getOneShotName() const;
    juce::String getOneShotPath() const;
    bool isOneShotLoaded() const;

    void applyFactoryPreset (int index);
    bool loadPresetFromFile (const juce::File& file);
    bool savePresetToFile (const juce::File& file);

    // Block stages, in the order processBlock runs them.
    void updateHostBpm();
    void processMidiLearnAndCcMap (juce::MidiBuffer& midiMessages);
    void processArpeggiator (juce::MidiBuffer& midiMessages, int numSamples);
    void renderMonoSynth (juce::MidiBuffer& midiMessages, juce::AudioBuffer<float>& buffer);
    void renderOneShot (juce::MidiBuffer& midi, juce::AudioBuffer<float>& buffer);
    void processFxRack (juce::AudioBuffer<float>& buffer);
    void applyMasterStage (juce::AudioBuffer<float>& buffer);
    void pushToScope (const juce::AudioBuffer<float>& buffer);

    // The sampler's voice operations.
    void startSampleVoice (int note, float gain);
    void glideSampleVoice (int note);
    double getSamplePitchRatio (int note) const;
    void releaseSampleVoicesForNote (int note);
    void releaseAllSampleVoices();
    void removeSampleHeldNote (int note);
    float readSampleInterpolated (int channel, double position) const;
    void takePendingOneShot();
    void updateSampleFilter();
    void prepareSampleFilters();

    //==============================================================================
    juce::AudioProcessorValueTreeState parameters;
    EngineParameters engineParameters { parameters };
    juce::AudioFormatManager formatManager;
    std::shared_ptr<OneShotData> displayOneShot;
    std::shared_ptr<OneShotData> audioOneShot;
    std::shared_ptr<OneShotData> pendingOneShot;
    bool oneShotPending = false;
    juce::SpinLock oneShotLock;
    float samplePolyGain = 1.0f;
    int sampleHeldNotes[32] {};
    int numSampleHeldNotes = 0;
    float sampleNoteGains[128] {}; // note-on velocity / 127 of each key, for a mono fall-back
    // Guards displayOneShot, oneShotName, oneShotPath and oneShotLoaded (use the accessors from
    // other threads); the audio thread never takes it.
    juce::CriticalSection oneShotDisplayLock;
    juce::String oneShotName;
    juce::String oneShotPath;
    bool oneShotLoaded = false;
    std::atomic<int> oneShotGeneration { 0 };
    SampleVoice sampleVoices[8];
    int64_t sampleVoiceCounter = 0;
    juce::dsp::IIR::Filter<float> sampleFilterLeft, sampleFilterRight;
    juce::SmoothedValue<float, juce::ValueSmoothingTypes::Linear> sampleStartSmoother, sampleLoopStartSmoother,
        sampleEndSmoother;
    float lastSampleFilterCutoff = -1.0f, lastSampleFilterResonance = -1.0f;
    int lastSampleFilterType = -1;
    QuelmaSynthesiser synth;
    juce::MidiKeyboardState keyboardState;
    QuelmaVoice monoVoice;
    juce::dsp::Chorus<float> chorus;
    juce::dsp::DelayLine<float> delayLine { 384000 };
    juce::Reverb reverb;
    // Whether each effect ran in the last block, so that one switched on again starts cleared.
    bool chorusWasOn = false, delayWasOn = false, reverbWasOn = false;
    // Read by the editor on another thread.
    std::atomic<double> currentSampleRate { 44100.0 };
    HeldNoteSet arpHeldNotes;
    int arpStepIndex = 0;
    double arpSamplesToNextStep = 0.0;
    int arpCurrentNote = -1;
    // Used by the audio thread only; seeded from the clock, so random arpeggios differ per run.
    juce::Random arpRandom;
    std::atomic<float> outputPeakLeft { 0.0f }, outputPeakRight { 0.0f };
    float scopeBuffer[2048] {};
    int scopeWritePosition = 0;
    std::atomic<double> hostBpm { 120.0 };
    std::atomic<bool> resetRequested { false };
    juce::SmoothedValue<float, juce::ValueSmoothingTypes::Linear> masterGain { 0.0f };
    std::vector<int> monoHeldNotes;
    float noteVelocities[128] {};
    int monoCurrentNote = -1;
    bool lastMonoMode = false;
    bool lastArpOn = false;
    float lastModAmounts[4] {};

    // Prepared sizes, so that no stage grows a buffer on the audio thread.
    int preparedBlockSize = 512;
    int preparedChannels = 2;
    juce::MidiBuffer arpScratchBuffer;
    juce::AudioBuffer<float> sampleScratchBuffer;

private:
    // Stops every synth voice at once and resets the mono path.
    void silenceSynth();
    void resetEffects();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (QUELMAAudioProcessor)
};
