#include "OneShotTestFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

namespace arpeggiatorTests
{

using namespace quelma::test;

namespace
{
struct ArpEvent
{
    juce::int64 time;
    bool on;
    int note;
    int channel;
    int velocity;
};

// Runs processArpeggiator block by block, as processBlock would, and records what it leaves in the buffer.
class ArpDriver
{
public:
    ArpDriver (double sampleRate = 48000.0, double bpm = 120.0, int blockSize = 512) : blockSize (blockSize)
    {
        processor.prepareToPlay (sampleRate, blockSize);
        processor.hostBpm.store (bpm);
        setParameter (processor, "ARP_ON", 1.0f);
    }

    void set (const char* id, float value) { setParameter (processor, id, value); }

    // Adds input for the next block at a position within it.
    void add (const juce::MidiMessage& message, int position = 0) { input.addEvent (message, position); }

    void hold (std::initializer_list<int> notes, int position = 0)
    {
        for (int note : notes)
            add (juce::MidiMessage::noteOn (1, note, 0.8f), position);
    }

    void release (std::initializer_list<int> notes, int position = 0)
    {
        for (int note : notes)
            add (juce::MidiMessage::noteOff (1, note), position);
    }

    void run (int numBlocks)
    {
        for (int b = 0; b < numBlocks; ++b)
        {
            juce::MidiBuffer midi;
            midi.swapWith (input);
            expectWithinBlock (midi, blockSize);
            processor.processArpeggiator (midi, blockSize);

            for (const auto metadata : midi)
            {
                const auto message = metadata.getMessage();
                const auto time = now + metadata.samplePosition;
                if (message.isNoteOnOrOff())
                    notes.push_back ({ time, message.isNoteOn(), message.getNoteNumber(), message.getChannel(),
                                       message.getVelocity() });
                else
                    others.push_back ({ time, message });
            }

            now += blockSize;
        }
    }

    // Runs until at least count note-ons were generated.
    void runSteps (int count)
    {
        while (noteOns().size() < (size_t) count)
            run (1);
    }

    std::vector<int> noteOns (size_t limit = std::numeric_limits<size_t>::max()) const
    {
        std::vector<int> result;
        for (const auto& e : notes)
            if (e.on && result.size() < limit)
                result.push_back (e.note);
        return result;
    }

    std::vector<juce::int64> noteOnTimes() const
    {
        std::vector<juce::int64> result;
        for (const auto& e : notes)
            if (e.on)
                result.push_back (e.time);
        return result;
    }

    QUELMAAudioProcessor processor;
    const int blockSize;
    juce::int64 now = 0;
    juce::MidiBuffer input;
    std::vector<ArpEvent> notes;
    std::vector<std::pair<juce::int64, juce::MidiMessage>> others;
};

// A host's transport with an adjustable tempo (none when empty).
struct TestPlayHead final : public juce::AudioPlayHead
{
    std::optional<double> bpm;

    juce::Optional<PositionInfo> getPosition() const override
    {
        PositionInfo info;
        if (bpm.has_value())
            info.setBpm (*bpm);
        return info;
    }
};

// A dry synth arpeggiating at a division, on a host transport whose tempo a test may change.
struct ArpeggioOnTransport
{
    ArpeggioOnTransport (std::optional<double> bpm, int division, double sampleRate)
    {
        playHead.bpm = bpm;
        processor->setPlayHead (&playHead);
        setParameter (*processor, "ARP_ON", 1.0f);
        setParameter (*processor, "ARP_RATE", (float) division);
        processor->prepareToPlay (sampleRate, 512);
    }

    ~ArpeggioOnTransport() { processor->setPlayHead (nullptr); }

