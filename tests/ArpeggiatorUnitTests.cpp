#include "TestSupport.h"
#include "engine/Arpeggiator.h"
#include "engine/MidiBytes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace arpeggiatorUnitTests
{

using namespace quelma::test;

// The arpeggiator alone, without the instrument around it.
namespace
{
struct Played
{
    juce::int64 time;
    bool on;
    int note;
};

// Feeds the unit block by block and records the notes it leaves in the buffer.
struct UnitDriver
{
    explicit UnitDriver (double sampleRate = 48000.0, int blockSize = 512) : blockSize (blockSize)
    {
        arp.prepare (sampleRate);
        arp.setRandomSeed (1);
        settings.on = true;
    }

    void run (int numBlocks, juce::MidiBuffer input = {})
    {
        for (int b = 0; b < numBlocks; ++b)
        {
            juce::MidiBuffer midi;
            if (b == 0)
                midi.swapWith (input);
            expectWithinBlock (midi, blockSize);
            arp.processArpeggiator (midi, blockSize, settings);

            for (const auto metadata : midi)
                if (midibytes::isNoteOn (metadata) || midibytes::isNoteOff (metadata))
                    played.push_back ({ now + metadata.samplePosition, midibytes::isNoteOn (metadata),
                                        midibytes::noteNumber (metadata) });
            now += blockSize;
        }
    }

    static juce::MidiBuffer keys (std::initializer_list<int> notes, int position = 0, bool on = true)
    {
        juce::MidiBuffer midi;
        for (int note : notes)
            midi.addEvent (on ? juce::MidiMessage::noteOn (1, note, 0.8f) : juce::MidiMessage::noteOff (1, note),
                           position);
        return midi;
    }

    std::vector<int> noteOns() const
    {
        std::vector<int> notes;
        for (const auto& p : played)
            if (p.on)
                notes.push_back (p.note);
        return notes;
    }

    std::vector<juce::int64> noteOnTimes() const
    {
        std::vector<juce::int64> times;
        for (const auto& p : played)
            if (p.on)
                times.push_back (p.time);
        return times;
    }

    Arpeggiator arp;
    Arpeggiator::Settings settings;
    const int blockSize;
    juce::int64 now = 0;
    std::vector<Played> played;
};
} // namespace

TEST (ArpeggiatorUnit, StepsFallOnTheSampleOfTheTempoAndDivision)
{
    struct Case
    {
        double sampleRate, bpm;
        int division;
        double stepLength;
    };

    const Case cases[]{
        { 48000.0, 120.0, 4, 6000.0 },  // "1/16"
        { 44100.0, 120.0, 3, 11025.0 }, // "1/8"
        { 48000.0, 90.0, 2, 32000.0 },  // "1/4"
        { 44100.0, 140.0, 4, 44100.0 * 15.0 / 140.0 },
        { 48000.0, 1000.0, 4, 1800.0 },        // held to 400 BPM, as the host's tempo is
        { 48000.0, std::nan (""), 4, 6000.0 }, // a wrong tempo plays at 120 BPM
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.sampleRate) + " Hz, " + juce::String (c.bpm) + " BPM, division " +
                      juce::String (c.division));
        UnitDriver driver (c.sampleRate, 512);
        driver.settings.bpm = c.bpm;
        driver.settings.division = c.division;
        driver.run (200, UnitDriver::keys ({ 60 }, 37));

        const auto times = driver.noteOnTimes();
        ASSERT_GE (times.size(), 3u);
        for (size_t k = 0; k < times.size(); ++k)
            EXPECT_EQ (times[k], 37 + (juce::int64) std::ceil (k * c.stepLength - 1.0e-9)) << "step " << k;
    }
}

