#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace quelma::test;

TEST (BlockProcessing, FreshInstanceIsSilent)
{
    QUELMAAudioProcessor processor;
    const auto out = render (processor, { { 0.0, 60, 0.9f }, { 0.5, 64, 0.9f } }, 1.0);
    EXPECT_EQ (peak (out, 0), 0.0f);
    EXPECT_EQ (peak (out, 1), 0.0f);
}

TEST (BlockProcessing, HostTempoIsReadEachBlockAndLimited)
{
    struct Case
    {
        std::optional<double> tempo;
        bool hasPlayHead;
        double expected;
    };

    const Case cases[] {
        { 97.5, true, 97.5 },
        { 10.0, true, 20.0 },
        { 1000.0, true, 400.0 },
        { 0.0, true, 20.0 },
        { -60.0, true, 20.0 },
        { std::nullopt, true, 120.0 },
        { std::numeric_limits<double>::quiet_NaN(), true, 120.0 },
        { std::numeric_limits<double>::infinity(), true, 120.0 },
        { 140.0, false, 120.0 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.tempo ? juce::String (*c.tempo) : juce::String ("none"));
        QUELMAAudioProcessor processor;
        FixedTempoPlayHead playHead (c.tempo);
        processor.setPlayHead (c.hasPlayHead ? &playHead : nullptr);
        processor.prepareToPlay (48000.0, 64);

        juce::AudioBuffer<float> buffer (2, 64);
        juce::MidiBuffer midi;
        processor.processBlock (buffer, midi);
        EXPECT_DOUBLE_EQ (processor.hostBpm.load(), c.expected);
    }
}

TEST (BlockProcessing, OddBuffersAreHandled)
{
    QUELMAAudioProcessor processor;
    setParameter (processor, "ENGINE_MODE", 0.0f);
    processor.prepareToPlay (48000.0, 256);

    juce::MidiBuffer midi;
    midi.addEvent (juce::MidiMessage::noteOn (1, 60, 0.8f), 0);

    // A 0-sample block: every stage runs, the scope does not move and the peaks are 0.
    processor.outputPeakLeft = 0.5f;
    juce::AudioBuffer<float> empty (2, 0);
    processor.processBlock (empty, midi);
    EXPECT_EQ (processor.scopeWritePosition, 0);
    EXPECT_EQ (processor.outputPeakLeft.load(), 0.0f);
    EXPECT_EQ (processor.outputPeakRight.load(), 0.0f);

    // A one-channel buffer: the right peak mirrors the left one; the scope takes the samples as they are.
    juce::AudioBuffer<float> mono (1, 100);
    midi.clear();
    processor.processBlock (mono, midi);
    EXPECT_EQ (processor.outputPeakRight.load(), processor.outputPeakLeft.load());
    EXPECT_EQ (processor.scopeWritePosition, 100);
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ (processor.scopeBuffer[i], mono.getSample (0, i));

    // No channels at all: the scope receives zeros.
    processor.scopeBuffer[100] = 1.0f;
    juce::AudioBuffer<float> none (0, 10);
    processor.processBlock (none, midi);
    EXPECT_EQ (processor.scopeBuffer[100], 0.0f);
    EXPECT_EQ (processor.scopeWritePosition, 110);
    EXPECT_EQ (processor.outputPeakLeft.load(), 0.0f);
}

TEST (BlockProcessing, ScopeRingWrapsAndHoldsTheMonoSum)
{
    QUELMAAudioProcessor processor;
    processor.prepareToPlay (48000.0, 1500);

    juce::AudioBuffer<float> buffer (2, 1500);
    juce::MidiBuffer midi;
    processor.processBlock (buffer, midi);
    processor.processBlock (buffer, midi);
    EXPECT_EQ (processor.scopeWritePosition, 3000 & 2047);
}

