#pragma once

#include "engine/Arpeggiator.h"
#include "engine/EffectsRack.h"
#include "engine/EngineParameters.h"
#include "engine/KeyboardMerge.h"
#include "engine/MasterStage.h"
#include "engine/MidiLearn.h"
#include "engine/MonoSynthPath.h"
#include "engine/NoteDivisions.h"
#include "engine/OneShotSampler.h"
#include "engine/QuelmaSynthesiser.h"
#include "engine/QuelmaVoice.h"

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

// The parts of the engine QUELMAAudioProcessor::silence stops at once; combine them with |.
enum class Silence : unsigned
{
    synth = 1,        // the polyphonic voices and the mono path, their envelopes back at silence
    sampleVoices = 2, // the sampler's voices, without their release
    sampler = 4,      // the sampler's voices, held keys and filter
    effects = 8,      // the effect tails and the sampler's filter state
    arpeggio = 16,    // the arpeggiator's held keys and step
    everything = 31
};

constexpr Silence operator| (Silence a, Silence b) noexcept
{
    return Silence ((unsigned) a | (unsigned) b);
}
constexpr bool includes (Silence set, Silence part) noexcept
{
    return ((unsigned) set & (unsigned) part) != 0;
}

class QUELMAAudioProcessor final : public juce::AudioProcessor
{
public:
    using OneShotData = ::OneShotData;

    QUELMAAudioProcessor();
    ~QUELMAAudioProcessor() override;