    TestPlayHead playHead;
    std::unique_ptr<QUELMAAudioProcessor> processor = makeDrySynth();
};
} // namespace

TEST (Arpeggiator, PlaysEachModeInItsOrderOverOneToThreeOctaves)
{
    struct Case
    {
        const char* name;
        int mode, octaves;
        std::initializer_list<int> held;
        std::vector<int> expected;
    };

    const Case cases[]{
        { "Up", 0, 1, { 67, 60, 64 }, { 60, 64, 67, 60, 64, 67, 60 } },
        { "Down", 1, 1, { 60, 64, 67 }, { 67, 64, 60, 67, 64, 60, 67 } },
        { "Up/Down", 2, 1, { 60, 64, 67 }, { 60, 64, 67, 64, 60, 64, 67, 64, 60 } },
        { "Up/Down, two notes", 2, 1, { 60, 64 }, { 60, 64, 60, 64, 60 } },
        { "Up/Down, one note", 2, 1, { 60 }, { 60, 60, 60 } },
        { "Up, two octaves", 0, 2, { 60, 74 }, { 60, 74, 72, 86, 60, 74 } },
        { "Down, two octaves", 1, 2, { 60, 74 }, { 86, 72, 74, 60, 86 } },
        { "Up/Down, two octaves", 2, 2, { 60, 64 }, { 60, 64, 72, 76, 72, 64, 60, 64 } },
        { "Up, three octaves", 0, 3, { 48, 50 }, { 48, 50, 60, 62, 72, 74, 48 } },
        { "Down, three octaves", 1, 3, { 48 }, { 72, 60, 48, 72 } },
        { "Up/Down, three octaves", 2, 3, { 48 }, { 48, 60, 72, 60, 48, 60 } },
        { "Up, three octaves near the top", 0, 3, { 100 }, { 100, 112, 124, 100 } },
        { "Up, octaves above 127 dropped", 0, 3, { 120 }, { 120, 120, 120 } },
        { "Up, partly dropped", 0, 2, { 60, 120 }, { 60, 120, 72, 60 } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        ArpDriver arp;
        arp.set ("ARP_MODE", (float) c.mode);
        arp.set ("ARP_OCT", (float) c.octaves);
        arp.set ("ARP_RATE", 4.0f);
        arp.hold (c.held);
        arp.runSteps ((int) c.expected.size());
        EXPECT_EQ (arp.noteOns (c.expected.size()), c.expected);
    }
}

TEST (Arpeggiator, RandomModePlaysOnlyPatternNotesAndDiffersBetweenInstances)
{
    std::vector<int> sequences[2];

    for (auto& sequence : sequences)
    {
        ArpDriver arp;
        arp.set ("ARP_MODE", 3.0f);
        arp.set ("ARP_OCT", 2.0f);
        arp.set ("ARP_RATE", 4.0f);
        arp.hold ({ 60, 64, 67 });
        arp.runSteps (300);
        sequence = arp.noteOns (300);

        const std::set<int> played (sequence.begin(), sequence.end());
        EXPECT_EQ (played, (std::set<int>{ 60, 64, 67, 72, 76, 79 }));
    }

    EXPECT_NE (sequences[0], sequences[1]);
}

TEST (Arpeggiator, GeneratesChannelOneNotesEachEndedAtTheNextStep)
{
    ArpDriver arp;
    arp.set ("ARP_RATE", 4.0f);
    // The player's channel and velocity play no part.
    arp.add (juce::MidiMessage::noteOn (5, 60, (juce::uint8) 20), 17);
    arp.add (juce::MidiMessage::noteOn (12, 64, (juce::uint8) 127), 300);
    arp.add (juce::MidiMessage::noteOn (12, 67, (juce::uint8) 1), 511);
    arp.run (60);

    ASSERT_GE (arp.notes.size(), 8u);
    EXPECT_TRUE (arp.others.empty());

    // The first step is due at the first of the player's notes.
    EXPECT_EQ (arp.notes[0].time, 17);
    EXPECT_TRUE (arp.notes[0].on);

    for (size_t i = 0; i < arp.notes.size(); ++i)
    {
        const auto& e = arp.notes[i];
        EXPECT_EQ (e.channel, 1);
        EXPECT_EQ (e.velocity, e.on ? 100 : 0);

        // Every later note-on follows, at the same sample, the note-off of the note before it.
        if (i > 0 && e.on)
        {
            const auto& previous = arp.notes[i - 1];
            EXPECT_FALSE (previous.on);
            EXPECT_EQ (previous.time, e.time);
            EXPECT_EQ (previous.note, arp.notes[i - 2].note);
        }
    }

    // 120 BPM, 48 kHz, "1/16": 6000 samples a step; the second step falls in the 12th block at 385.
    EXPECT_EQ (arp.noteOnTimes()[1], 6017);
    EXPECT_EQ (6017 - 11 * 512, 385);
}

TEST (Arpeggiator, StepsStaySampleAccurateOverALongRun)
{
    struct Case
    {
        double sampleRate, bpm;
        int rate, blockSize;
    };

    const Case cases[]{
        { 48000.0, 120.0, 4, 512 },  { 44100.0, 120.0, 4, 512 },   { 44100.0, 133.0, 3, 256 },
        { 96000.0, 87.5, 2, 1024 },  { 88200.0, 123.456, 4, 441 }, { 22050.0, 400.0, 4, 64 },
        { 192000.0, 20.0, 0, 4096 }, { 44100.0, 97.0, 1, 1 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.sampleRate) + " Hz, " + juce::String (c.bpm) + " BPM, rate " +
                      juce::String (c.rate) + ", block " + juce::String (c.blockSize));

        ArpDriver arp (c.sampleRate, c.bpm, c.blockSize);
        arp.set ("ARP_RATE", (float) c.rate);
        arp.hold ({ 60, 64 });

        // Ten minutes, or a minute for the one-sample blocks.
        const double seconds = c.blockSize == 1 ? 60.0 : 600.0;
        arp.run ((int) (seconds * c.sampleRate / c.blockSize));

        const double stepLength = c.sampleRate * 60.0 / c.bpm * noteDivisionBeats (c.rate);
        const auto times = arp.noteOnTimes();
        ASSERT_GT (times.size(), 10u);
        EXPECT_NEAR ((double) times.size(), std::ceil (arp.now / stepLength), 1.0);

        // A step falls on the first whole sample at or after its exact time: no drift, ever.
        int late = 0;
        for (size_t k = 0; k < times.size(); ++k)
        {
            const double offset = (double) times[k] - (double) k * stepLength;
            if (offset < -1.0e-6 || offset >= 1.0)
                ++late;
        }
        EXPECT_EQ (late, 0);
    }
}

TEST (Arpeggiator, AFractionalStepAlternatesItsWholeSampleDistances)
{
    // 44.1 kHz, 120 BPM, "1/16": 5512.5 samples.
    ArpDriver arp (44100.0, 120.0, 512);
    arp.set ("ARP_RATE", 4.0f);
    arp.hold ({ 60 });
    arp.runSteps (101);

    const auto times = arp.noteOnTimes();
    for (size_t k = 1; k <= 100; ++k)
        EXPECT_EQ (times[k] - times[k - 1], k % 2 == 1 ? 5513 : 5512) << "step " << k;
}

TEST (Arpeggiator, StepLengthFollowsTheHostTempoThroughProcessBlock)
{
    struct Case
    {
        std::optional<double> hostTempo;
        double sampleRate;
        int rate;
        double expectedStep;
    };

    const Case cases[]{
        { 120.0, 48000.0, 4, 6000.0 },
        { 60.0, 48000.0, 2, 48000.0 },
        { 140.0, 44100.0, 3, 44100.0 * 60.0 / 140.0 * 0.5 },
        { 10.0, 48000.0, 4, 36000.0 },  // limited to 20 BPM
        { 1000.0, 48000.0, 4, 1800.0 }, // limited to 400 BPM
        { std::nullopt, 96000.0, 4, 12000.0 },
        { std::numeric_limits<double>::quiet_NaN(), 48000.0, 4, 6000.0 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.hostTempo.value_or (-1.0)) + " BPM at " + juce::String (c.sampleRate));
        ArpeggioOnTransport arpeggio (c.hostTempo, c.rate, c.sampleRate);
        auto& processor = arpeggio.processor;

        std::vector<juce::int64> times;
        juce::AudioBuffer<float> buffer (2, 512);
        for (juce::int64 start = 0; times.size() < 6; start += 512)
        {
            juce::MidiBuffer midi;
            if (start == 0)
                midi.addEvent (juce::MidiMessage::noteOn (1, 60, 0.8f), 100);
            processor->processBlock (buffer, midi);

            // The stages after the arpeggiator read the buffer as it left it.
            for (const auto metadata : midi)
                if (metadata.getMessage().isNoteOn())
                    times.push_back (start + metadata.samplePosition);
        }

        for (size_t k = 0; k < times.size(); ++k)
            EXPECT_EQ (times[k], 100 + (juce::int64) std::ceil (k * c.expectedStep - 1.0e-9)) << "step " << k;
    }
}

