// The voice rig itself: a scene plays every note it names, at its sample, whatever the block size, and
// a scene that could not play them all fails.

#include "VoiceRig.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace voiceRigTests
{

using namespace quelma::test;

namespace
{
constexpr double rate = 48000.0;

// The failures a render reported, caught instead of failing this test.
std::vector<std::string> failuresOf (VoiceRig& rig, int numSamples, const std::vector<VoiceRig::Event>& events)
{
    testing::TestPartResultArray results;
    {
        testing::ScopedFakeTestPartResultReporter reporter (
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        rig.render (numSamples, events);
    }

    std::vector<std::string> failures;
    for (int i = 0; i < results.size(); ++i)
        if (results.GetTestPartResult (i).failed())
            failures.emplace_back (results.GetTestPartResult (i).message());
    return failures;
}
} // namespace

TEST (VoiceRig, PlaysEachNoteFromItsSampleAndEndsItAtItsNoteOff)
{
    // A note and its note-off well after the first block, in blocks of several sizes, rendered
    // one voice at a time and in lanes.
    constexpr int noteOn = 1337, noteOff = 3001, length = 6000;

    for (const auto rendering : { VoiceRendering::lanes, VoiceRendering::oneAtATime })
        for (const int blockSize : { 64, 300, 512, 1000, length })
        {
            SCOPED_TRACE (juce::String (rendering == VoiceRendering::lanes ? "lanes, " : "one at a time, ") +
                          juce::String (blockSize) + "-sample blocks");
            VoiceRig rig (rate, blockSize, 1, 2, rendering);
            rig.patch = VoicePatch::plainSine();
            rig.patch.ampRelease = 0.01f;
            const auto out = rig.render (length, { { noteOn, 69, 127 }, { noteOff, 69, 0 } });

            EXPECT_EQ (out.getMagnitude (0, 0, noteOn), 0.0f);
            EXPECT_GT (out.getMagnitude (0, noteOn, 48), 0.0f) << "sounding within its first millisecond";
            EXPECT_GT (out.getMagnitude (0, noteOff - 480, 480), 0.1f);
            // The 10 ms release has died away 30 ms after the note-off.
            EXPECT_LT (out.getMagnitude (0, noteOff + 1440, length - noteOff - 1440), 1.0e-4f);
            EXPECT_FALSE (rig.voice().isVoiceActive());
        }
}

TEST (VoiceRig, TakesEachEventAtItsOwnSampleHoweverCloseTheyFollow)
{
    // Notes of noise alone, which sounds from a note's first sample whatever the note, 5 and 8 samples
    // after the first: each changes the sound exactly as long after the first note's onset as it
    // follows the first note, not at the sample of the event before it.
    const auto play = [] (const std::vector<VoiceRig::Event>& events)
    {
        VoiceRig rig (rate, 512, 3);
        rig.patch.osc1Level = rig.patch.osc2Level = rig.patch.subLevel = 0.0f;
        rig.patch.noiseLevel = 1.0f;
        return rig.render (2048, events);
    };
    // Beyond rounding: voices grouped into lanes differently may differ in the last bits.
    const auto firstDifference = [] (const juce::AudioBuffer<float>& a, const juce::AudioBuffer<float>& b)
    {
        for (int i = 0; i < a.getNumSamples(); ++i)
            if (std::abs (a.getSample (0, i) - b.getSample (0, i)) > 1.0e-10f)
                return i;
        return -1;
    };

    juce::AudioBuffer<float> none (2, 2048);
    none.clear();
    const auto one = play ({ { 1000, 60, 127 } });
    const auto two = play ({ { 1000, 60, 127 }, { 1005, 72, 127 } });
    const auto three = play ({ { 1000, 60, 127 }, { 1005, 72, 127 }, { 1008, 67, 127 } });

    const int onset = firstDifference (one, none);
    ASSERT_GE (onset, 1000);
    EXPECT_EQ (firstDifference (two, one), onset + 5);
    EXPECT_EQ (firstDifference (three, two), onset + 8);
}

TEST (VoiceRig, AScenePlayingLessThanItNamesFails)
{
    struct Case
    {
        const char* name;
        int voices;
        std::vector<VoiceRig::Event> events;
        const char* failure;
    };

    const Case cases[]{
        { "a note after the end", 1, { { 0, 60, 100 }, { 2048, 64, 100 } }, "took 1 of the 2" },
        { "a note before the start", 1, { { -1, 60, 100 }, { 10, 64, 100 } }, "took 1 of the 2" },
        { "a note no voice can start", 0, { { 600, 60, 100 } }, "key not held" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        VoiceRig rig (rate, 512, c.voices);
        const auto failures = failuresOf (rig, 2048, c.events);

        ASSERT_FALSE (failures.empty());
        EXPECT_NE (failures[0].find (c.failure), std::string::npos) << failures[0];
    }

    // The same rig, given what it can play, passes.
    VoiceRig rig (rate, 512, 1);
    EXPECT_EQ (failuresOf (rig, 2048, { { 0, 60, 100 }, { 700, 60, 0 }, { 1500, 64, 100 } }).size(), 0u);
}

} // namespace voiceRigTests