    const juce::String getName() const override { return "QUELMA"; }
    void prepareToPlay (double sampleRate, int samplesPerBlock) override;
    void releaseResources() override {}
    void processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midiMessages) override;
    using juce::AudioProcessor::processBlock;
    // The host's bypass: silent output, but every message that ends a note, and the pedals, still
    // reach the engine, so that no note whose key went up meanwhile sounds once the bypass ends and
    // the pedals are where the player left them.
    void processBlockBypassed (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midiMessages) override;
    using juce::AudioProcessor::processBlockBypassed;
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
    // Audio thread: stops the given parts at once. The engine reset stops everything, a mode switch
    // the parts it leaves; a host's panic reaches each part as an event instead.
    void silence (Silence parts) noexcept;
    // Restarts every random generator of the engine (note drift, noise, random arpeggios), so that a
    // render can be repeated exactly.
    void setRandomSeed (juce::int64 seed) noexcept;
    // Sets every parameter to its default, telling listeners and the host at once.
    void resetParametersToDefaults();

    // False, with everything left as it was, when the file is refused; each refusal raises getOneShotRefusals().
    bool loadOneShot (const juce::File& file);
    void clearOneShot();

    enum class StoredSampleSource
    {
        hostState,
        presetFile
    };
    // Loads the sample a restored state or preset file names, refusing anything but a local absolute
    // path to a regular file (see sampleFileFromStoredPath), and not reading again the file the loaded
    // sample came from. When it cannot load the sample, a host state clears the loaded one, so a later
    // save never carries another project's sample along; a preset file keeps it unless the file it
    // names is gone. True when the named sample is the loaded one afterwards.
    bool restoreOneShotFromPath (const juce::String& storedPath, StoredSampleSource source);

    // Message thread: releases the sample the audio thread retired into the pending slot at its last
    // hand-over. False while a sample still waits there for the audio thread.
    bool releaseRetiredOneShot();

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
    // Hands the sampler its settings for the block, read from the parameters.
    void beginOneShotBlock();
    void processFxRack (juce::AudioBuffer<float>& buffer);
    void applyMasterStage (juce::AudioBuffer<float>& buffer);
    void pushToScope (const juce::AudioBuffer<float>& buffer);

    // Read by the editor on its own thread.
    int getOneShotGeneration() const noexcept { return oneShotGeneration.load(); }
    int getOneShotRefusals() const noexcept { return oneShotRefusals.load(); }
    double getHostBpm() const noexcept { return hostBpm.load(); }
    double getCurrentSampleRate() const noexcept { return currentSampleRate.load(); }
    // channel 0 is the left output, any other the right.
    float getOutputPeak (int channel) const noexcept
    {
        return channel == 0 ? outputPeakLeft.load() : outputPeakRight.load();
    }
    // Copies the newest numSamples of the scope ring into dest, oldest first; at most scopeSize.
    void readScope (float* dest, int numSamples) const noexcept;
    juce::MidiKeyboardState& getKeyboardState() noexcept { return keyboardState; }

    OneShotSampler& getOneShotSampler() noexcept { return oneShotSampler; }
    const OneShotSampler& getOneShotSampler() const noexcept { return oneShotSampler; }
    MonoSynthPath& getMonoPath() noexcept { return monoPath; }
    const MonoSynthPath& getMonoPath() const noexcept { return monoPath; }

    //==============================================================================
    juce::AudioProcessorValueTreeState parameters;
    EngineParameters engineParameters{ parameters };
    juce::AudioFormatManager formatManager;
    std::shared_ptr<OneShotData> displayOneShot;
    // Guards displayOneShot, oneShotName, oneShotPath and oneShotLoaded (use the accessors from
    // other threads); the audio thread never takes it.
    juce::CriticalSection oneShotDisplayLock;
    juce::String oneShotName;
    juce::String oneShotPath;
    bool oneShotLoaded = false;
    juce::int64 oneShotFileSize = 0;
    juce::Time oneShotFileTime;

    // Soon after a load or clear, releases on the message thread what the audio thread hands back;
    // runs until nothing waits for the audio thread any more.
    struct RetiredOneShotRelease final : public juce::Timer
    {
        explicit RetiredOneShotRelease (QUELMAAudioProcessor& owner) : processor (owner) {}
        ~RetiredOneShotRelease() override { stopTimer(); }
        void watch();
        void timerCallback() override;

    private:
        QUELMAAudioProcessor& processor;
    };
    RetiredOneShotRelease retiredOneShotRelease{ *this };
    QuelmaSynthesiser synth;
    // The editor reads these through the accessors above, on its own thread; they stay public so
    // that tests can set what the editor shows.
    std::atomic<double> currentSampleRate{ 44100.0 };
    std::atomic<float> outputPeakLeft{ 0.0f }, outputPeakRight{ 0.0f };
    // Written here and read by the editor's timer without a lock: relaxed atomics, so that the
    // sharing is well defined; a reader may still see a ring that mixes two blocks.
    static constexpr int scopeSize = 2048;
    std::atomic<float> scopeBuffer[scopeSize]{};
    std::atomic<int> scopeWritePosition{ 0 };
    std::atomic<double> hostBpm{ 120.0 };
    std::atomic<bool> resetRequested{ false };
    bool lastMonoMode = false;
    float lastModAmounts[4]{};

    // Prepared sizes, so that no stage grows a buffer on the audio thread.
    int preparedBlockSize = 512;
    int preparedChannels = 2;
    juce::MidiBuffer midiScratchBuffer;

    // The arpeggiator's parameters as this block reads them.
    Arpeggiator::Settings arpeggiatorSettings() const noexcept;
    const Arpeggiator& getArpeggiator() const noexcept { return arpeggiator; }

private:
    std::atomic<int> oneShotGeneration{ 0 };
    std::atomic<int> oneShotRefusals{ 0 }; // raised by every sample load that was refused
    juce::MidiKeyboardState keyboardState;
    KeyboardMerge keyboardMerge{ keyboardState };

    MidiLearn midiLearn{ engineParameters.midiLearn, engineParameters.midiTarget, engineParameters.midiCcAssignment,
                         engineParameters.midiCcTarget };
    Arpeggiator arpeggiator;
    OneShotSampler::Settings readSamplerSettings() const noexcept;
    // The block road of processBlock; bypassed, it starts no note and leaves the output silent.
    void renderBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midiMessages, bool bypassed);

    MonoSynthPath monoPath;
    OneShotSampler oneShotSampler;
    EffectsRack effectsRack;
    MasterStage masterStage;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (QUELMAAudioProcessor)
};