// The step under way when the tempo, the sample rate or the arpeggiator's rate changes keeps the
// share of it still to run; the steps after it take the new length.
TEST (Arpeggiator, AStepUnderWayKeepsItsShareWhenTheTempoSampleRateOrRateChanges)
{
    struct Case
    {
        const char* name;
        double rate, bpm;
        int division;
        juce::int64 changeAt; // a block start, in samples at the first rate
        double newRate, newBpm;
        std::vector<double> expectedSeconds; // of the first note-ons
        int newDivision = -1;                // the same when -1
    };

    const Case cases[]{
        // 1/16 steps of 6000 samples; halving the tempo with 3440 of them left leaves 6880, not 3440.
        { "120 to 60 BPM",
          48000.0,
          120.0,
          4,
          2560,
          48000.0,
          60.0,
          { 0.0, 9440.0 / 48000, 21440.0 / 48000, 33440.0 / 48000 } },
        // 1/8 steps of 1.5 s at 20 BPM; at 400 BPM the third of a step left becomes 0.025 s, then 75 ms steps.
        { "20 to 400 BPM",
          48000.0,
          20.0,
          3,
          96256,
          48000.0,
          400.0,
          { 0.0, 1.5, std::ceil (96256 + 47744 * 0.05) / 48000, std::ceil (96256 + 47744 * 0.05 + 3600) / 48000 } },
        // 1/4 steps of half a second, re-prepared from 192 kHz to 48 kHz in the middle of one.
        { "192 to 48 kHz", 192000.0, 120.0, 2, 48128, 48000.0, 120.0, { 0.0, 0.5, 1.0, 1.5 } },
        // A whole note of 4 s at 60 BPM, switched to 1/16 after 24064 samples: the 167936 left become
        // 10496, then steps of 12000 (not a wait until 4 s).
        { "1/1 to 1/16 at 60 BPM",
          48000.0,
          60.0,
          0,
          24064,
          48000.0,
          60.0,
          { 0.0, 34560.0 / 48000, 46560.0 / 48000, 58560.0 / 48000 },
          4 },
        // At 120 BPM the 71936 samples left of a 2 s step become 4496, then steps of 6000.
        { "1/1 to 1/16 at 120 BPM",
          48000.0,
          120.0,
          0,
          24064,
          48000.0,
          120.0,
          { 0.0, 28560.0 / 48000, 34560.0 / 48000, 40560.0 / 48000 },
          4 },
        // Slower: from 1/16 to 1/1 with 4464 of 6000 samples left, the rest stretches to 71424 of 96000.
        { "1/16 to 1/1 at 120 BPM",
          48000.0,
          120.0,
          4,
          1536,
          48000.0,
          120.0,
          { 0.0, 72960.0 / 48000, 168960.0 / 48000 },
          0 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        ArpeggioOnTransport arpeggio (c.bpm, c.division, c.rate);
        auto& processor = arpeggio.processor;

        std::vector<double> times;
        juce::AudioBuffer<float> buffer (2, 512);
        double rate = c.rate, segmentStart = 0.0; // seconds at the first sample counted at this rate
        juce::int64 start = 0;                    // samples since then

        while (times.size() < c.expectedSeconds.size() && segmentStart + (double) start / rate < 4.0)
        {
            if (rate == c.rate && start == c.changeAt)
            {
                segmentStart += (double) start / rate;
                start = 0;
                rate = c.newRate;
                arpeggio.playHead.bpm = c.newBpm;
                if (c.newDivision >= 0)
                    setParameter (*processor, "ARP_RATE", (float) c.newDivision);
                if (c.newRate != c.rate)
                    processor->prepareToPlay (c.newRate, 512);
            }

            juce::MidiBuffer midi;
            if (segmentStart == 0.0 && start == 0)
                midi.addEvent (juce::MidiMessage::noteOn (1, 60, 0.8f), 0);
            processor->processBlock (buffer, midi);

            for (const auto metadata : midi)
                if (metadata.getMessage().isNoteOn())
                    times.push_back (segmentStart + (double) (start + metadata.samplePosition) / rate);

            start += 512;
        }

        ASSERT_EQ (times.size(), c.expectedSeconds.size());
        for (size_t k = 0; k < times.size(); ++k)
            EXPECT_NEAR (times[k], c.expectedSeconds[k], 1.0e-9) << "step " << k;
    }
}

TEST (Arpeggiator, ReleasingEveryKeyEndsTheNoteAtTheReleaseAndKeepsThePatternPosition)
{
    ArpDriver arp;
    arp.set ("ARP_RATE", 4.0f);
    arp.hold ({ 60, 64 });
    arp.run (20); // steps at 0 and 6000: 60, 64
    arp.release ({ 60 }, 100);
    arp.release ({ 64 }, 300);
    arp.run (1);

    ASSERT_EQ (arp.notes.size(), 4u);
    EXPECT_FALSE (arp.notes[3].on);
    EXPECT_EQ (arp.notes[3].note, 64);
    EXPECT_EQ (arp.notes[3].time, 20 * 512 + 300);

    arp.run (40);
    EXPECT_EQ (arp.notes.size(), 4u);
    EXPECT_EQ (arp.processor.getArpeggiator().getCurrentNote(), -1);

    // The next chord starts at its own sample and continues where the last one stopped: third step of "Up".
    arp.hold ({ 60, 64, 67 }, 200);
    arp.run (1);
    ASSERT_EQ (arp.notes.size(), 5u);
    EXPECT_EQ (arp.notes[4].note, 67);
    EXPECT_EQ (arp.notes[4].time, 61 * 512 + 200);

    // Keys released and pressed again within one block: the arpeggio stops and starts again there.
    arp.release ({ 60, 64, 67 }, 100);
    arp.hold ({ 62 }, 400);
    arp.run (1);
    ASSERT_EQ (arp.notes.size(), 7u);
    EXPECT_FALSE (arp.notes[5].on);
    EXPECT_EQ (arp.notes[5].time, 62 * 512 + 100);
    EXPECT_TRUE (arp.notes[6].on);
    EXPECT_EQ (arp.notes[6].note, 62);
    EXPECT_EQ (arp.notes[6].time, 62 * 512 + 400);
}

TEST (Arpeggiator, OtherMessagesPassAtTheirOwnPositions)
{
    ArpDriver arp;
    arp.hold ({ 60 });
    arp.add (juce::MidiMessage::controllerEvent (3, 74, 90), 0);
    arp.add (juce::MidiMessage::pitchWheel (1, 9000), 100);
    arp.add (juce::MidiMessage::controllerEvent (16, 1, 5), 511);
    arp.run (1);

    ASSERT_EQ (arp.others.size(), 3u);
    EXPECT_EQ (arp.others[0].first, 0);
    EXPECT_TRUE (arp.others[0].second.isControllerOfType (74));
    EXPECT_EQ (arp.others[1].first, 100);
    EXPECT_EQ (arp.others[1].second.getPitchWheelValue(), 9000);
    EXPECT_EQ (arp.others[2].first, 511);
    EXPECT_EQ (arp.others[2].second.getChannel(), 16);

    // A generated note at the same sample as a controller comes after it: 6000-sample steps in
    // 500-sample blocks, so the second step is due at the start of the 13th block.
    ArpDriver stepping (48000.0, 120.0, 500);
    stepping.set ("ARP_RATE", 4.0f);
    stepping.hold ({ 60 });
    stepping.run (12);
    ASSERT_EQ (stepping.noteOns().size(), 1u);

    juce::MidiBuffer midi;
    midi.addEvent (juce::MidiMessage::controllerEvent (1, 7, 1), 0);
    midi.addEvent (juce::MidiMessage::noteOn (1, 62, 0.5f), 0);
    stepping.processor.processArpeggiator (midi, 500);
    ASSERT_EQ (midi.getNumEvents(), 3);
    auto it = midi.cbegin();
    EXPECT_TRUE ((*it).getMessage().isController());
    EXPECT_TRUE ((*++it).getMessage().isNoteOff());
    EXPECT_TRUE ((*++it).getMessage().isNoteOn());
}

TEST (Arpeggiator, AHostPanicEndsTheArpeggio)
{
    for (const int controller : { 123, 120 })
    {
        SCOPED_TRACE (controller);
        ArpDriver arp;
        arp.set ("ARP_RATE", 4.0f);
        arp.hold ({ 60, 64 });
        arp.run (20);
        ASSERT_EQ (arp.noteOns().size(), 2u);

        arp.add (juce::MidiMessage::controllerEvent (9, controller, 0), 50);
        arp.run (60);

        // The sounding note ends at the panic, the panic itself passes on, and nothing more plays
        // although no note-off ever came.
        ASSERT_EQ (arp.notes.size(), 4u);
        EXPECT_FALSE (arp.notes[3].on);
        EXPECT_EQ (arp.notes[3].time, 20 * 512 + 50);
        ASSERT_EQ (arp.others.size(), 1u);
        EXPECT_EQ (arp.others[0].first, 20 * 512 + 50);
        EXPECT_TRUE (arp.processor.getArpeggiator().getHeldNotes().empty());
    }
}

TEST (Arpeggiator, WhenOffItLeavesThePlayersMidiAloneAndEndsItsOwnNote)
{
    ArpDriver arp;
    arp.set ("ARP_ON", 0.0f);

    juce::MidiBuffer midi;
    midi.addEvent (juce::MidiMessage::noteOn (2, 60, 0.5f), 10);
    midi.addEvent (juce::MidiMessage::noteOff (2, 60), 20);
    const auto before = midi;
    arp.processor.processArpeggiator (midi, 512);
    EXPECT_EQ (midi.getNumEvents(), 2);
    EXPECT_TRUE (std::equal (before.data.begin(), before.data.end(), midi.data.begin(), midi.data.end()));

    // An arpeggio switched off mid-note.
    arp.set ("ARP_ON", 1.0f);
    midi.clear();
    midi.addEvent (juce::MidiMessage::noteOn (1, 72, 0.5f), 0);
    arp.processor.processArpeggiator (midi, 512);
    ASSERT_EQ (arp.processor.getArpeggiator().getCurrentNote(), 72);
    ASSERT_EQ (arp.processor.getArpeggiator().getStepIndex(), 1);

    arp.set ("ARP_ON", 0.0f);
    midi.clear();
    arp.processor.processArpeggiator (midi, 512);
    ASSERT_EQ (midi.getNumEvents(), 1);
    const auto off = (*midi.cbegin()).getMessage();
    EXPECT_TRUE (off.isNoteOff());
    EXPECT_EQ (off.getNoteNumber(), 72);
    EXPECT_EQ ((*midi.cbegin()).samplePosition, 0);
    EXPECT_EQ (arp.processor.getArpeggiator().getCurrentNote(), -1);
    EXPECT_EQ (arp.processor.getArpeggiator().getStepIndex(), 0);
    EXPECT_TRUE (arp.processor.getArpeggiator().getHeldNotes().empty());
}

TEST (MidiStages, AllocateNothingWithTheArpeggiatorMonoPathAndControllerMapActive)
{
    for (const bool mono : { true, false })
    {
        SCOPED_TRACE (mono ? "mono" : "poly");
        auto processor = makeDrySynth();
        TestPlayHead playHead;
        playHead.bpm = 400.0;
        processor->setPlayHead (&playHead);

        for (const auto& [id, value] : { std::pair<const char*, float>{ "MONO_MODE", mono ? 1.0f : 0.0f },
                                         { "ARP_ON", 1.0f },
                                         { "ARP_OCT", 3.0f },
                                         { "ARP_RATE", 4.0f },
                                         { "ARP_MODE", 3.0f },
                                         { "MIDI_CC_DRIVE", 1.0f },
                                         { "MIDI_LEARN", 1.0f },
                                         // Long tails: in poly mode every voice is busy and notes are stolen.
                                         { "A_RELEASE", 2.0f } })
            setParameter (*processor, id, value);

        long long allocations = 0;
        RenderOptions options;
        options.sampleRate = 44100.0;
        options.aroundProcessBlock = countAllocationsInto (allocations);
        options.beforeBlock = [&] (juce::int64 start, juce::MidiBuffer& midi)
        {
            const int block = (int) (start / options.blockSize);
            midi.addEvent (juce::MidiMessage::controllerEvent (1 + block % 16, 74, block % 128), block % 512);
            midi.addEvent (juce::MidiMessage::controllerEvent (1, 1, (block * 7) % 128), 3);

            // A long system-exclusive message on the way costs no allocation either.
            const juce::uint8 sysex[]{ 0xf0, 0x7d, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 0xf7 };
            midi.addEvent (sysex, (int) sizeof (sysex), 9);

            if (block % 50 == 25)
            {
                midi.addEvent (juce::MidiMessage::allNotesOff (1), 20);
                setParameter (*processor, "MIDI_LEARN", 1.0f);
            }
        };

        std::vector<NoteEvent> notes;
        for (int i = 0; i < 40; ++i)
        {
            notes.push_back ({ i * 0.1, 40 + (i * 7) % 48, 0.9f });
            notes.push_back ({ i * 0.1 + 0.35, 40 + (i * 7) % 48, 0.0f });
        }

        // Long enough for the last note-off (4.25 s), short of the next learning at block 375.
        const auto out = render (*processor, notes, 4.3, options);
        EXPECT_EQ (allocations, 0);
        EXPECT_TRUE (allFinite (out));
        EXPECT_GT (processor->getArpeggiator().getStepIndex(), 50);
        EXPECT_EQ (processor->engineParameters.midiCcAssignment[0].integer(), 1); // learnt again at block 325
        processor->setPlayHead (nullptr);
    }
}

TEST (MidiStages, ReadALongSystemExclusiveMessageWithoutAllocating)
{
    auto processor = makeDrySynth();
    setParameter (*processor, "ARP_ON", 1.0f);
    setParameter (*processor, "MIDI_LEARN", 1.0f);
    processor->prepareToPlay (48000.0, 512);

    juce::MidiBuffer midi;
    midi.ensureSize (1024);
    const juce::uint8 sysex[]{ 0xf0, 0x7d, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 0xf7 };
    midi.addEvent (sysex, (int) sizeof (sysex), 0);
    midi.addEvent (juce::MidiMessage::noteOn (1, 60, 0.5f), 1);
    midi.addEvent (juce::MidiMessage::controllerEvent (1, 7, 100), 2);
    juce::AudioBuffer<float> buffer (2, 512);

    ScopedAllocationCounter counter;
    processor->processMidiLearnAndCcMap (midi);
    processor->processArpeggiator (midi, 512);
    for (const auto metadata : midi)
        processor->getMonoPath().handleMonoEvent (metadata);
    processor->getMonoPath().renderMonoSynth (buffer, 0, 512);
    EXPECT_EQ (counter.count(), 0);

    // The system-exclusive message travels on untouched.
    EXPECT_EQ ((*midi.cbegin()).numBytes, (int) sizeof (sysex));
}

// A host may pack thousands of events into one block (a controller drawn at every sample, a MIDI file
// dropped in). Up to the prepared number nothing is lost and nothing allocated; past it the excess is
// dropped, but never a note-off, so the held notes still end.
TEST (MidiStages, ADenseBlockAllocatesNothingAndKeepsItsNoteOffs)
{
    struct Case
    {
        int events;
        bool arpeggiator, sysex;
    };

    const Case cases[]{ { 4096, true, false }, { 4096, false, true }, { 9000, true, true }, { 9000, false, true } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.events) + " events" + (c.arpeggiator ? ", arpeggiator" : "") +
                      (c.sysex ? ", SysEx" : ""));
        auto processor = makeDrySynth();
        setParameter (*processor, "ARP_ON", c.arpeggiator ? 1.0f : 0.0f);
        processor->prepareToPlay (48000.0, 512);
        juce::AudioBuffer<float> buffer (2, 512);

        juce::MidiBuffer midi;
        midi.addEvent (juce::MidiMessage::noteOn (1, 60, 0.8f), 0);
        midi.addEvent (juce::MidiMessage::noteOn (2, 64, 0.8f), 0);
        processor->processBlock (buffer, midi);

        midi.clear();
        const juce::uint8 sysex[]{ 0xf0, 0x7d, 1, 2, 3, 4, 5, 6, 7, 8, 0xf7 };
        if (c.sysex)
            midi.addEvent (sysex, (int) sizeof (sysex), 0);
        for (int i = (int) midi.getNumEvents(); i < c.events - 2; ++i)
            midi.addEvent (juce::MidiMessage::controllerEvent (1 + i % 16, 1, i % 128), i * 511 / c.events);
        midi.addEvent (juce::MidiMessage::noteOff (1, 60), 511);
        midi.addEvent (juce::MidiMessage::noteOff (2, 64), 511);
        ASSERT_EQ (midi.getNumEvents(), c.events);

        {
            ScopedAllocationCounter counter;
            processor->processBlock (buffer, midi);
            EXPECT_EQ (counter.count(), 0);
        }

        float last = 1.0f;
        for (int i = 0; i < 200; ++i)
        {
            midi.clear();
            processor->processBlock (buffer, midi);
            last = buffer.getMagnitude (0, 0, 512);
        }

        EXPECT_LT (last, 1.0e-5f);
        EXPECT_TRUE (processor->getArpeggiator().getHeldNotes().empty());
        for (int i = 0; i < processor->synth.getNumVoices(); ++i)
            EXPECT_FALSE (processor->synth.getVoice (i)->isVoiceActive());
    }
}

