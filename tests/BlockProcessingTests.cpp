#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace blockProcessingTests
{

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

    const Case cases[]{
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
        EXPECT_DOUBLE_EQ (processor.getHostBpm(), c.expected);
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
    EXPECT_EQ (processor.scopeWritePosition.load(), 0);
    EXPECT_EQ (processor.getOutputPeak (0), 0.0f);
    EXPECT_EQ (processor.getOutputPeak (1), 0.0f);

    // A one-channel buffer: the right peak mirrors the left one; the scope takes the samples as they are.
    juce::AudioBuffer<float> mono (1, 100);
    midi.clear();
    processor.processBlock (mono, midi);
    EXPECT_EQ (processor.getOutputPeak (1), processor.getOutputPeak (0));
    EXPECT_EQ (processor.scopeWritePosition.load(), 100);
    float newest[100];
    processor.readScope (newest, 100);
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ (newest[i], mono.getSample (0, i));

    // No channels at all: the scope receives zeros.
    processor.scopeBuffer[100] = 1.0f;
    juce::AudioBuffer<float> none (0, 10);
    processor.processBlock (none, midi);
    processor.readScope (newest, 10);
    EXPECT_EQ (newest[0], 0.0f);
    EXPECT_EQ (processor.scopeWritePosition.load(), 110);
    EXPECT_EQ (processor.getOutputPeak (0), 0.0f);
}

TEST (BlockProcessing, ScopeRingWrapsAndHoldsTheMonoSum)
{
    QUELMAAudioProcessor processor;
    processor.prepareToPlay (48000.0, 1500);

    juce::AudioBuffer<float> buffer (2, 1500);
    juce::MidiBuffer midi;
    processor.processBlock (buffer, midi);
    processor.processBlock (buffer, midi);
    EXPECT_EQ (processor.scopeWritePosition.load(), 3000 & 2047);
}

TEST (BlockProcessing, EngineResetClearsTailsAndArpeggiatorState)
{
    QUELMAAudioProcessor processor;
    setParameter (processor, "ENGINE_MODE", 2.0f);
    setParameter (processor, "MONO_MODE", 1.0f);
    processor.prepareToPlay (48000.0, 512);

    // An arpeggio under way.
    setParameter (processor, "ARP_ON", 1.0f);
    {
        juce::AudioBuffer<float> block (2, 512);
        juce::MidiBuffer keys;
        keys.addEvent (juce::MidiMessage::noteOn (1, 60, 0.8f), 0);
        processor.processBlock (block, keys);
    }
    ASSERT_TRUE (processor.getArpeggiator().getHeldNotes().contains (60));
    ASSERT_EQ (processor.getArpeggiator().getCurrentNote(), 60);

    processor.outputPeakLeft = 0.7f;

    // Two keys held in the mono path, and a one-second sample sounding with its key held.
    juce::MidiBuffer keys;
    keys.addEvent (juce::MidiMessage::noteOn (1, 60, 0.5f), 0);
    keys.addEvent (juce::MidiMessage::noteOn (1, 62, 0.5f), 0);
    for (const auto metadata : keys)
        processor.getMonoPath().handleMonoEvent (metadata);

    auto sample = std::make_shared<OneShotData>();
    sample->buffer.setSize (1, 48000);
    sample->buffer.clear();
    juce::FloatVectorOperations::fill (sample->buffer.getWritePointer (0), 0.5f, 48000);
    auto& sampler = processor.getOneShotSampler();
    sampler.handOver (std::move (sample));
    processor.beginOneShotBlock();
    for (const auto metadata : keys)
        sampler.handleEvent (metadata);
    ASSERT_EQ (sampler.getNumActiveVoices(), 1);
    ASSERT_EQ (sampler.getNumHeldNotes(), 2);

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
    EXPECT_TRUE (processor.getArpeggiator().getHeldNotes().empty());
    EXPECT_EQ (processor.getArpeggiator().getCurrentNote(), -1);
    EXPECT_EQ (processor.getArpeggiator().getStepIndex(), 0);
    EXPECT_TRUE (processor.getMonoPath().getHeldNotes().empty());
    EXPECT_EQ (processor.getMonoPath().getCurrentNote(), -1);
    EXPECT_EQ (sampler.getNumActiveVoices(), 0);
    EXPECT_EQ (sampler.getNumHeldNotes(), 0);

    // The echo of the impulse and the sample would sound within the next second; the reset cleared them.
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

    const Case cases[]{
        { 0.002f, true, 0.0f }, { -0.002f, true, 0.0f }, { 0.003f, true, 0.003f },
        { -0.5f, true, -0.5f }, { 0.5f, false, 0.0f },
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
    // A note every 50 ms, each released within the 5.4 s rendered.
    std::vector<NoteEvent> notes;
    for (int i = 0; i < 100; ++i)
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

namespace
{
// A dry synth with one plain saw and no random drift, so that pitch and level are exact.
std::unique_ptr<QUELMAAudioProcessor> makePlainSaw()
{
    auto processor = makeDrySynth();
    for (const auto& [id, value] : { std::pair<const char*, float>{ "OSC2_ON", 0.0f },
                                     { "SUB_LEVEL", 0.0f },
                                     { "ZIRK_CORE", 0.0f },
                                     { "DRIVE", 0.0f },
                                     { "F_AMOUNT", 0.0f },
                                     { "A_SUSTAIN", 1.0f } })
        setParameter (*processor, id, value);
    return processor;
}

// Rate of a slow pitch modulation: the times of the upward zero crossings of a sine give its
// period cycle by cycle, and the period itself crosses its mean once per modulation cycle.
double vibratoRate (const juce::AudioBuffer<float>& audio, int start, double sampleRate)
{
    const float* x = audio.getReadPointer (0);
    std::vector<double> times, periods;
    double previous = -1.0;
    for (int i = start + 1; i < audio.getNumSamples(); ++i)
        if (x[i - 1] < 0.0f && x[i] >= 0.0f)
        {
            const double t = (i - 1 + x[i - 1] / (x[i - 1] - x[i])) / sampleRate;
            if (previous >= 0.0)
            {
                times.push_back (t);
                periods.push_back (t - previous);
            }
            previous = t;
        }

    double mean = 0.0;
    for (double p : periods)
        mean += p;
    mean /= (double) periods.size();

    std::vector<double> crossings;
    for (size_t i = 1; i < periods.size(); ++i)
        if (periods[i - 1] < mean && periods[i] >= mean)
            crossings.push_back (times[i]);

    if (crossings.size() < 2)
        return 0.0;
    return (double) (crossings.size() - 1) / (crossings.back() - crossings.front());
}
} // namespace

TEST (BlockProcessing, SynthNoteSoundsAtItsPitchAndReleases)
{
    for (double rate : { 44100.0, 48000.0, 96000.0 })
        for (int note : { 45, 69, 81 })
        {
            SCOPED_TRACE (juce::String (rate) + " Hz, note " + juce::String (note));
            auto processor = makePlainSaw();
            RenderOptions options;
            options.sampleRate = rate;
            const auto out = render (*processor, { { 0.0, note, 0.8f }, { 0.5, note, 0.0f } }, 1.5, options);

            const double expected = 440.0 * std::pow (2.0, (note - 69) / 12.0);
            const auto start = (int) (0.2 * rate), length = (int) (0.2 * rate);
            EXPECT_NEAR (fundamentalFrequency (out, 0, start, length, rate), expected, expected * 1.0e-3);
            EXPECT_GT (rms (out, 0, start, length), 0.02f);

            // The default release of 0.4 s has died away a second after the note-off.
            EXPECT_LT (rms (out, 0, (int) (1.45 * rate), (int) (0.05 * rate)), 1.0e-4f);
        }
}

TEST (BlockProcessing, SyncedLfoFollowsTheHostTempo)
{
    struct Case
    {
        double bpm;
        int division;
        double expectedHz;
    };

    const Case cases[]{ { 120.0, 2, 2.0 }, { 120.0, 4, 8.0 }, { 150.0, 2, 2.5 }, { 90.0, 1, 0.75 } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.bpm) + " BPM, division " + juce::String (c.division));
        auto processor = makePlainSaw();
        setParameter (*processor, "OSC1_WAVE", 0.0f);
        setParameter (*processor, "CUTOFF", 20000.0f);
        setParameter (*processor, "LFO2_AMT", 0.5f);
        setParameter (*processor, "LFO2_SYNC", 1.0f);
        setParameter (*processor, "LFO2_SYNC_RATE", (float) c.division);
        setParameter (*processor, "LFO2_RATE", 13.0f); // ignored while synced
        FixedTempoPlayHead playHead (c.bpm);
        processor->setPlayHead (&playHead);

        const auto out = render (*processor, { { 0.0, 69, 0.8f } }, 6.0);
        EXPECT_NEAR (vibratoRate (out, 4800, 48000.0), c.expectedHz, c.expectedHz * 0.01);
    }
}

TEST (BlockProcessing, VelocityDrivesTheLevelThroughTheMatrix)
{
    // Velocity as source on the level: 0.25 x (2 v - 1) on the level scale at full amount.
    for (float velocity : { 1.0f, 0.25f })
    {
        SCOPED_TRACE (velocity);
        const auto level = [velocity] (float amount)
        {
            auto processor = makePlainSaw();
            setParameter (*processor, "MOD1_SOURCE", 2.0f);
            setParameter (*processor, "MOD1_DEST", 2.0f);
            setParameter (*processor, "MOD1_AMOUNT", amount);
            const auto out = render (*processor, { { 0.0, 57, velocity } }, 0.5);
            return rms (out, 0, 12000, 9600);
        };

        EXPECT_NEAR (level (1.0f) / level (0.0f), 1.0f + 0.25f * (2.0f * velocity - 1.0f), 2.0e-3f);
    }
}

TEST (BlockProcessing, NoteAfterASilencingSwitchStartsFromSilence)
{
    // A long release is cut by switching mono mode on and off; the next note on the same voice must
    // begin at the start of its attack, not where the cut release stood.
    auto processor = makePlainSaw();
    setParameter (*processor, "A_ATTACK", 0.05f);
    setParameter (*processor, "A_RELEASE", 8.0f);
    processor->setPlayHead (nullptr);

    RenderOptions options;
    options.beforeBlock = [&] (juce::int64 start, juce::MidiBuffer&)
    {
        if (start == 512 * 40)
            setParameter (*processor, "MONO_MODE", 1.0f);
        if (start == 512 * 41)
            setParameter (*processor, "MONO_MODE", 0.0f);
    };

    const auto out =
        render (*processor, { { 0.0, 57, 1.0f }, { 0.2, 57, 0.0f }, { 512.0 * 44 / 48000.0, 57, 1.0f } }, 1.0, options);
    const int noteStart = 512 * 44;
    const float sustained = peak (out, 0, noteStart + 4800, 4800);
    EXPECT_GT (sustained, 0.05f);
    EXPECT_LT (peak (out, 0, noteStart, 48), sustained * 0.02f);
}

// A host may pass blocks of no samples; keys played on the on-screen keyboard meanwhile wait for the
// next block with samples instead of being lost, so no note is left hanging or never starts.
TEST (BlockProcessing, OnScreenKeysDuringZeroLengthBlocksReachTheNextBlock)
{
    struct Case
    {
        const char* name;
        bool pressInEmptyBlock;
    };

    for (const Case c :
         { Case{ "pressed and released in empty blocks", true }, Case{ "released in an empty block", false } })
    {
        SCOPED_TRACE (c.name);
        auto processor = makeDrySynth();
        processor->prepareToPlay (48000.0, 512);
        juce::AudioBuffer<float> empty (2, 0), block (2, 512);
        juce::MidiBuffer midi;

        const auto run = [&] (juce::AudioBuffer<float>& buffer)
        {
            midi.clear();
            processor->processBlock (buffer, midi);
        };

        processor->getKeyboardState().noteOn (1, 60, 0.8f);
        run (c.pressInEmptyBlock ? empty : block);
        juce::Thread::sleep (5);
        processor->getKeyboardState().noteOff (1, 60, 0.0f);
        run (empty);

        float first = 0.0f, last = 0.0f;
        for (int i = 0; i < 200; ++i)
        {
            run (block);
            const float level = block.getMagnitude (0, 0, 512);
            if (i < 4)
                first = juce::jmax (first, level);
            last = level;
        }

        if (c.pressInEmptyBlock)
            EXPECT_GT (first, 0.01f);
        EXPECT_LT (last, 1.0e-5f);

        for (int i = 0; i < processor->synth.getNumVoices(); ++i)
            EXPECT_FALSE (processor->synth.getVoice (i)->isVoiceActive());
    }
}

// The host's notes in a block of no samples still light and darken the on-screen keys, while a key
// played on the on-screen keyboard meanwhile waits for the next block with samples, and a release of
// it after the empty block comes after its note there.
TEST (BlockProcessing, HostNotesInZeroLengthBlocksReachTheOnScreenKeys)
{
    struct Case
    {
        const char* name;
        juce::MidiMessage hostMessage; // in the empty block, after a note-on of key 60 in a block before
        bool key60Lit, key62Lit, onScreenKeyLit;
        bool releaseOnScreenKey; // between the empty block and the next
    };

    // All notes off darkens the key held on screen too, as in any block; its note still plays.
    for (const auto& c :
         { Case{ "note-off", juce::MidiMessage::noteOff (1, 60), false, false, true, false },
           Case{ "note-on of velocity 0", juce::MidiMessage (0x90, 60, 0), false, false, true, false },
           Case{ "all notes off", juce::MidiMessage::allNotesOff (1), false, false, false, false },
           Case{ "note-on of another key", juce::MidiMessage::noteOn (1, 62, 0.8f), true, true, true, false },
           Case{ "note-off, the on-screen key released after", juce::MidiMessage::noteOff (1, 60), false, false, true,
                 true } })
    {
        SCOPED_TRACE (c.name);
        auto processor = makeDrySynth();
        processor->prepareToPlay (48000.0, 512);
        auto& keys = processor->getKeyboardState();
        juce::AudioBuffer<float> empty (2, 0), block (2, 512);
        juce::MidiBuffer midi;

        const auto voicePlays = [&] (int note)
        {
            for (int i = 0; i < processor->synth.getNumVoices(); ++i)
                if (auto* voice = processor->synth.getVoice (i);
                    voice->isVoiceActive() && voice->getCurrentlyPlayingNote() == note)
                    return true;
            return false;
        };

        midi.addEvent (juce::MidiMessage::noteOn (1, 60, 0.8f), 0);
        processor->processBlock (block, midi);
        ASSERT_TRUE (keys.isNoteOn (1, 60));

        keys.noteOn (1, 64, 0.8f);
        midi.clear();
        midi.addEvent (c.hostMessage, 0);
        {
            ScopedAllocationCounter counter;
            processor->processBlock (empty, midi);
            EXPECT_EQ (counter.count(), 0);
        }
        EXPECT_EQ (keys.isNoteOn (1, 60), c.key60Lit);
        EXPECT_EQ (keys.isNoteOn (1, 62), c.key62Lit);
        EXPECT_EQ (keys.isNoteOn (1, 64), c.onScreenKeyLit);

        if (c.releaseOnScreenKey)
            keys.noteOff (1, 64, 0.0f);

        midi.clear();
        processor->processBlock (block, midi);
        if (! c.releaseOnScreenKey)
            EXPECT_TRUE (voicePlays (64)) << "the on-screen key starts its note";

        // Long enough for a release: a key held sounds on, a key released leaves no note hanging.
        for (int i = 0; i < 200; ++i)
        {
            midi.clear();
            processor->processBlock (block, midi);
        }
        EXPECT_EQ (voicePlays (64), ! c.releaseOnScreenKey);
    }
}

} // namespace blockProcessingTests
