// A host's bypass: the output is silent, no message that ends a note is lost on the way, and the
// pedals reach the engine both ways.

#include "HostedPlugin.h"
#include "OneShotTestFiles.h"

#include <gtest/gtest.h>

namespace bypassTests
{

using namespace quelma::test;

namespace
{
constexpr double rate = 48000.0;
constexpr double bypassOn = 0.5, bypassOff = 1.5;

int at (double seconds)
{
    return (int) (seconds * rate);
}

juce::MidiMessage controller (int number, int value)
{
    return juce::MidiMessage::controllerEvent (1, number, value);
}
} // namespace

// Key 60 goes down before the bypass and is ended while bypassed, in each of the ways a note can
// end; once the bypass is over nothing of it may sound, and a new key plays as usual.
TEST (Bypass, NoNoteEndedWhileBypassedSoundsAfterwards)
{
    struct Case
    {
        const char* name;
        float engineMode;
        std::vector<std::pair<const char*, float>> settings;
        // The messages around the key's note-on at 0.1 s; the note-on at 2.5 s follows them all.
        TimedMessages events;
    };

    const auto noteOn = juce::MidiMessage::noteOn (1, 60, 0.8f);
    const auto noteOff = juce::MidiMessage::noteOff (1, 60);

    const Case cases[]{
        { "SYNTH", 0.0f, {}, { { 0.1, noteOn }, { 1.0, noteOff } } },
        { "SYNTH mono", 0.0f, { { "MONO_MODE", 1.0f } }, { { 0.1, noteOn }, { 1.0, noteOff } } },
        { "SYNTH arpeggio", 0.0f, { { "ARP_ON", 1.0f } }, { { 0.1, noteOn }, { 1.0, noteOff } } },
        { "SAMPLE loop", 1.0f, { { "SAMPLE_LOOP", 1.0f } }, { { 0.1, noteOn }, { 1.0, noteOff } } },
        { "SAMPLE mono gate",
          1.0f,
          { { "SAMPLE_GATE", 1.0f }, { "MONO_MODE", 1.0f } },
          { { 0.1, noteOn }, { 1.0, noteOff } } },
        { "HYBRID loop", 2.0f, { { "SAMPLE_LOOP", 1.0f } }, { { 0.1, noteOn }, { 1.0, noteOff } } },
        { "sustain pedal let go",
          0.0f,
          {},
          { { 0.05, controller (64, 127) }, { 0.1, noteOn }, { 0.3, noteOff }, { 1.0, controller (64, 0) } } },
        { "sostenuto pedal let go",
          0.0f,
          {},
          { { 0.1, noteOn }, { 0.2, controller (66, 127) }, { 0.3, noteOff }, { 1.0, controller (66, 0) } } },
        { "All Notes Off", 2.0f, { { "SAMPLE_LOOP", 1.0f } }, { { 0.1, noteOn }, { 1.0, controller (123, 0) } } },
        { "All Sound Off", 2.0f, { { "SAMPLE_LOOP", 1.0f } }, { { 0.1, noteOn }, { 1.0, controller (120, 0) } } },
    };

    TemporaryFolder folder;

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        auto processor = makeDrySampler();
        loadSample (*processor, folder, sineWave (2, at (3.0), 220.0, rate, 0.5f), rate);
        ASSERT_TRUE (setParameter (*processor, "ENGINE_MODE", c.engineMode));
        for (const auto& [id, value] : c.settings)
            ASSERT_TRUE (setParameter (*processor, id, value)) << id;

        auto events = c.events;
        events.push_back ({ 2.5, juce::MidiMessage::noteOn (1, 48, 0.8f) });

        RenderOptions options;
        options.sampleRate = rate;
        options.bypassed = [] (juce::int64 start) { return start >= at (bypassOn) && start < at (bypassOff); };
        int delivered = 0;
        options.beforeBlock = deliverTimed (events, rate, options.blockSize, delivered);

        const auto out = render (*processor, {}, 3.0, options);
        ASSERT_EQ (delivered, (int) events.size());

        EXPECT_GT (rms (out, 0, at (0.3), at (0.15)), 0.02f); // the key sounded before the bypass
        EXPECT_EQ (peak (out, 0, at (bypassOn) + 512, at (bypassOff - bypassOn) - 1024), 0.0f);
        EXPECT_EQ (peak (out, 1, at (bypassOn) + 512, at (bypassOff - bypassOn) - 1024), 0.0f);
        EXPECT_LT (peak (out, 0, at (bypassOff + 0.5), at (0.5)), 1.0e-5f) << "a note sounds after its key went up";
        EXPECT_GT (rms (out, 0, at (2.6), at (0.2)), 0.02f); // and the instrument plays on
    }
}