TEST (Arpeggiator, SwitchingItOnOrOffSilencesAtOnceAndLeavesNoNoteBehind)
{
    for (const bool mono : { false, true })
    {
        SCOPED_TRACE (mono ? "mono" : "poly");
        auto processor = makeDrySynth();
        setParameter (*processor, "MONO_MODE", mono ? 1.0f : 0.0f);
        setParameter (*processor, "A_RELEASE", 2.0f);
        setParameter (*processor, "ARP_RATE", 3.0f);

        const int onBlock = 50, offBlock = 150;
        const auto activeVoices = [&]
        {
            int active = processor->getMonoPath().getVoice().isMonoActive() ? 1 : 0;
            for (int i = 0; i < processor->synth.getNumVoices(); ++i)
                active += processor->synth.getVoice (i)->isVoiceActive() ? 1 : 0;
            return active;
        };

        int activeAfterOn = -1, activeAfterOff = -1;
        RenderOptions options;
        options.beforeBlock = [&] (juce::int64 start, juce::MidiBuffer&)
        {
            const auto block = start / options.blockSize;
            if (block == onBlock)
                setParameter (*processor, "ARP_ON", 1.0f);
            if (block == onBlock + 1)
                activeAfterOn = activeVoices();
            if (block == offBlock)
                setParameter (*processor, "ARP_ON", 0.0f);
            if (block == offBlock + 1)
                activeAfterOff = activeVoices();
        };

        const double blockSeconds = options.blockSize / options.sampleRate;
        // A chord held before the switch, a key pressed while the arpeggiator runs and held past
        // the switch back, and a key after it.
        const auto out = render (
            *processor,
            { { 0.0, 60, 0.8f }, { 0.0, 64, 0.8f }, { 80 * blockSeconds, 72, 0.8f }, { 200 * blockSeconds, 48, 0.8f } },
            250 * blockSeconds, options);

        const auto silentBetween = [&] (int fromBlock, int toBlock)
        { return peak (out, 0, fromBlock * options.blockSize, (toBlock - fromBlock) * options.blockSize) == 0.0f; };

        EXPECT_TRUE (silentBetween (onBlock, 80));   // the chord stops at once and is not arpeggiated
        EXPECT_TRUE (silentBetween (offBlock, 200)); // the arpeggio ends at once; the held key does not sound
        EXPECT_EQ (activeAfterOn, 0);
        EXPECT_EQ (activeAfterOff, 0);
        EXPECT_EQ (processor->getArpeggiator().getCurrentNote(), -1);
        EXPECT_TRUE (processor->getArpeggiator().getHeldNotes().empty());
        EXPECT_EQ (activeVoices(), 1); // the key after the switch plays normally
        EXPECT_TRUE (allFinite (out));
    }
}

