// MIDI learn as a VST3 host drives it: controllers reach the instrument only through the wrapper's
// MIDI-CC parameters, and what the instrument learns and sets comes back to the host as parameter values.

#include "HostedPlugin.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace hostMidiLearnTests
{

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
    // restoring the project, as a DAW does, makes the host read the values back.
    void saveAndReopen()
    {
        juce::MemoryBlock state;
        plugin->getStateInformation (state);
        plugin->setStateInformation (state.getData(), (int) state.getSize());
    }
};

// The instrument's own parameter state inside the state a host saves with its project.
std::unique_ptr<juce::XmlElement> savedParameters (juce::AudioPluginInstance& plugin)
{
    juce::MemoryBlock hostState;
    plugin.getStateInformation (hostState);
    const auto hostXml = juce::AudioProcessor::getXmlFromBinary (hostState.getData(), (int) hostState.getSize());
    auto* component = hostXml != nullptr ? hostXml->getChildByName ("IComponent") : nullptr;
    if (component == nullptr)
        return {};

    juce::MemoryBlock ours;
    ours.fromBase64Encoding (component->getAllSubText());
    return juce::AudioProcessor::getXmlFromBinary (ours.getData(), (int) ours.getSize());
}

double savedValue (const juce::XmlElement& state, const char* id)
{
    for (auto* parameter : state.getChildWithTagNameIterator ("PARAM"))
        if (parameter->getStringAttribute ("id") == id)
            return parameter->getDoubleAttribute ("value");

    ADD_FAILURE() << id << " is not in the saved state";
    return 0.0;
}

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

    // What the project saves carries the assignment and the value the controller set, and a new
    // instance opened from it has them too.
    hosted.process ({ juce::MidiMessage::controllerEvent (1, 74, 64) });
    const auto saved = savedParameters (*hosted.plugin);
    ASSERT_NE (saved, nullptr);
    EXPECT_EQ (saved->getTagName(), juce::String ("PARAMETERS"));
    EXPECT_EQ (savedValue (*saved, "MIDI_CC_CUTOFF"), 74.0);
    EXPECT_NEAR (savedValue (*saved, "CUTOFF"), 916.0, 1.0);
    EXPECT_EQ (savedValue (*saved, "MIDI_LEARN"), 0.0);

    juce::MemoryBlock project;
    hosted.plugin->getStateInformation (project);
    HostedInstrument reopened;
    ASSERT_NE (reopened.plugin, nullptr);
    reopened.plugin->setStateInformation (project.getData(), (int) project.getSize());
    EXPECT_NEAR (reopened.parameter ("MIDI CC Cutoff").getValue(), normalisedOf ("MIDI_CC_CUTOFF", 74.0f), 1.0e-6);
    EXPECT_NEAR (reopened.parameter ("Cutoff").getValue(), 64.0f / 127.0f, 1.0e-4);

    // The reopened instance answers to the learnt controller without learning again.
    reopened.process ({ juce::MidiMessage::controllerEvent (1, 74, 127) });
    reopened.saveAndReopen();
    EXPECT_EQ (reopened.parameter ("Cutoff").getValue(), 1.0f);
}

} // namespace hostMidiLearnTests
