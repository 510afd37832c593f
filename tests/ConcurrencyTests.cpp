// Message-thread work racing the audio thread, as in a session: run under ThreadSanitizer in CI.

#include "EditorTestSupport.h"
#include "OneShotTestFiles.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <functional>
#include <thread>

template <> struct EditorTestAccess<struct ConcurrencyTests>
{
    static void tick (QUELMAAudioProcessorEditor& editor) { editor.timerCallback(); }
};

namespace concurrencyTests
{

using namespace quelma::test;

namespace
{
using Access = EditorTestAccess<ConcurrencyTests>;

// Renders blocks with a chord on one thread until told to stop; counts allocations and bad samples.
class AudioThread
{
public:
    // addMidi, when given, adds events of its own to each block, on the audio thread.
    explicit AudioThread (QUELMAAudioProcessor& p,
                          std::function<void (juce::MidiBuffer&, long long block)> addMidi = {})
        : processor (p), extraMidi (std::move (addMidi))
    {
        processor.prepareToPlay (48000.0, 256);
        thread = std::thread ([this] { run(); });
    }

    ~AudioThread() { stop(); }

    void stop()
    {
        running = false;
        if (thread.joinable())
            thread.join();
    }

    // Stops the thread and checks what it rendered: some blocks, no bad sample and, unless the
    // scene makes JUCE post messages from the audio thread, no allocation.
    void stopAndCheck (bool countAllocations = true)
    {
        stop();
        EXPECT_GT (blocks.load(), 0);
        if (countAllocations)
            EXPECT_EQ (allocations.load(), 0);
        EXPECT_EQ (badSamples.load(), 0);
    }

    std::atomic<long long> allocations { 0 }, badSamples { 0 }, blocks { 0 };

private:
    void run()
    {
        juce::AudioBuffer<float> buffer (2, 256);
        juce::MidiBuffer midi;
        midi.ensureSize (256);
        int note = 48;

        while (running)
        {
            midi.clear();
            if (blocks % 20 == 0)
            {
                midi.addEvent (juce::MidiMessage::noteOff (1, note), 0);
                note = 48 + (int) (blocks / 20 % 24);
                midi.addEvent (juce::MidiMessage::noteOn (1, note, 0.8f), 1);
            }
            if (extraMidi)
                extraMidi (midi, blocks);

            {
                ScopedAllocationCounter counter;
                processor.processBlock (buffer, midi);
                allocations += counter.count();
            }

            for (int c = 0; c < 2; ++c)
                for (int i = 0; i < 256; ++i)
                    if (! std::isfinite (buffer.getSample (c, i)) || std::abs (buffer.getSample (c, i)) > 1.0f)
                        ++badSamples;
            ++blocks;
        }
    }