TEST (ArpeggiatorUnit, PlaysTheHeldSetInTheOrderOfItsMode)
{
    struct Case
    {
        const char* name;
        int mode, octaves;
        std::vector<int> expected;
    };

    const Case cases[]{
        { "Up", 0, 1, { 60, 64, 67, 60 } },
        { "Down", 1, 1, { 67, 64, 60, 67 } },
        { "Up/Down", 2, 1, { 60, 64, 67, 64, 60, 64 } },
        { "Up, two octaves", 0, 2, { 60, 64, 67, 72, 76, 79, 60 } },
        { "Octaves clamped to three", 1, 9, { 91, 88, 84, 79 } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        UnitDriver driver;
        driver.settings.mode = c.mode;
        driver.settings.octaves = c.octaves;
        driver.settings.division = 4;
        // Pressed out of order: the set plays ascending.
        driver.run (1, UnitDriver::keys ({ 67, 60, 64 }));
        driver.run ((int) c.expected.size() * 12);

        auto played = driver.noteOns();
        played.resize (c.expected.size());
        EXPECT_EQ (played, c.expected);
    }
}

TEST (ArpeggiatorUnit, ASeedRepeatsARandomArpeggio)
{
    std::vector<int> runs[3];
    for (int i = 0; i < 3; ++i)
    {
        UnitDriver driver;
        driver.arp.setRandomSeed (i == 2 ? 99 : 7);
        driver.settings.mode = 3;
        driver.settings.division = 4;
        driver.run (600, UnitDriver::keys ({ 60, 62, 64, 65, 67 }));
        runs[i] = driver.noteOns();
        ASSERT_GE (runs[i].size(), 40u);
    }

    EXPECT_EQ (runs[0], runs[1]);
    EXPECT_NE (runs[0], runs[2]);
}

TEST (ArpeggiatorUnit, ResetForgetsTheArpeggioAndTheSwitch)
{
    UnitDriver driver;
    driver.settings.division = 4;
    EXPECT_TRUE (driver.arp.followSwitch (true));
    EXPECT_FALSE (driver.arp.followSwitch (true));

    driver.run (20, UnitDriver::keys ({ 60, 64 }));
    ASSERT_EQ (driver.arp.getCurrentNote(), 64);
    ASSERT_EQ (driver.arp.getStepIndex(), 2);

    driver.arp.reset();
    EXPECT_TRUE (driver.arp.getHeldNotes().empty());
    EXPECT_EQ (driver.arp.getCurrentNote(), -1);
    EXPECT_EQ (driver.arp.getStepIndex(), 0);

    // Nothing plays on without keys, no stray note-off comes, and the switch reads as moved again.
    const auto before = driver.played.size();
    driver.run (40);
    EXPECT_EQ (driver.played.size(), before);
    EXPECT_TRUE (driver.arp.followSwitch (true));

    // A new chord starts the pattern from its first step.
    driver.run (1, UnitDriver::keys ({ 50, 55 }, 5));
    ASSERT_EQ (driver.played.size(), before + 1);
    EXPECT_EQ (driver.played.back().note, 50);
    EXPECT_EQ (driver.played.back().time, 60 * 512 + 5);
}

TEST (ArpeggiatorUnit, SwitchedOffItPassesTheKeysAndEndsItsOwnNote)
{
    UnitDriver driver;
    driver.run (1, UnitDriver::keys ({ 60 }));
    ASSERT_EQ (driver.arp.getCurrentNote(), 60);

    driver.settings.on = false;
    auto midi = UnitDriver::keys ({ 62 }, 30);
    driver.arp.processArpeggiator (midi, 512, driver.settings);

    ASSERT_EQ (midi.getNumEvents(), 2);
    auto event = midi.cbegin();
    EXPECT_TRUE (midibytes::isNoteOff (*event));
    EXPECT_EQ (midibytes::noteNumber (*event), 60);
    EXPECT_EQ ((*event).samplePosition, 0);
    ++event;
    EXPECT_TRUE (midibytes::isNoteOn (*event));
    EXPECT_EQ ((*event).samplePosition, 30);
    EXPECT_EQ (driver.arp.getCurrentNote(), -1);
    EXPECT_TRUE (driver.arp.getHeldNotes().empty());
}

// Past the prepared number of events a block keeps only its note-offs: the keys released in it
// still end the arpeggio, and nothing is allocated.
TEST (ArpeggiatorUnit, ADenseBlockKeepsItsNoteOffsWithoutAllocating)
{
    UnitDriver driver;
    driver.settings.division = 4;
    driver.run (1, UnitDriver::keys ({ 60, 64 }));
    ASSERT_FALSE (driver.arp.getHeldNotes().empty());

    juce::MidiBuffer midi;
    const int events = midibytes::maxEventsPerBlock + 3000;
    midi.ensureSize ((size_t) (events + 2) * 16);
    for (int i = 0; i < events; ++i)
        midi.addEvent (juce::MidiMessage::controllerEvent (1 + i % 16, 1, i % 128), i * 400 / events);
    midi.addEvent (juce::MidiMessage::noteOff (1, 60), 450);
    midi.addEvent (juce::MidiMessage::noteOff (1, 64), 450);

    {
        ScopedAllocationCounter counter;
        driver.arp.processArpeggiator (midi, 512, driver.settings);
        EXPECT_EQ (counter.count(), 0);
    }

    EXPECT_TRUE (driver.arp.getHeldNotes().empty());
    EXPECT_EQ (driver.arp.getCurrentNote(), -1);

    int controllers = 0, noteOffs = 0;
    for (const auto metadata : midi)
    {
        controllers += midibytes::isController (metadata) ? 1 : 0;
        if (midibytes::isNoteOff (metadata))
        {
            ++noteOffs;
            EXPECT_EQ (metadata.samplePosition, 450);
        }
    }
    EXPECT_EQ (controllers, midibytes::maxEventsPerBlock);
    EXPECT_EQ (noteOffs, 1); // the arpeggio's own note ends where the last key was released
}

} // namespace arpeggiatorUnitTests
