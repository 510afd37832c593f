// The pedals through the switches that silence the synthesiser: the switch ends the notes, not the
// pedals, which stand where the player holds them.

#include "TestSupport.h"

#include <gtest/gtest.h>

namespace pedalTests
{

using namespace quelma::test;

namespace
{
constexpr double rate = 48000.0;
constexpr int blockSize = 512;

int at (double seconds)
{
    return (int) (seconds * rate);
}

int blockContaining (double seconds)
{
    return at (seconds) / blockSize * blockSize;
}

// The time in seconds of the first sample from which two renders differ, or -1.
double firstDifference (const juce::AudioBuffer<float>& a, const juce::AudioBuffer<float>& b, int from)
{
    for (int i = from; i < a.getNumSamples(); ++i)
        for (int channel = 0; channel < 2; ++channel)
            if (a.getSample (channel, i) != b.getSample (channel, i))
                return i / rate;
    return -1.0;
}

juce::MidiMessage sustain (bool down)
{
    return juce::MidiMessage::controllerEvent (1, 64, down ? 127 : 0);
}
} // namespace

// A switch made at 0.5 s and switched back at 0.8 s silences the synthesiser twice. The sustain pedal
// held through it, pressed between, or let go (or forgotten by a panic) between or in the switch's own
// block: from the switch back on, the instrument sounds exactly as it would have with the switch never
// made, so that a key struck at 1.2 s and let go at 1.4 s is held by a pedal that is down and by none
// that is up.
TEST (Pedals, ASwitchThatSilencesTheSynthLeavesThemWhereThePlayerHoldsThem)
{
    using Settings = std::vector<std::pair<const char*, float>>;

    struct Switch
    {
        const char* name;
        const char* id;
        float value, back; // set at 0.5 s, set back at 0.8 s
    };

    const Switch switches[]{
        { "MONO_MODE", "MONO_MODE", 1.0f, 0.0f },
        { "ARP_ON", "ARP_ON", 1.0f, 0.0f },
        { "ENGINE_MODE to SAMPLE", "ENGINE_MODE", 1.0f, 0.0f },
    };

    struct PlayStyle
    {
        const char* name;
        Settings settings;
    };

    const PlayStyle styles[]{
        { "poly", {} },
        { "mono", { { "MONO_MODE", 1.0f }, { "LEGATO", 0.0f } } },
        { "legato", { { "MONO_MODE", 1.0f }, { "LEGATO", 1.0f } } },
    };

    struct Pedal
    {
        const char* name;
        TimedMessages events;
        bool holds; // whether the pedal is down when the key goes up
    };

    const double switchBlock = blockContaining (0.5) / rate, backBlock = blockContaining (0.8) / rate;
    const Pedal pedals[]{
        { "held through", { { 0.2, sustain (true) }, { 2.5, sustain (false) } }, true },
        { "pressed between", { { 0.6, sustain (true) }, { 2.5, sustain (false) } }, true },
        { "let go between", { { 0.2, sustain (true) }, { 0.6, sustain (false) } }, false },
        { "let go in the switch's block",
          { { 0.2, sustain (true) }, { switchBlock + 0.004, sustain (false) } },
          false },
        { "forgotten by a panic between",
          { { 0.2, sustain (true) }, { 0.6, juce::MidiMessage::allNotesOff (1) }, { 2.5, sustain (false) } },
          false },
        { "pressed in the block of the switch back",
          { { backBlock + 0.004, sustain (true) }, { 2.5, sustain (false) } },
          true },
    };

    for (const auto& toggle : switches)
        for (const auto& style : styles)
        {
            // The mono switch is itself a change of play style.
            if (juce::String (toggle.id) == "MONO_MODE" && ! style.settings.empty())
                continue;

            for (const auto& pedal : pedals)
            {
                SCOPED_TRACE (juce::String (toggle.name) + ", " + style.name + ", pedal " + pedal.name);

                const auto play = [&] (bool switched)
                {
                    auto processor = makeDrySynth();
                    processor->setRandomSeed (1234);
                    for (const auto& [id, value] : style.settings)
                        EXPECT_TRUE (setParameter (*processor, id, value)) << id;

                    auto events = pedal.events;
                    events.push_back ({ 1.2, juce::MidiMessage::noteOn (1, 60, 0.8f) });
                    events.push_back ({ 1.4, juce::MidiMessage::noteOff (1, 60) });

                    RenderOptions options;
                    options.sampleRate = rate;
                    options.blockSize = blockSize;
                    int delivered = 0, switchesMade = 0;
                    long long allocations = 0;
                    options.aroundProcessBlock = countAllocationsInto (allocations);
                    const auto deliver = deliverTimed (events, rate, blockSize, delivered);
                    options.beforeBlock = [&] (juce::int64 start, juce::MidiBuffer& midi)
                    {
                        if (switched && (start == blockContaining (0.5) || start == blockContaining (0.8)))
                        {
                            const bool switchingBack = start == blockContaining (0.8);
                            EXPECT_TRUE (
                                setParameter (*processor, toggle.id, switchingBack ? toggle.back : toggle.value));
                            ++switchesMade;
                        }
                        deliver (start, midi);
                    };

                    auto out = render (*processor, {}, 3.0, options);
                    EXPECT_EQ (delivered, (int) events.size());
                    EXPECT_EQ (switchesMade, switched ? 2 : 0);
                    EXPECT_EQ (allocations, 0);
                    return out;
                };

                const auto switched = play (true), straight = play (false);

                EXPECT_GT (rms (straight, 0, at (1.25), at (0.1)), 0.005f); // the key sounds
                const bool sustained = rms (straight, 0, at (1.9), at (0.5)) > 0.005f;
                EXPECT_EQ (sustained, pedal.holds && style.settings.empty()); // the mono voice takes no pedal

                const int from = blockContaining (0.8) + blockSize;
                EXPECT_EQ (firstDifference (switched, straight, from), -1.0) << "the first difference, in seconds";
            }
        }
}

} // namespace pedalTests