// The sampler's notes are orphaned by a switch as the synthesiser's are: a key held into it no
// longer reaches them with its release, and the arpeggiator forgets the note it played.
TEST (Arpeggiator, SwitchingItLeavesNoSampleNoteSounding)
{
    struct Case
    {
        const char* name;
        float engineMode;
        const char* sustainingSwitch; // what keeps a sample voice sounding until its key goes up
        bool switchOn;                // on while the key is held, else off while it is held
    };

    const Case cases[]{
        { "SAMPLE, loop, switched on", 1.0f, "SAMPLE_LOOP", true },
        { "SAMPLE, gate, switched on", 1.0f, "SAMPLE_GATE", true },
        { "HYBRID, loop, switched on", 2.0f, "SAMPLE_LOOP", true },
        { "HYBRID, gate, switched on", 2.0f, "SAMPLE_GATE", true },
        { "SAMPLE, loop, switched off", 1.0f, "SAMPLE_LOOP", false },
        { "SAMPLE, gate, switched off", 1.0f, "SAMPLE_GATE", false },
        { "HYBRID, loop, switched off", 2.0f, "SAMPLE_LOOP", false },
        { "HYBRID, gate, switched off", 2.0f, "SAMPLE_GATE", false },
    };

    TemporaryFolder folder;
    constexpr double rate = 48000.0;

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        auto processor = makeDrySampler();
        // A sample three seconds long, so that a gated voice left alone would still sound after the key.
        loadSample (*processor, folder, sineWave (2, (int) (3 * rate), 220.0, rate, 0.5f), rate);
        setParameter (*processor, "ENGINE_MODE", c.engineMode);
        setParameter (*processor, c.sustainingSwitch, 1.0f);
        setParameter (*processor, "ARP_OCT", 2.0f);
        setParameter (*processor, "ARP_ON", c.switchOn ? 0.0f : 1.0f);

        // Switched on: key held 0.1 s to 1.0 s, the switch at 0.5 s. Switched off: key held from 0 to
        // 1.5 s, the switch at 1.0 s. Then a new key at 2.5 s.
        const double keyDown = c.switchOn ? 0.1 : 0.0, keyUp = c.switchOn ? 1.0 : 1.5;
        const double switchAt = c.switchOn ? 0.5 : 1.0;
        RenderOptions options;
        options.sampleRate = rate;
        options.beforeBlock = [&] (juce::int64 start, juce::MidiBuffer&)
        {
            if (start <= (juce::int64) (switchAt * rate) && (juce::int64) (switchAt * rate) < start + options.blockSize)
                setParameter (*processor, "ARP_ON", c.switchOn ? 1.0f : 0.0f);
        };

        const auto out =
            render (*processor, { { keyDown, 60, 0.8f }, { keyUp, 60, 0.0f }, { 2.5, 48, 0.8f } }, 3.0, options);

        const auto at = [] (double seconds) { return (int) (seconds * rate); };
        EXPECT_GT (rms (out, 0, at (switchAt - 0.2), at (0.1)), 0.05f); // it sounded before the switch
        EXPECT_EQ (peak (out, 0, at (keyUp + 0.5), at (2.5 - keyUp - 0.5)), 0.0f)
            << "a note sounds after its key went up";
        EXPECT_GT (rms (out, 0, at (2.6), at (0.2)), 0.05f); // and the instrument plays on
    }
}