// A pedal pressed while bypassed holds the notes after the bypass as it would have without it: from
// the end of the bypass on, the instrument sounds exactly as if the host had never bypassed it.
TEST (Bypass, ThePedalsStandAfterItWhereThePlayerLeftThem)
{
    struct Case
    {
        const char* name;
        float engineMode;
        TimedMessages events;
        bool holds = true; // the soft pedal only softens, and this instrument does not soften
    };

    const auto noteOn = juce::MidiMessage::noteOn (1, 60, 0.8f);
    const auto noteOff = juce::MidiMessage::noteOff (1, 60);
    constexpr double from = 0.5, to = 1.0; // the bypass

    const Case cases[]{
        // A key played after the bypass, held by the pedal pressed during it.
        { "sustain pressed while bypassed",
          0.0f,
          { { 0.6, controller (64, 127) }, { 1.2, noteOn }, { 1.4, noteOff }, { 2.5, controller (64, 0) } } },
        { "sustain pressed while bypassed, HYBRID",
          2.0f,
          { { 0.6, controller (64, 127) }, { 1.2, noteOn }, { 1.4, noteOff }, { 2.5, controller (64, 0) } } },
        // A key held into the bypass, caught by the sostenuto pedal and let go during it.
        { "sostenuto pressed while bypassed",
          0.0f,
          { { 0.2, noteOn }, { 0.7, controller (66, 127) }, { 0.8, noteOff }, { 2.5, controller (66, 0) } } },
        { "soft pedal pressed while bypassed",
          0.0f,
          { { 0.6, controller (67, 127) }, { 1.2, noteOn }, { 1.4, noteOff }, { 2.5, controller (67, 0) } },
          false },
    };

    TemporaryFolder folder;

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);

        const auto play = [&] (bool bypass)
        {
            auto processor = makeDrySampler();
            loadSample (*processor, folder, sineWave (2, at (3.0), 220.0, rate, 0.5f), rate);
            EXPECT_TRUE (setParameter (*processor, "ENGINE_MODE", c.engineMode));
            EXPECT_TRUE (setParameter (*processor, "SAMPLE_LOOP", 1.0f));
            processor->setRandomSeed (1234); // the voices' drift alike in both renders

            RenderOptions options;
            options.sampleRate = rate;
            if (bypass)
                options.bypassed = [] (juce::int64 start) { return start >= at (from) && start < at (to); };
            int delivered = 0;
            options.beforeBlock = deliverTimed (c.events, rate, options.blockSize, delivered);

            auto out = render (*processor, {}, 3.0, options);
            EXPECT_EQ (delivered, (int) c.events.size());
            return out;
        };

        const auto bypassed = play (true), straight = play (false);
        const int firstPlayed = (at (to) + 511) / 512 * 512; // the first block after the bypass

        EXPECT_GT (rms (straight, 0, at (1.2), at (0.2)), 0.005f);
        EXPECT_EQ (rms (straight, 0, at (1.9), at (0.5)) > 0.005f, c.holds); // the pedal holds the note
        EXPECT_EQ (peak (bypassed, 0, at (from) + 512, at (to - from) - 1024), 0.0f);
        for (int channel = 0; channel < 2; ++channel)
            for (int i = firstPlayed; i < straight.getNumSamples(); ++i)
                ASSERT_EQ (bypassed.getSample (channel, i), straight.getSample (channel, i))
                    << "channel " << channel << ", " << (double) i / rate << " s";
    }
}

// While bypassed, MIDI learn and the controller map take nothing: a pedal mapped to Master moves it
// not, and an armed learn does not learn the soft pedal. The pedal still holds the notes after the
// bypass, exactly as never bypassed and never mapped; once the bypass is over the map and the learn
// take their controllers again.
TEST (Bypass, MidiLearnAndTheControllerMapTakeNothingWhileBypassed)
{
    constexpr double from = 0.5, to = 1.0, pedalUp = 2.5;
    const TimedMessages events{
        { 0.6, controller (64, 127) },                    // the sustain pedal, mapped to Master
        { 0.8, controller (67, 127) },                    // the soft pedal, with the learn armed at 0.7 s
        { 1.2, juce::MidiMessage::noteOn (1, 60, 0.8f) }, // held by the sustain pedal
        { 1.4, juce::MidiMessage::noteOff (1, 60) },
        { pedalUp, controller (64, 0) }, // the first controller after the bypass: learnt, and mapped
    };

    const auto play = [&] (bool bypassAndMap, float& masterAfterBypass)
    {
        auto processor = makeDrySynth();
        processor->setRandomSeed (1234);
        if (bypassAndMap)
        {
            EXPECT_TRUE (setParameter (*processor, "MIDI_CC_MASTER", 64.0f));
            EXPECT_TRUE (setParameter (*processor, "MIDI_TARGET", 4.0f)); // Drive
        }

        RenderOptions options;
        options.sampleRate = rate;
        if (bypassAndMap)
            options.bypassed = [] (juce::int64 start) { return start >= at (from) && start < at (to); };
        int delivered = 0;
        const auto deliver = deliverTimed (events, rate, options.blockSize, delivered);
        options.beforeBlock = [&] (juce::int64 start, juce::MidiBuffer& midi)
        {
            if (bypassAndMap && start <= at (0.7) && at (0.7) < start + options.blockSize)
                EXPECT_TRUE (setParameter (*processor, "MIDI_LEARN", 1.0f));
            if (start <= at (to) && at (to) < start + options.blockSize)
                masterAfterBypass = getParameter (*processor, "MASTER");
            deliver (start, midi);
        };

        auto out = render (*processor, {}, 3.0, options);
        EXPECT_EQ (delivered, (int) events.size());

        if (bypassAndMap)
        {
            EXPECT_EQ (getParameter (*processor, "MIDI_CC_DRIVE"), 64.0f);
            EXPECT_EQ (getParameter (*processor, "MIDI_LEARN"), 0.0f);
            EXPECT_EQ (getParameter (*processor, "MASTER"), -36.0f);
        }
        return out;
    };

    float masterBypassed = 0.0f, masterStraight = 0.0f;
    const auto bypassed = play (true, masterBypassed), straight = play (false, masterStraight);

    EXPECT_EQ (masterBypassed, masterStraight) << "the mapped pedal moved Master while bypassed";
    EXPECT_GT (rms (straight, 0, at (1.9), at (0.5)), 0.005f); // the pedal holds the note
    const int firstPlayed = (at (to) + 511) / 512 * 512;
    for (int channel = 0; channel < 2; ++channel)
        for (int i = firstPlayed; i < at (pedalUp) / 512 * 512; ++i) // up to the block in which the map moves Master
            ASSERT_EQ (bypassed.getSample (channel, i), straight.getSample (channel, i))
                << "channel " << channel << ", " << (double) i / rate << " s";
}

