// What plug-in validators check, done through the built VST3 in a VST3 host.

#include "HostedPlugin.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <thread>

namespace hostValidationTests
{

using namespace quelma::test;

namespace
{
struct OutputCheck
{
    bool finite = true;
    bool withinUnity = true;
    bool subnormal = false;
    float peak = 0.0f;

    void add (const juce::AudioBuffer<float>& buffer)
    {
        for (int c = 0; c < buffer.getNumChannels(); ++c)
            for (int i = 0; i < buffer.getNumSamples(); ++i)
            {
                const float x = buffer.getSample (c, i);
                finite = finite && std::isfinite (x);
                withinUnity = withinUnity && std::abs (x) <= 1.0f;
                subnormal = subnormal || (x != 0.0f && std::abs (x) < FLT_MIN);
                peak = std::max (peak, std::abs (x));
            }
    }
};

// Plays a chord through a hosted instance for a number of samples in blocks of one size.
OutputCheck play (juce::AudioPluginInstance& plugin, int blockSize, int totalSamples, bool withNotes,
                  const std::function<void (int)>& beforeBlock = nullptr)
{
    OutputCheck check;
    juce::AudioBuffer<float> buffer (plugin.getTotalNumOutputChannels(), blockSize);
    juce::MidiBuffer midi;

    for (int done = 0; done < totalSamples || done == 0; done += juce::jmax (blockSize, 1))
    {
        midi.clear();
        if (withNotes && done == 0)
            for (int note : { 48, 55, 60, 64 })
                midi.addEvent (juce::MidiMessage::noteOn (1, note, 0.9f), 0);
        if (withNotes && done < totalSamples / 2 && done + blockSize >= totalSamples / 2)
            for (int note : { 48, 55, 60, 64 })
                midi.addEvent (juce::MidiMessage::noteOff (1, note), 0);

        if (beforeBlock)
            beforeBlock (done);

        buffer.setSize (buffer.getNumChannels(), blockSize, false, false, true);
        plugin.processBlock (buffer, midi);
        check.add (buffer);

        if (blockSize == 0)
            break;
    }

    return check;
}

void playSynthMode (juce::AudioPluginInstance& plugin)
{
    if (auto* mode = findHostedParameter (plugin, "Engine Mode"))
        mode->setValueNotifyingHost (0.0f); // "SYNTH"
}
} // namespace

TEST (HostValidation, OpensAndClosesManyInstances)
{
    std::vector<std::unique_ptr<juce::AudioPluginInstance>> instances;
    for (int i = 0; i < 12; ++i)
    {
        instances.push_back (loadBuiltVst3());
        ASSERT_NE (instances.back(), nullptr);
    }

    // Close in an order other than the opening one, then open and close one at a time.
    for (size_t i = 0; i < instances.size(); i += 2)
        instances[i].reset();
    instances.clear();

    for (int i = 0; i < 12; ++i)
    {
        auto plugin = loadBuiltVst3();
        ASSERT_NE (plugin, nullptr);
        plugin->prepareToPlay (44100.0, 256);
        plugin->releaseResources();
    }
}

TEST (HostValidation, ProcessesAtEveryRateAndBlockSizeWithoutRelease)
{
    auto plugin = loadBuiltVst3();
    ASSERT_NE (plugin, nullptr);
    playSynthMode (*plugin);

    for (double rate : { 22050.0, 44100.0, 48000.0, 96000.0, 192000.0 })
        for (int block : { 1, 17, 64, 512, 4096, 8192 })
        {
            SCOPED_TRACE (juce::String (rate) + " Hz, block " + juce::String (block));
            plugin->prepareToPlay (rate, block);

            const auto check = play (*plugin, block, (int) (rate * (block == 1 ? 0.05 : 0.25)), true);
            EXPECT_TRUE (check.finite);
            EXPECT_TRUE (check.withinUnity);

            // A block of 0 samples is legal.
            juce::AudioBuffer<float> empty (2, 0);
            juce::MidiBuffer midi;
            plugin->processBlock (empty, midi);
        }

    plugin->releaseResources();
}

TEST (HostValidation, RandomAutomationEvery32SamplesWhileNotesPlay)
{
    auto plugin = loadBuiltVst3();
    ASSERT_NE (plugin, nullptr);
    plugin->prepareToPlay (48000.0, 32);

    // Ours only: the wrapper's bypass and MIDI CC parameters follow our 99.
    const auto& parameters = plugin->getParameters();
    juce::Random random (20261217);

    const auto check = play (*plugin, 32, 48000 * 6, true, [&] (int)
    {
        for (int i = 0; i < 99; ++i)
            if (random.nextInt (8) == 0)
                parameters[i]->setValueNotifyingHost (random.nextFloat());
    });

    EXPECT_TRUE (check.finite);
    EXPECT_TRUE (check.withinUnity);
}

// On a host's audio thread, parameter changes and notes from the host allocate nothing. The thread's
// first block is left out: JUCE's host grows its list of channel pointers on it, and the first
// parameter change a thread brings touches a thread-local flag in JUCE's VST3 wrapper, for which the
// system allocates the loaded plug-in's thread-local storage once per thread.
TEST (HostValidation, ParameterChangesFromTheHostAllocateNothingOnTheAudioThread)
{
    auto plugin = loadBuiltVst3();
    ASSERT_NE (plugin, nullptr);
    plugin->prepareToPlay (48000.0, 512);

    auto* cutoff = findHostedParameter (*plugin, "Cutoff");
    auto* bypass = findHostedParameter (*plugin, "Bypass");
    ASSERT_TRUE (cutoff != nullptr && bypass != nullptr);
    const auto& parameters = plugin->getParameters();

    long long allocations = 0;

    std::thread audioThread ([&]
    {
        juce::AudioBuffer<float> buffer (2, 512);
        juce::MidiBuffer midi;
        juce::Random random (27);

        for (int block = 0; block < 200; ++block)
        {
            midi.clear();
            midi.addEvent (juce::MidiMessage::noteOn (1, 48 + block % 24, 0.8f), random.nextInt (512));
            midi.addEvent (juce::MidiMessage::noteOff (1, 48 + (block + 20) % 24), random.nextInt (512));

            cutoff->setValueNotifyingHost (random.nextFloat());
            bypass->setValueNotifyingHost (block % 50 < 10 ? 1.0f : 0.0f);
            parameters[random.nextInt (99)]->setValueNotifyingHost (random.nextFloat());

            ScopedAllocationCounter counter;
            plugin->processBlock (buffer, midi);
            if (block > 0)
                allocations += counter.count();
        }
    });
    audioThread.join();

    EXPECT_EQ (allocations, 0);
    plugin->releaseResources();
}

TEST (HostValidation, NoSubnormalsOnceItFallsSilent)
{
    auto plugin = loadBuiltVst3();
    ASSERT_NE (plugin, nullptr);
    playSynthMode (*plugin);
    plugin->prepareToPlay (48000.0, 512);

    const auto sounding = play (*plugin, 512, 48000, true);
    EXPECT_TRUE (sounding.finite);

    // The release, the delay and the reverb die away over a long silence.
    const auto silence = play (*plugin, 512, 48000 * 20, false);
    EXPECT_FALSE (silence.subnormal);
    EXPECT_TRUE (silence.finite);
}

TEST (HostValidation, StateSavedChangedAndRestoredSavesTheSameBytes)
{
    auto plugin = loadBuiltVst3();
    ASSERT_NE (plugin, nullptr);
    plugin->prepareToPlay (48000.0, 512);

    const auto& parameters = plugin->getParameters();
    juce::Random random (42);
    for (int i = 0; i < 99; ++i)
        parameters[i]->setValueNotifyingHost (random.nextFloat());

    juce::MemoryBlock saved;
    plugin->getStateInformation (saved);
    ASSERT_GT (saved.getSize(), 8u);

    for (int i = 0; i < 99; ++i)
        parameters[i]->setValueNotifyingHost (random.nextFloat());

    plugin->setStateInformation (saved.getData(), (int) saved.getSize());
    juce::MemoryBlock again;
    plugin->getStateInformation (again);
    EXPECT_EQ (saved, again);

    // A second instance restored from the bytes saves them back unchanged, too.
    auto other = loadBuiltVst3();
    ASSERT_NE (other, nullptr);
    other->setStateInformation (saved.getData(), (int) saved.getSize());
    juce::MemoryBlock fromOther;
    other->getStateInformation (fromOther);
    EXPECT_EQ (saved, fromOther);
}

TEST (HostValidation, PlaysInMonoAndStereoLayouts)
{
    for (const auto& set : { juce::AudioChannelSet::mono(), juce::AudioChannelSet::stereo() })
    {
        SCOPED_TRACE (set.getDescription());
        auto plugin = loadBuiltVst3();
        ASSERT_NE (plugin, nullptr);

        auto layout = plugin->getBusesLayout();
        layout.getChannelSet (false, 0) = set;
        ASSERT_TRUE (plugin->setBusesLayout (layout));
        EXPECT_EQ (plugin->getTotalNumOutputChannels(), set.size());

        playSynthMode (*plugin);
        plugin->prepareToPlay (48000.0, 512);
        const auto check = play (*plugin, 512, 48000, true);
        EXPECT_TRUE (check.finite);
        EXPECT_TRUE (check.withinUnity);
        plugin->releaseResources();
    }

    auto plugin = loadBuiltVst3();
    ASSERT_NE (plugin, nullptr);
    auto layout = plugin->getBusesLayout();
    layout.getChannelSet (false, 0) = juce::AudioChannelSet::create5point1();
    EXPECT_FALSE (plugin->setBusesLayout (layout));
}

// A host that re-prepares the instrument at another sample rate stops its notes, not the player's foot:
// a sustain pedal held down through it holds a key played after it, as it does without the change of
// rate; let go before it, it holds nothing.
TEST (HostValidation, ASustainPedalHeldThroughAReprepareHoldsTheKeysPlayedAfterIt)
{
    const auto keyLevelAfterItsRelease = [] (double secondRate, bool pedalHeld)
    {
        auto plugin = loadBuiltVst3();
        EXPECT_NE (plugin, nullptr);
        if (plugin == nullptr)
            return 0.0f;
        playSynthMode (*plugin);
        auto* effects = findHostedParameter (*plugin, "FX Rack Power");
        EXPECT_NE (effects, nullptr);
        if (effects != nullptr)
            effects->setValueNotifyingHost (0.0f); // no reverb tail after the key
        plugin->prepareToPlay (48000.0, 512);

        juce::AudioBuffer<float> buffer (2, 512);
        juce::MidiBuffer midi;
        midi.addEvent (juce::MidiMessage::controllerEvent (1, 64, 127), 0);
        if (! pedalHeld)
            midi.addEvent (juce::MidiMessage::controllerEvent (1, 64, 0), 256);
        plugin->processBlock (buffer, midi);

        // Called directly, not through the render harness: the harness names the rate first, and JUCE's
        // VST3 host then skips the re-prepare of an active plug-in at the rate it already has.
        plugin->prepareToPlay (secondRate, 512);

        // The key from 0.1 s to 0.3 s, then its level from 0.8 s to 1.4 s, past its release.
        const int keyDown = (int) (0.1 * secondRate), keyUp = (int) (0.3 * secondRate);
        const int from = (int) (0.8 * secondRate), to = (int) (1.4 * secondRate);
        double sumOfSquares = 0.0;

        for (int start = 0; start < to; start += 512)
        {
            midi.clear();
            if (keyDown >= start && keyDown < start + 512)
                midi.addEvent (juce::MidiMessage::noteOn (1, 60, 0.8f), keyDown - start);
            if (keyUp >= start && keyUp < start + 512)
                midi.addEvent (juce::MidiMessage::noteOff (1, 60), keyUp - start);
            plugin->processBlock (buffer, midi);

            for (int i = 0; i < 512; ++i)
                if (start + i >= from && start + i < to)
                    sumOfSquares += juce::square ((double) buffer.getSample (0, i));
        }

        plugin->releaseResources();
        return (float) std::sqrt (sumOfSquares / (to - from));
    };

    for (const double secondRate : { 44100.0, 96000.0 })
    {
        SCOPED_TRACE ("re-prepared at " + juce::String (secondRate) + " Hz");
        const float held = keyLevelAfterItsRelease (secondRate, true);
        const float heldWithoutChange = keyLevelAfterItsRelease (48000.0, true);
        EXPECT_GT (heldWithoutChange, 0.005f);
        // Within 6 dB: a hosted instance starts its oscillators at random phases, which moves one key's
        // level by up to 2 dB from run to run; a key the pedal does not hold falls 70 dB.
        EXPECT_NEAR (juce::Decibels::gainToDecibels (held), juce::Decibels::gainToDecibels (heldWithoutChange), 6.0f);
        EXPECT_LT (keyLevelAfterItsRelease (secondRate, false), 1.0e-4f);
    }
}

} // namespace hostValidationTests
