// MIDI learn as a VST3 host drives it: controllers reach the instrument only through the wrapper's
// MIDI-CC parameters, and what the instrument learns and sets comes back to the host as parameter values.

#include "HostedPlugin.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace quelma::test;

namespace
{
struct HostedInstrument
{
    std::unique_ptr<juce::AudioPluginInstance> plugin = loadBuiltVst3();
    juce::AudioBuffer<float> buffer{ 2, 512 };

    HostedInstrument()
    {
        if (plugin != nullptr)
            plugin->prepareToPlay (48000.0, 512);
    }

    ~HostedInstrument()
    {
        if (plugin != nullptr)
            plugin->releaseResources();
    }

    juce::AudioProcessorParameter& parameter (const juce::String& title)
    {
        auto* found = findHostedParameter (*plugin, title);
        jassert (found != nullptr);
        return *found;
    }

    void process (std::initializer_list<juce::MidiMessage> messages = {})
    {
        juce::MidiBuffer midi;
        int position = 0;
        for (const auto& message : messages)
            midi.addEvent (message, position++);
        plugin->processBlock (buffer, midi);
    }

    // The instrument reports values it sets on its audio thread as output parameter changes, which
    // JUCE's host hands to the edit controller but not to its own parameter cache. Saving and
    // restoring the project, as a DAW does, makes the host read the values back from the controller.
    void saveAndReopen()
    {
        juce::MemoryBlock state;
        plugin->getStateInformation (state);
        plugin->setStateInformation (state.getData(), (int) state.getSize());
    }
};

float normalisedOf (const char* id, float plain)
{
    QUELMAAudioProcessor reference;
    return reference.parameters.getParameter (id)->convertTo0to1 (plain);
}
} // namespace

TEST (HostedMidiLearn, TheWrapperCarriesControllersToTheInstrument)
{
    HostedInstrument hosted;
    ASSERT_NE (hosted.plugin, nullptr);

    // The emulation's parameters stand behind ours and Bypass, one per channel and controller.
    const auto& parameters = hosted.plugin->getParameters();
    ASSERT_EQ (parameters.size(), 99 + 1 + 16 * 130);
    EXPECT_EQ (parameters[100]->getName (100), juce::String ("MIDI CC 0|0"));
    EXPECT_EQ (parameters[100 + 74]->getName (100), juce::String ("MIDI CC 0|74"));
    EXPECT_EQ (parameters[100 + 15 * 130 + 1]->getName (100), juce::String ("MIDI CC 15|1"));
}

TEST (HostedMidiLearn, AControllerSentByTheHostIsLearntAndThenDrivesItsTarget)
{
    HostedInstrument hosted;
    ASSERT_NE (hosted.plugin, nullptr);

    auto& learn = hosted.parameter ("MIDI Learn");
    auto& target = hosted.parameter ("MIDI Target");
    auto& assignment = hosted.parameter ("MIDI CC Cutoff");
    auto& cutoff = hosted.parameter ("Cutoff");
    auto& drive = hosted.parameter ("Drive");
    const float cutoffBefore = cutoff.getValue();
    const float driveBefore = drive.getValue();

    target.setValueNotifyingHost (0.0f); // "Cutoff"
    learn.setValueNotifyingHost (1.0f);
    hosted.process();
    EXPECT_EQ (learn.getValue(), 1.0f);

    // An unassigned controller on its own is learnt; one after it in the same block is not.
    hosted.process ({ juce::MidiMessage::controllerEvent (1, 74, 64), juce::MidiMessage::controllerEvent (1, 75, 3) });
    hosted.saveAndReopen();

    EXPECT_NEAR (assignment.getValue(), normalisedOf ("MIDI_CC_CUTOFF", 74.0f), 1.0e-6);
    EXPECT_EQ (learn.getValue(), 0.0f);
    EXPECT_NEAR (cutoff.getValue(), 64.0f / 127.0f, 1.0e-4);
    EXPECT_NEAR (cutoff.getText (cutoff.getValue(), 100).getFloatValue(), 916.0f, 1.0f);
    EXPECT_EQ (drive.getValue(), driveBefore);
    EXPECT_NE (cutoff.getValue(), cutoffBefore);

    // The learnt controller now moves the cutoff over its whole range, on any channel.
    hosted.process ({ juce::MidiMessage::controllerEvent (7, 74, 127) });
    hosted.saveAndReopen();
    EXPECT_EQ (cutoff.getValue(), 1.0f);
    hosted.process ({ juce::MidiMessage::controllerEvent (1, 74, 0) });
    hosted.saveAndReopen();
    EXPECT_EQ (cutoff.getValue(), 0.0f);

    // Other controllers change nothing.
    hosted.process ({ juce::MidiMessage::controllerEvent (1, 20, 90), juce::MidiMessage::controllerEvent (1, 75, 90) });
    hosted.saveAndReopen();
    EXPECT_EQ (cutoff.getValue(), 0.0f);
    EXPECT_NEAR (assignment.getValue(), normalisedOf ("MIDI_CC_CUTOFF", 74.0f), 1.0e-6);
    EXPECT_EQ (drive.getValue(), driveBefore);
}