// A note struck while bypassed does not start; its release after the bypass leaves nothing behind.
TEST (Bypass, StartsNoNoteAndAllocatesNothing)
{
    auto processor = makeDrySynth();
    RenderOptions options;
    options.sampleRate = rate;
    options.bypassed = [] (juce::int64 start) { return start < at (bypassOff); };
    long long allocations = 0;
    options.aroundProcessBlock = countAllocationsInto (allocations);

    const auto out = render (*processor, { { 0.1, 60, 0.8f }, { 0.2, 64, 0.8f }, { 1.6, 64, 0.0f } }, 2.0, options);

    EXPECT_EQ (peak (out, 0), 0.0f);
    EXPECT_EQ (allocations, 0);
    for (int i = 0; i < processor->synth.getNumVoices(); ++i)
        EXPECT_FALSE (processor->synth.getVoice (i)->isVoiceActive());
}

// Through the VST3 wrapper, whose "Bypass" parameter sends the blocks to processBlockBypassed.
TEST (Bypass, TheHostsBypassParameterLosesNoNoteOff)
{
    constexpr int blockSize = 512;
    auto plugin = loadBuiltVst3 (rate, blockSize);
    ASSERT_NE (plugin, nullptr);
    auto* bypass = findHostedParameter (*plugin, "Bypass");
    auto* mode = findHostedParameter (*plugin, "Engine Mode");
    auto* effects = findHostedParameter (*plugin, "FX Rack Power");
    ASSERT_TRUE (bypass != nullptr && mode != nullptr && effects != nullptr);

    plugin->prepareToPlay (rate, blockSize);
    mode->setValueNotifyingHost (0.0f); // "SYNTH"
    effects->setValueNotifyingHost (0.0f);

    juce::AudioBuffer<float> buffer (2, blockSize);
    juce::MidiBuffer midi;
    float beforeBypass = 0.0f, whileBypassed = 0.0f, afterBypass = 0.0f;

    for (int start = 0; start < at (2.5); start += blockSize)
    {
        midi.clear();
        const auto within = [&] (double seconds) { return at (seconds) >= start && at (seconds) < start + blockSize; };
        if (within (0.1))
            midi.addEvent (juce::MidiMessage::noteOn (1, 60, 0.8f), at (0.1) - start);
        if (within (1.0))
            midi.addEvent (juce::MidiMessage::noteOff (1, 60), at (1.0) - start);
        if (within (bypassOn))
            bypass->setValueNotifyingHost (1.0f);
        if (within (bypassOff))
            bypass->setValueNotifyingHost (0.0f);

        plugin->processBlock (buffer, midi);
        const float level = buffer.getMagnitude (0, 0, blockSize);

        if (start >= at (0.2) && start + blockSize < at (bypassOn))
            beforeBypass = juce::jmax (beforeBypass, level);
        else if (start > at (bypassOn) && start + blockSize < at (bypassOff))
            whileBypassed = juce::jmax (whileBypassed, level);
        else if (start > at (2.0))
            afterBypass = juce::jmax (afterBypass, level);
    }

    EXPECT_GT (beforeBypass, 0.01f);
    EXPECT_EQ (whileBypassed, 0.0f);
    EXPECT_LT (afterBypass, 1.0e-5f) << "the note released while bypassed still sounds";
    plugin->releaseResources();
}

} // namespace bypassTests
