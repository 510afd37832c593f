// The pedals through what silences the synthesiser (a switch, a re-prepare, a panic on another channel):
// it ends the notes, not the pedals, which stand where the player holds them.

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

juce::MidiMessage sustain (bool down, int channel = 1)
{
    return juce::MidiMessage::controllerEvent (channel, 64, down ? 127 : 0);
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

// A panic on one channel ends that channel's notes and forgets that channel's pedal, and leaves every
// other channel as it was: with both pedals down, a key held through the panic and a key struck after it
// on the other channel sound exactly as without the panic. A panic on every channel forgets every pedal.
TEST (Pedals, APanicForgetsOnlyItsOwnChannelsPedal)
{
    constexpr double panicAt = 0.6;

    struct Panic
    {
        const char* name;
        std::vector<juce::MidiMessage> messages; // all at 0.6 s
        int forgets;                             // the channel whose pedal it forgets, 0 for every channel
    };

    const auto onEveryChannel = [] (int controller)
    {
        std::vector<juce::MidiMessage> messages;
        for (int channel = 1; channel <= 16; ++channel)
            messages.push_back (juce::MidiMessage::controllerEvent (channel, controller, 0));
        return messages;
    };

    const Panic panics[]{
        { "no panic", {}, -1 },
        { "CC 1 on channel 2", { juce::MidiMessage::controllerEvent (2, 1, 0) }, -1 },
        { "CC 123 on channel 2", { juce::MidiMessage::allNotesOff (2) }, 2 },
        { "CC 120 on channel 2", { juce::MidiMessage::allSoundOff (2) }, 2 },
        { "CC 123 on channel 1", { juce::MidiMessage::allNotesOff (1) }, 1 },
        { "CC 123 on every channel", onEveryChannel (123), 0 },
        { "CC 120 on every channel", onEveryChannel (120), 0 },
    };

    const auto play = [&] (const Panic& panic, int channel, bool keyHeldThroughGoesUp = true)
    {
        auto processor = makeDrySynth();
        processor->setRandomSeed (1234);

        // Both pedals down throughout; on the channel listened to, a key held through the panic and one
        // struck after it.
        TimedMessages events{
            { 0.2, sustain (true, 1) },
            { 0.2, sustain (true, 2) },
            { 0.3, juce::MidiMessage::noteOn (channel, 55, 0.8f) },
            { 1.2, juce::MidiMessage::noteOn (channel, 60, 0.8f) },
            { 1.4, juce::MidiMessage::noteOff (channel, 60) },
            { 2.8, sustain (false, 1) },
            { 2.8, sustain (false, 2) },
        };
        for (const auto& message : panic.messages)
            events.push_back ({ panicAt, message });
        if (keyHeldThroughGoesUp)
            events.push_back ({ 0.9, juce::MidiMessage::noteOff (channel, 55) });

        RenderOptions options;
        options.sampleRate = rate;
        options.blockSize = blockSize;
        int delivered = 0;
        long long allocations = 0;
        options.aroundProcessBlock = countAllocationsInto (allocations);
        options.beforeBlock = deliverTimed (events, rate, blockSize, delivered);

        auto out = render (*processor, {}, 3.0, options);
        EXPECT_EQ (delivered, (int) events.size());
        EXPECT_EQ (allocations, 0);
        return out;
    };

    for (const int channel : { 1, 2 })
    {
        const auto straight = play (panics[0], channel);
        EXPECT_GT (rms (straight, 0, at (0.95), at (0.2)), 0.005f); // the key held through is held on
        EXPECT_GT (rms (straight, 0, at (1.5), at (0.9)), 0.005f);  // and the later key too

        for (const auto& panic : panics)
        {
            SCOPED_TRACE (juce::String (panic.name) + ", keys on channel " + juce::String (channel));
            const auto played = play (panic, channel);

            if (panic.forgets != 0 && panic.forgets != channel)
            {
                EXPECT_EQ (firstDifference (played, straight, 0), -1.0) << "the first difference, in seconds";
                continue;
            }

            // As before: the panic ends the key held through it, whose key-up then ends nothing more, and
            // the pedal holds nothing after it.
            EXPECT_EQ (firstDifference (played, straight, 0), panicAt) << "the first difference, in seconds";
            EXPECT_EQ (firstDifference (played, play (panic, channel, false), 0), -1.0);
            EXPECT_LT (rms (played, 0, at (1.05), at (0.1)), 1.0e-4f);
            EXPECT_GT (rms (played, 0, at (1.25), at (0.1)), 0.005f); // the later key sounds
            EXPECT_LT (rms (played, 0, at (1.9), at (0.5)), 1.0e-4f) << "the later key was held";
        }
    }
}

// A re-prepare at another sample rate stops every note, as a switch does, and like a switch it leaves the
// pedal where the player holds it: a key played after it is held by a pedal still down, and by none let go.
TEST (Pedals, AReprepareAtAnotherRateLeavesThemWhereThePlayerHoldsThem)
{
    struct Pedal
    {
        const char* name;
        TimedMessages events; // before the re-prepare
        bool holds;
    };

    const Pedal pedals[]{
        { "held through", { { 0.1, sustain (true) } }, true },
        { "let go before", { { 0.1, sustain (true) }, { 0.3, sustain (false) } }, false },
        { "never pressed", {}, false },
    };

    // Renders half a second at the first rate, then the key at the second, and returns the key's level
    // while it would be held.
    const auto play = [] (const Pedal& pedal, double firstRate, double secondRate)
    {
        auto processor = makeDrySynth();
        processor->setRandomSeed (1234);

        RenderOptions options;
        options.blockSize = blockSize;
        int delivered = 0;
        long long allocations = 0;
        options.aroundProcessBlock = countAllocationsInto (allocations);

        options.sampleRate = firstRate;
        options.beforeBlock = deliverTimed (pedal.events, firstRate, blockSize, delivered);
        render (*processor, {}, 0.5, options);
        EXPECT_EQ (delivered, (int) pedal.events.size());

        options.sampleRate = secondRate;
        options.beforeBlock = nullptr;
        const auto out = render (*processor, { { 0.2, 60, 0.8f }, { 0.4, 60, 0.0f } }, 2.0, options);
        EXPECT_EQ (allocations, 0);
        EXPECT_GT (rms (out, 0, (int) (0.25 * secondRate), (int) (0.1 * secondRate)), 0.005f); // the key sounds
        return rms (out, 0, (int) (0.9 * secondRate), (int) (0.9 * secondRate));
    };

    for (const auto& pedal : pedals)
        for (const double secondRate : { 44100.0, 96000.0 })
        {
            SCOPED_TRACE (juce::String (pedal.name) + ", re-prepared at " + juce::String (secondRate) + " Hz");
            const float reprepared = play (pedal, rate, secondRate);
            // The same, with no change of rate for JUCE to stop the notes at.
            const float sameRate = play (pedal, secondRate, secondRate);

            EXPECT_EQ (sameRate > 0.005f, pedal.holds);
            if (pedal.holds)
                EXPECT_NEAR (juce::Decibels::gainToDecibels (reprepared), juce::Decibels::gainToDecibels (sameRate),
                             0.1f);
            else
                EXPECT_LT (reprepared, 1.0e-4f);
        }
}

} // namespace pedalTests
