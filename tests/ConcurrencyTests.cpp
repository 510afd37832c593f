// Message-thread work racing the audio thread, as in a session: run under ThreadSanitizer in CI.

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>

using namespace quelma::test;

namespace
{
// Renders blocks with a chord on one thread until told to stop; counts allocations and bad samples.
class AudioThread
{
public:
    explicit AudioThread (QUELMAAudioProcessor& p) : processor (p)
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

    audio.stop();
    EXPECT_GT (audio.blocks.load(), 0);
    EXPECT_EQ (audio.allocations.load(), 0);
    EXPECT_EQ (audio.badSamples.load(), 0);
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

    audio.stop();
    EXPECT_GT (audio.blocks.load(), 0);
    EXPECT_EQ (audio.allocations.load(), 0);
    EXPECT_EQ (audio.badSamples.load(), 0);
}
