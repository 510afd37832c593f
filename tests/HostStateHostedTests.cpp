/*
 * Checks that state survives the trip through JUCE's VST3 host, which keeps the plug-in's own
 * block as text in the IComponent child of a VST3PluginState element. One helper builds that
 * wrapping and the other undoes it, so a test can feed the hosted plug-in a block written by a
 * directly constructed processor, or parse what the hosted one saved. The first test carries
 * random parameter values between two hosted instances. The second restores a state that names a
 * sample file, then renders a note to hear it.
 */
#include "HostedPlugin.h"
#include "OneShotTestFiles.h"

#include "engine/StateBlock.h"

#include <gtest/gtest.h>

namespace hostStateHostedTests
{

using namespace quelma::test;

namespace
{
// Our own state block inside the host-side envelope of JUCE's VST3 host, as if a DAW had saved it.
juce::MemoryBlock asHostedState (const juce::MemoryBlock& componentState)
{
    juce::XmlElement state ("VST3PluginState");
    // MemoryBlock's text encoding is JUCE's own, with the byte count in front, and is not standard
    // Base64, so both directions have to go through MemoryBlock.
    state.createNewChildElement ("IComponent")->addTextElement (componentState.toBase64Encoding());
    juce::MemoryBlock block;
    juce::AudioProcessor::copyXmlToBinary (state, block);
    return block;
}

// The plug-in's own state block out of the host-side envelope.
std::unique_ptr<juce::XmlElement> componentStateOf (juce::AudioPluginInstance& plugin)
{
    juce::MemoryBlock hosted;
    plugin.getStateInformation (hosted);
    const auto envelope = juce::AudioProcessor::getXmlFromBinary (hosted.getData(), (int) hosted.getSize());
    if (envelope == nullptr || envelope->getChildByName ("IComponent") == nullptr)
        return {};

    juce::MemoryBlock component;
    component.fromBase64Encoding (envelope->getChildByName ("IComponent")->getAllSubText());
    return parseStateBlock (component.getData(), (int) component.getSize());
}
} // namespace

TEST (HostedVst3State, EveryParameterTravelsFromOneInstanceToAnother)
{
    auto source = loadBuiltVst3();
    auto target = loadBuiltVst3();
    ASSERT_NE (source, nullptr);
    ASSERT_NE (target, nullptr);

    // Legal values of every parameter, set as a host's automation would.
    QUELMAAudioProcessor reference;
    const auto& ours = reference.getParameters();
    // Parameters are paired by index: the wrapper lists the plug-in's own first and in the same
    // order, so the loops stop at ours.size() and leave out the ones it adds behind them.
    const auto& hosted = source->getParameters();
    juce::Random random (3);

    for (int i = 0; i < ours.size(); ++i)
    {
        auto* own = dynamic_cast<juce::RangedAudioParameter*> (ours[i]);
        ASSERT_NE (own, nullptr);
        const auto& range = own->getNormalisableRange();
        // Snapping happens in plain units, so a stepped parameter is sent a value it can hold: in
        // a range of 0 to 2 with step 1, 0.6 becomes 1.2, snaps to 1 and goes out as 0.5.
        const float plain = range.snapToLegalValue (range.convertFrom0to1 (random.nextFloat()));
        hosted[i]->setValueNotifyingHost (range.convertTo0to1 (plain));
    }

    juce::MemoryBlock saved;
    source->getStateInformation (saved);
    target->setStateInformation (saved.getData(), (int) saved.getSize());

    for (int i = 0; i < ours.size(); ++i)
        EXPECT_FLOAT_EQ (target->getParameters()[i]->getValue(), hosted[i]->getValue()) << hosted[i]->getName (100);

    const auto fromSource = componentStateOf (*source);
    const auto fromTarget = componentStateOf (*target);
    ASSERT_NE (fromSource, nullptr);
    ASSERT_NE (fromTarget, nullptr);
    // Passing false makes attribute order count too, so this is stricter than the value comparison
    // above.
    EXPECT_TRUE (fromTarget->isEquivalentTo (fromSource.get(), false));
}

TEST (HostedVst3State, AStateNamingASampleLoadsAndPlaysItInTheHostedPlugin)
{
    TemporaryFolder folder;
    const auto sample = folder.file ("hosted.wav");
    ASSERT_TRUE (writeSampleFile (sample, sineWave (2, 48000, 300.0, 48000.0, 0.5f), 48000.0));

    QUELMAAudioProcessor authoring;
    setParameter (authoring, "ENGINE_MODE", 1.0f);
    ASSERT_TRUE (authoring.loadOneShot (sample));
    juce::MemoryBlock ownState;
    authoring.getStateInformation (ownState);

    auto plugin = loadBuiltVst3();
    ASSERT_NE (plugin, nullptr);
    const auto hostedState = asHostedState (ownState);
    // The state arrives before prepareToPlay, so the sample has to survive being prepared.
    plugin->setStateInformation (hostedState.getData(), (int) hostedState.getSize());

    const auto saved = componentStateOf (*plugin);
    ASSERT_NE (saved, nullptr);
    EXPECT_EQ (saved->getStringAttribute ("ONE_SHOT_PATH"), sample.getFullPathName());
    EXPECT_EQ (saved->getStringAttribute ("ONE_SHOT_NAME"), juce::String ("hosted"));

    plugin->prepareToPlay (48000.0, 512);
    juce::AudioBuffer<float> block (2, 512);
    juce::MidiBuffer midi;
    float loudest = 0.0f;
    // Forty blocks of 512 are 20480 frames, about 0.43 s; the note starts in the second block.
    for (int i = 0; i < 40; ++i)
    {
        midi.clear();
        if (i == 1)
            midi.addEvent (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 110), 0);
        block.clear();
        plugin->processBlock (block, midi);
        loudest = juce::jmax (loudest, block.getMagnitude (0, 512));
    }
    plugin->releaseResources();

    EXPECT_GT (loudest, 0.1f);
    EXPECT_LT (loudest, 1.0f);
}

} // namespace hostStateHostedTests