    QUELMAAudioProcessor& processor;
    std::function<void (juce::MidiBuffer&, long long)> extraMidi;
    std::atomic<bool> running { true };
    std::thread thread;
};
} // namespace

TEST (Concurrent, FactoryPresetsAppliedWhileRendering)
{
    QUELMAAudioProcessor processor;
    setParameter (processor, "ENGINE_MODE", 0.0f);
    AudioThread audio (processor);

    for (int i = 0; i < 300 || audio.blocks < 50; ++i)
        processor.applyFactoryPreset (i % 61);

    audio.stopAndCheck();
}

TEST (Concurrent, StateSavedAndRestoredWhileRendering)
{
    QUELMAAudioProcessor processor;
    setParameter (processor, "ENGINE_MODE", 0.0f);
    AudioThread audio (processor);

    juce::Random random (7);
    juce::MemoryBlock state;
    for (int i = 0; i < 200 || audio.blocks < 50; ++i)
    {
        for (auto* parameter : processor.getParameters())
            if (random.nextInt (10) == 0 && parameter != processor.parameters.getParameter ("ENGINE_MODE"))
                parameter->setValueNotifyingHost (random.nextFloat());

        if (i % 2 == 0)
            processor.getStateInformation (state);
        else
            processor.setStateInformation (state.getData(), (int) state.getSize());
    }

    audio.stopAndCheck();
}

// The open editor's timer reads the meters, the scope ring, the loaded sample and the parameters
// while the audio thread renders.
TEST (Concurrent, EditorTimerTicksWhileRendering)
{
    EditorRig rig;
    setParameter (rig.processor, "ENGINE_MODE", 0.0f);
    AudioThread audio (rig.processor);

    for (int i = 0; i < 300 || audio.blocks < 50; ++i)
        Access::tick (*rig.editor);

    audio.stopAndCheck();
}

// Controllers learnt and mapped on the audio thread move parameters bound to the open editor's
// controls, while the message thread arms MIDI learn and picks its target.
TEST (Concurrent, ControllerMessagesWithMidiLearnWhileTheEditorIsAttached)
{
    EditorRig rig;
    setParameter (rig.processor, "ENGINE_MODE", 0.0f);
    AudioThread audio (
        rig.processor, [] (juce::MidiBuffer& midi, long long block)
        { midi.addEvent (juce::MidiMessage::controllerEvent (1, 20 + (int) (block % 8), (int) (block % 128)), 2); });

    for (int i = 0; i < 300 || audio.blocks < 50; ++i)
    {
        setParameter (rig.processor, "MIDI_TARGET", (float) (i % 8));
        setParameter (rig.processor, "MIDI_LEARN", 1.0f);
        Access::tick (*rig.editor);
    }

    // A parameter that MIDI learn writes on the audio thread makes the editor's JUCE attachments post
    // an update to the message thread, and posting can grow JUCE's message queue. This test is about
    // races; allocation without an editor is counted by the block-processing and soak tests.
    audio.stopAndCheck (false);
}

// The sampler renders, alone and with the synth, while the message thread loads, clears and restores
// the sample with the host state and the editor follows.
TEST (Concurrent, SampleAndHybridModesRenderWhileTheSampleAndStateChange)
{
    TemporaryFolder folder;
    const auto file = folder.file ("tone.wav");
    ASSERT_TRUE (writeSampleFile (file, sineWave (2, 24000, 330.0, 48000.0, 0.5f), 48000.0));

    for (const float mode : { 1.0f, 2.0f })
    {
        SCOPED_TRACE (mode == 1.0f ? "SAMPLE" : "HYBRID");
        EditorRig rig;
        setParameter (rig.processor, "ENGINE_MODE", mode);
        setParameter (rig.processor, "SAMPLE_LOOP", 1.0f);
        ASSERT_TRUE (rig.processor.loadOneShot (file));
        AudioThread audio (rig.processor);

        juce::MemoryBlock state;
        for (int i = 0; i < 200 || audio.blocks < 50; ++i)
        {
            switch (i % 4)
            {
            case 0:
                rig.processor.getStateInformation (state);
                break;
            case 1:
                rig.processor.clearOneShot();
                break;
            case 2:
                rig.processor.setStateInformation (state.getData(), (int) state.getSize());
                break;
            default:
                EXPECT_TRUE (rig.processor.loadOneShot (file));
                break;
            }

            setParameter (rig.processor, "SAMPLE_START", (float) (i % 10) * 0.05f);
            Access::tick (*rig.editor);
        }

        audio.stopAndCheck();
    }
}

// Keys clicked on screen while the host's notes arrive, every other block with no samples: the keys
// take both under the keyboard state's lock, never racing the clicks.
TEST (Concurrent, OnScreenKeysClickedWhileEmptyBlocksBringHostNotes)
{
    EditorRig rig;
    setParameter (rig.processor, "ENGINE_MODE", 0.0f);
    auto& keys = rig.processor.getKeyboardState();
    std::atomic<bool> running { true };
    std::atomic<long long> blocks { 0 }, allocations { 0 };

    std::thread audio (
        [&]
        {
            juce::AudioBuffer<float> empty (2, 0), block (2, 256);
            juce::MidiBuffer midi;
            midi.ensureSize (4096);

            while (running)
            {
                const auto n = blocks.load();
                midi.clear();
                midi.addEvent (juce::MidiMessage::noteOn (1, 36 + (int) (n % 12), 0.8f), 0);
                midi.addEvent (juce::MidiMessage::noteOff (1, 36 + (int) ((n + 6) % 12)), 0);

                ScopedAllocationCounter counter;
                rig.processor.processBlock (n % 2 == 0 ? empty : block, midi);
                allocations += counter.count();
                ++blocks;
            }
        });

    // Clicks at a player's pace, many to a block.
    for (int i = 0; i < 300 || blocks < 200; ++i)
    {
        keys.noteOn (1, 60 + i % 12, 0.8f);
        keys.noteOff (1, 60 + (i + 6) % 12, 0.0f);
        if (i % 20 == 0)
            Access::tick (*rig.editor);
        std::this_thread::sleep_for (std::chrono::microseconds (100));
    }

    running = false;
    audio.join();
    EXPECT_GT (blocks.load(), 0);
    EXPECT_EQ (allocations.load(), 0);
}

} // namespace concurrencyTests
