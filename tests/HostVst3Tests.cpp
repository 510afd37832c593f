/*
 * Checks the built VST3 as a host sees it, loading the bundle through JUCE's VST3 host rather than
 * calling the processor directly. The tests compare the plug-in description, the buses and the
 * parameter list with fixed values and with the expected layout table. ASSERT guards the pointers
 * and sizes that later lines rely on, while EXPECT lets the remaining comparisons run and report.
 */
#include "ExpectedLayout.h"
#include "HostedPlugin.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace hostVst3Tests
{

using namespace quelma::test;

TEST (HostedVst3, DescribesItselfAsTheInstrument)
{
    const auto description = describeBuiltVst3();
    ASSERT_NE (description, nullptr);
    EXPECT_EQ (description->name, juce::String ("QUELMA"));
    EXPECT_EQ (description->manufacturerName, juce::String ("KALDE"));
    EXPECT_EQ (description->version, juce::String ("1.0.2"));
    EXPECT_EQ (description->category, juce::String ("Instrument|Synth"));
    EXPECT_TRUE (description->isInstrument);
    EXPECT_EQ (description->numInputChannels, 0);
    EXPECT_EQ (description->numOutputChannels, 2);
}

TEST (HostedVst3, PublishesBusesProgramsAndTail)
{
    auto plugin = loadBuiltVst3();
    ASSERT_NE (plugin, nullptr);

    EXPECT_EQ (plugin->getBusCount (true), 0);
    ASSERT_EQ (plugin->getBusCount (false), 1);
    EXPECT_EQ (plugin->getBus (false, 0)->getName(), juce::String ("Output"));
    EXPECT_EQ (plugin->getBus (false, 0)->getCurrentLayout(), juce::AudioChannelSet::stereo());
    EXPECT_TRUE (plugin->acceptsMidi());
    EXPECT_FALSE (plugin->producesMidi());
    // A single program: the wrapper publishes no program-change parameter, so hosts offer no program list.
    EXPECT_EQ (plugin->getNumPrograms(), 0);
    EXPECT_DOUBLE_EQ (plugin->getTailLengthSeconds(), 6.0);

    // Builds a layout with one output bus and no input bus, matching the bus counts checked above,
    // so that the channel set is the one thing that varies between the three queries.
    const auto layoutWith = [] (const juce::AudioChannelSet& output)
    {
        juce::AudioProcessor::BusesLayout layout;
        layout.outputBuses.add (output);
        return layout;
    };

    EXPECT_TRUE (plugin->checkBusesLayoutSupported (layoutWith (juce::AudioChannelSet::mono())));
    EXPECT_TRUE (plugin->checkBusesLayoutSupported (layoutWith (juce::AudioChannelSet::stereo())));
    EXPECT_FALSE (plugin->checkBusesLayoutSupported (layoutWith (juce::AudioChannelSet::create5point1())));
}

TEST (HostedVst3, PublishesEveryParameterWithItsTitleDefaultAndSteps)
{
    auto plugin = loadBuiltVst3();
    ASSERT_NE (plugin, nullptr);

    // An instance built in-process supplies the parameter ranges. The host reports defaults as 0
    // to 1, so each plain default in the table goes through the instrument's own conversion before
    // the two are compared.
    QUELMAAudioProcessor reference;
    const auto& hosted = plugin->getParameters();

    // Ours, then the wrapper's "Bypass"; behind them the wrapper's 16 x 130 non-automatable
    // "MIDI CC" parameters that carry controllers to the instrument.
    ASSERT_EQ (hosted.size(), (int) expectedLayout.size() + 1 + 16 * 130);
    EXPECT_EQ (hosted[(int) expectedLayout.size()]->getName (100), juce::String ("Bypass"));

    // The 16 x 130 = 2080 controller parameters must not be offered for automation. Given the
    // total asserted above, a count of ours plus one leaves no room for them, as the loop below
    // checks each of ours.
    int automatable = 0;
    for (auto* parameter : hosted)
        automatable += parameter->isAutomatable() ? 1 : 0;
    EXPECT_EQ (automatable, (int) expectedLayout.size() + 1);

    for (size_t i = 0; i < expectedLayout.size(); ++i)
    {
        const auto& expected = expectedLayout[i];
        SCOPED_TRACE (expected.id);
        auto* parameter = hosted[(int) i];
        auto* own = reference.parameters.getParameter (expected.id);

        EXPECT_EQ (parameter->getName (100), juce::String (expected.name));
        EXPECT_TRUE (parameter->isAutomatable());
        EXPECT_NEAR (parameter->getDefaultValue(), own->convertTo0to1 (expected.defaultValue), 1.0e-6);
        // Nothing has written to the instance yet, so its current values must still be the
        // defaults.
        EXPECT_NEAR (parameter->getValue(), parameter->getDefaultValue(), 1.0e-6);

        // Hosts step choices and switches; floats and integers are continuous to a VST3 host.
        const int steps = parameter->getNumSteps();
        if (expected.kind == Kind::Choice)
            EXPECT_EQ (steps, expected.numChoices);
        else if (expected.kind == Kind::Bool)
            EXPECT_EQ (steps, 2);
        else
            EXPECT_EQ (steps, juce::AudioProcessor::getDefaultNumParameterSteps());
    }
}

} // namespace hostVst3Tests
