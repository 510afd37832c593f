#include "TestSupport.h"

#include <gtest/gtest.h>

namespace synthesiserTests
{

using namespace quelma::test;

namespace
{
// A voice that rings on after its key is released until it is stolen.
struct RingingVoice final : public juce::SynthesiserVoice
{
    bool canPlaySound (juce::SynthesiserSound*) override { return true; }
    void startNote (int, float, juce::SynthesiserSound*, int) override {}
    void stopNote (float, bool allowTailOff) override
    {
        if (! allowTailOff)
            clearCurrentNote();
    }
    void pitchWheelMoved (int) override {}
    void controllerMoved (int, int) override {}
    void renderNextBlock (juce::AudioBuffer<float>&, int, int) override {}
};

struct AnySound final : public juce::SynthesiserSound
{
    bool appliesToNote (int) override { return true; }
    bool appliesToChannel (int) override { return true; }
};

template <typename Synth> void populate (Synth& synth)
{
    for (int i = 0; i < 8; ++i)
        synth.addVoice (new RingingVoice());
    synth.addSound (new AnySound());
    synth.setCurrentPlaybackSampleRate (48000.0);
}

std::vector<int> playingNotes (juce::Synthesiser& synth)
{
    std::vector<int> notes;
    for (int i = 0; i < synth.getNumVoices(); ++i)
        notes.push_back (synth.getVoice (i)->getCurrentlyPlayingNote());
    return notes;
}
} // namespace

TEST (Synthesiser, StealsTheSameVoiceAsJuceWithoutAllocating)
{
    juce::Synthesiser reference;
    QuelmaSynthesiser synth;
    populate (reference);
    populate (synth);

    juce::Random random (42);
    long long allocations = 0;
    int steals = 0;

    for (int event = 0; event < 5000; ++event)
    {
        const int kind = random.nextInt (10);
        const int channel = 1 + random.nextInt (2);
        const int note = 36 + random.nextInt (36);
        const bool down = random.nextBool();

        const auto play = [&] (juce::Synthesiser& s)
        {
            if (kind < 6)
                s.noteOn (channel, note, 0.8f);
            else if (kind < 9)
                s.noteOff (channel, note, 0.0f, true);
            else
                s.handleSustainPedal (channel, down);
        };

        const auto before = playingNotes (synth);
        play (reference);
        {
            ScopedAllocationCounter counter;
            play (synth);
            allocations += counter.count();
        }

        const auto after = playingNotes (synth);
        ASSERT_EQ (after, playingNotes (reference)) << "event " << event;
        steals += (kind < 6 && std::find (before.begin(), before.end(), -1) == before.end()) ? 1 : 0;
    }

    EXPECT_GT (steals, 1000);
    EXPECT_EQ (allocations, 0);
}

} // namespace synthesiserTests