// At the switch the sampler gets the key-ups it would otherwise never hear, and only those: a voice
// whose key the arpeggiator takes over, or whose note the arpeggiator forgets, ends as at its key-up,
// in poly, mono or legato and whichever of them its key was struck in;
// a one-shot whose key went up before plays on as it would have. Each scene must sound exactly as the
// same scene without the switch, with those keys let go at the switch.
TEST (Arpeggiator, AtTheSwitchTheSamplerGetsOnlyTheKeyUpsItWouldMiss)
{
    constexpr double rate = 48000.0;
    constexpr int switchSample = 47 * 512;        // a block start, 0.501 s
    constexpr int earlierSwitchSample = 29 * 512; // 0.309 s

    struct Case
    {
        const char* name;
        float engineMode;
        std::vector<std::pair<const char*, float>> settings;
        bool switchOn;               // the arpeggiator switched on (else off) at the switch
        std::vector<NoteEvent> keys; // the player's
        std::vector<int> heldAcross; // keys still down at the switch, oldest first
        bool soundsOn;               // whether anything still sounds a tenth of a second after the switch
        // Switched at 0.3 s in both scenes, after the keys went down: a key struck in poly is then held
        // in mono.
        std::vector<std::pair<const char*, float>> earlierSwitch{};
    };

    const std::vector<std::pair<const char*, float>> plain{}, loop{ { "SAMPLE_LOOP", 1.0f } },
        gate{ { "SAMPLE_GATE", 1.0f } }, monoGate{ { "SAMPLE_GATE", 1.0f }, { "MONO_MODE", 1.0f } },
        toMono{ { "LEGATO", 0.0f }, { "MONO_MODE", 1.0f } }, toLegato{ { "LEGATO", 1.0f }, { "MONO_MODE", 1.0f } };
    const std::vector<NoteEvent> releasedBefore{ { 0.1, 60, 0.8f }, { 0.3, 60, 0.0f } };
    const std::vector<NoteEvent> heldOver{ { 0.1, 60, 0.8f }, { 1.5, 60, 0.0f } };
    const std::vector<NoteEvent> twoHeldOver{
        { 0.1, 60, 0.8f }, { 0.2, 64, 0.7f }, { 1.5, 60, 0.0f }, { 1.6, 64, 0.0f }
    };

    const Case cases[]{
        { "SAMPLE, one-shot let go before, switched on", 1.0f, plain, true, releasedBefore, {}, true },
        { "HYBRID, one-shot let go before, switched on", 2.0f, plain, true, releasedBefore, {}, true },
        { "SAMPLE, one-shot let go before, switched off", 1.0f, plain, false, releasedBefore, {}, true },
        { "HYBRID, one-shot let go before, switched off", 2.0f, plain, false, releasedBefore, {}, true },
        { "SAMPLE, one-shot held, switched on", 1.0f, plain, true, heldOver, { 60 }, true },
        { "SAMPLE, loop held, switched on", 1.0f, loop, true, heldOver, { 60 }, false },
        { "SAMPLE, gate held, switched on", 1.0f, gate, true, heldOver, { 60 }, false },
        { "HYBRID, loop held, switched on", 2.0f, loop, true, heldOver, { 60 }, false },
        { "HYBRID, gate held, switched on", 2.0f, gate, true, heldOver, { 60 }, false },
        { "SAMPLE mono, gate, two keys held, switched on", 1.0f, monoGate, true, twoHeldOver, { 60, 64 }, false },
        { "SAMPLE, loop the arpeggio plays, switched off", 1.0f, loop, false, heldOver, { 60 }, false },
        { "SAMPLE, gate the arpeggio plays, switched off", 1.0f, gate, false, heldOver, { 60 }, false },
        { "HYBRID, loop the arpeggio plays, switched off", 2.0f, loop, false, heldOver, { 60 }, false },
        { "HYBRID, gate the arpeggio plays, switched off", 2.0f, gate, false, heldOver, { 60 }, false },
        { "SAMPLE mono, gate the arpeggio plays, switched off", 1.0f, monoGate, false, twoHeldOver, { 60, 64 }, false },
        { "SAMPLE, loop struck in poly, held into mono", 1.0f, loop, true, heldOver, { 60 }, false, toMono },
        { "SAMPLE, gate struck in poly, held into mono", 1.0f, gate, true, heldOver, { 60 }, false, toMono },
        { "HYBRID, loop struck in poly, held into mono", 2.0f, loop, true, heldOver, { 60 }, false, toMono },
        { "HYBRID, gate struck in poly, held into mono", 2.0f, gate, true, heldOver, { 60 }, false, toMono },
        { "SAMPLE, loop struck in poly, held into legato", 1.0f, loop, true, heldOver, { 60 }, false, toLegato },
        { "SAMPLE, gate struck in poly, held into legato", 1.0f, gate, true, heldOver, { 60 }, false, toLegato },
        { "HYBRID, loop struck in poly, held into legato", 2.0f, loop, true, heldOver, { 60 }, false, toLegato },
        { "HYBRID, gate struck in poly, held into legato", 2.0f, gate, true, heldOver, { 60 }, false, toLegato },
    };

    TemporaryFolder folder;

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);

        const auto play = [&] (bool withSwitch)
        {
            auto processor = makeDrySampler();
            // Three seconds long, so that a one-shot left alone still sounds long after the switch.
            loadSample (*processor, folder, sineWave (2, (int) (3 * rate), 220.0, rate, 0.5f), rate);
            // In HYBRID the synthesiser plays silence, so that the sampler alone is heard.
            const std::pair<const char*, float> common[]{
                { "ENGINE_MODE", c.engineMode }, { "OSC1_ON", 0.0f },    { "OSC2_ON", 0.0f },
                { "SUB_LEVEL", 0.0f },           { "NOISE_LEVEL", 0.0f }, { "ARP_RATE", 2.0f },
                { "ARP_ON", c.switchOn ? 0.0f : 1.0f },
            };
            for (const auto& [id, value] : common)
                EXPECT_TRUE (setParameter (*processor, id, value)) << id;
            for (const auto& [id, value] : c.settings)
                EXPECT_TRUE (setParameter (*processor, id, value)) << id;

            RenderOptions options;
            options.sampleRate = rate;
            options.beforeBlock = [&] (juce::int64 start, juce::MidiBuffer&)
            {
                if (start == earlierSwitchSample)
                    for (const auto& [id, value] : c.earlierSwitch)
                        EXPECT_TRUE (setParameter (*processor, id, value)) << id;
                if (withSwitch && start == switchSample)
                    setParameter (*processor, "ARP_ON", c.switchOn ? 1.0f : 0.0f);
            };

            // Without the switch the keys it would have let go go up there instead.
            auto keys = c.keys;
            if (! withSwitch)
                for (const int key : c.heldAcross)
                    keys.push_back ({ switchSample / rate, key, 0.0f });
            std::stable_sort (keys.begin(), keys.end(),
                              [] (const NoteEvent& a, const NoteEvent& b) { return a.timeSeconds < b.timeSeconds; });

            return render (*processor, keys, 2.0, options);
        };

        const auto switched = play (true), expected = play (false);
        const int afterSwitch = switchSample + (int) (0.1 * rate);

        EXPECT_GT (rms (expected, 0, switchSample - 4800, 4800), 0.05f); // it sounded before the switch
        if (c.soundsOn)
            EXPECT_GT (rms (expected, 0, afterSwitch, 4800), 0.05f);
        else
            EXPECT_EQ (peak (expected, 0, afterSwitch), 0.0f);

        EXPECT_EQ (largestDifference (switched, expected), 0.0f) << "the switch changed what the sampler plays";
    }
}

} // namespace arpeggiatorTests