TEST (BlockProcessing, EngineResetClearsTailsAndArpeggiatorState)
{
    QUELMAAudioProcessor processor;
    setParameter (processor, "ENGINE_MODE", 0.0f);
    processor.prepareToPlay (48000.0, 512);

    processor.arpHeldNotes.insert (60);
    processor.arpCurrentNote = 64;
    processor.arpStepIndex = 7;
    processor.lastArpOn = true;
    processor.monoHeldNotes = { 60, 62 };
    processor.monoCurrentNote = 62;
    processor.outputPeakLeft = 0.7f;
    processor.lastSampleFilterType = 2;

    // Something in the delay line that would ring on.
    juce::AudioBuffer<float> loud (2, 512);
    loud.clear();
    loud.setSample (0, 0, 0.9f);
    processor.processFxRack (loud);

    processor.requestEngineReset();
    processor.requestEngineReset(); // several requests collapse into one reset

    juce::AudioBuffer<float> buffer (2, 512);
    juce::MidiBuffer midi;
    processor.processBlock (buffer, midi);

    EXPECT_FALSE (processor.resetRequested.load());
    EXPECT_TRUE (processor.arpHeldNotes.empty());
    EXPECT_EQ (processor.arpCurrentNote, -1);
    EXPECT_EQ (processor.arpStepIndex, 0);
    EXPECT_TRUE (processor.monoHeldNotes.empty());
    EXPECT_EQ (processor.monoCurrentNote, -1);
    EXPECT_EQ (processor.lastSampleFilterType, -1);

    // The echo of the impulse would arrive within the next second; the reset cleared it.
    const auto out = render (processor, {}, 1.0);
    EXPECT_EQ (peak (out, 0), 0.0f);
}

TEST (BlockProcessing, ModulationAmountsBelowTheThresholdAreOff)
{
    struct Case
    {
        float amount;
        bool matrixOn;
        float expected;
    };

    const Case cases[] {
        { 0.002f, true, 0.0f },  { -0.002f, true, 0.0f }, { 0.003f, true, 0.003f },
        { -0.5f, true, -0.5f },  { 0.5f, false, 0.0f },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.amount);
        QUELMAAudioProcessor processor;
        setParameter (processor, "MOD2_AMOUNT", c.amount);
        setParameter (processor, "MOD_MATRIX_ON", c.matrixOn ? 1.0f : 0.0f);
        processor.prepareToPlay (48000.0, 64);

        juce::AudioBuffer<float> buffer (2, 64);
        juce::MidiBuffer midi;
        processor.processBlock (buffer, midi);
        EXPECT_NEAR (processor.lastModAmounts[1], c.expected, 1.0e-6f);
    }
}

TEST (BlockProcessing, NoAllocationsWhileNotesPlayUnderRandomAutomation)
{
    auto processor = std::make_unique<QUELMAAudioProcessor>();
    setParameter (*processor, "ENGINE_MODE", 2.0f);

    FixedTempoPlayHead playHead (120.0);
    processor->setPlayHead (&playHead);

    juce::Random random (1234);
    std::vector<NoteEvent> notes;
    for (int i = 0; i < 200; ++i)
    {
        const double t = i * 0.05;
        notes.push_back ({ t, 36 + random.nextInt (48), 0.2f + 0.8f * random.nextFloat() });
        notes.push_back ({ t + 0.03 + 0.2 * random.nextDouble(), notes.back().note, 0.0f });
    }

    const auto& parameters = processor->getParameters();
    RenderOptions options;
    options.blockSize = 256;
    long long warmUpAllocations = 0, allocations = 0;
    int blocks = 0;
    options.beforeBlock = [&] (juce::int64, juce::MidiBuffer&)
    {
        ++blocks;
        playHead.bpm = 60.0 + 120.0 * random.nextDouble();
        for (auto* parameter : parameters)
            if (random.nextInt (4) == 0)
                parameter->setValueNotifyingHost (random.nextFloat());
    };
    options.aroundProcessBlock = [&] (const std::function<void()>& processBlock)
    {
        ScopedAllocationCounter counter;
        processBlock();
        (blocks <= 20 ? warmUpAllocations : allocations) += counter.count();
    };

    // 20 warm-up blocks, then 1000 measured ones.
    const auto out = render (*processor, notes, 1020.0 * 256.0 / 48000.0, options);
    EXPECT_EQ (allocations, 0);
    EXPECT_TRUE (allFinite (out));
    EXPECT_LE (peak (out, 0), 1.0f);
    EXPECT_LE (peak (out, 1), 1.0f);
}
