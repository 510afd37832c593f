/*
 * Tests the MIDI learn class without the instrument's audio processing. A stub processor carries
 * the real parameter layout, and the engine's parameter fields are built on that tree and handed
 * to the learner. Tests write plain values into the tree, send controllers directly to the learner
 * and read the outcome from the tree or the fields. Parameter changes therefore come only from the
 * test or the learner.
 */
#include "TestSupport.h"
#include "engine/EngineParameters.h"
#include "engine/MidiLearn.h"

#include <gtest/gtest.h>

namespace midiLearnUnitTests
{

using namespace quelma::test;

// MIDI learn alone, on the instrument's parameter tree held by a bare processor.
class ParameterHost final : public juce::AudioProcessor
{
public:
    // The overrides below are the minimum a processor needs to be created. Audio and state
    // callbacks stay empty because the tests call the learner themselves.
    const juce::String getName() const override { return "host"; }
    void prepareToPlay (double, int) override {}
    void releaseResources() override {}
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override {}
    using juce::AudioProcessor::processBlock;
    double getTailLengthSeconds() const override { return 0.0; }
    bool acceptsMidi() const override { return true; }
    bool producesMidi() const override { return false; }
    juce::AudioProcessorEditor* createEditor() override { return nullptr; }
    bool hasEditor() const override { return false; }
    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    const juce::String getProgramName (int) override { return {}; }
    void changeProgramName (int, const juce::String&) override {}
    void getStateInformation (juce::MemoryBlock&) override {}
    void setStateInformation (const void*, int) override {}
};

struct LearnUnit : public ::testing::Test
{
    // Members are initialised in declaration order, and each of the following needs an earlier
    // one: the tree needs the host, the parameter fields need the tree, and the learner needs the
    // fields. Reordering them would use objects before they exist.
    ParameterHost host;
    juce::AudioProcessorValueTreeState tree{ host, nullptr, "PARAMETERS",
                                             QUELMAAudioProcessor::createParameterLayout() };
    EngineParameters parameters{ tree };
    MidiLearn learn{ parameters.midiLearn, parameters.midiTarget, parameters.midiCcAssignment,
                     parameters.midiCcTarget };

    void set (const char* id, float plain)
    {
        // The notifying setter takes a value from 0 to 1, so the plain value is converted first.
        // An unknown ID would give a null pointer here.
        auto* parameter = tree.getParameter (id);
        parameter->setValueNotifyingHost (parameter->convertTo0to1 (plain));
    }

    // The raw value is in plain units, so a controller assignment reads back as its number, or -1
    // when there is none.
    float plain (const char* id) const { return tree.getRawParameterValue (id)->load(); }

    void controllers (std::initializer_list<std::pair<int, int>> numbersAndValues)
    {
        juce::MidiBuffer midi;
        int position = 0;
        for (const auto& [number, value] : numbersAndValues)
        {
            // Successive events fall on successive samples and channels, with the channel wrapping
            // after 16. This fixes which controller is first and spreads a buffer over several
            // channels.
            midi.addEvent (juce::MidiMessage::controllerEvent (1 + position % 16, number, value), position);
            ++position;
        }
        learn.processMidiLearnAndCcMap (midi);
    }
};

TEST_F (LearnUnit, LearnsTheFirstControllerForTheTargetAndThenFollowsIt)
{
    set ("MIDI_TARGET", 1.0f); // "Zirk Core"
    set ("MIDI_LEARN", 1.0f);

    controllers ({ { 21, 127 }, { 22, 5 } });
    EXPECT_EQ ((int) plain ("MIDI_CC_CORE"), 21);
    EXPECT_EQ ((int) plain ("MIDI_CC_CUTOFF"), -1);
    EXPECT_FALSE (parameters.midiLearn.isOn());
    EXPECT_FLOAT_EQ (parameters.zirkCore.value(), tree.getParameter ("ZIRK_CORE")->getNormalisableRange().end);

    controllers ({ { 21, 0 } });
    EXPECT_FLOAT_EQ (parameters.zirkCore.value(), tree.getParameter ("ZIRK_CORE")->getNormalisableRange().start);

    // Learning is over: another controller is neither learnt nor drives anything.
    const float cutoff = plain ("CUTOFF");
    // Controller 22 also came second in the learning block, so this shows it was not kept for
    // later.
    controllers ({ { 22, 90 } });
    EXPECT_EQ ((int) plain ("MIDI_CC_CORE"), 21);
    EXPECT_EQ (plain ("CUTOFF"), cutoff);
}

TEST_F (LearnUnit, WithoutLearningOnlyAssignedControllersMoveTheirTargets)
{
    set ("MIDI_CC_MASTER", 7.0f);
    set ("MIDI_CC_SAMPLE_LEVEL", 7.0f);
    // Captured after the assignments and before the controllers, so untouched rows can be compared
    // exactly.
    std::vector<float> before;
    for (const auto& target : parameters.midiCcTarget)
        before.push_back (target.value());

    // Controller 7 serves two rows at once. Controller 8 has no row, and its value 0 would pull a
    // target down to its start if it were applied.
    controllers ({ { 7, 127 }, { 8, 0 } });

    for (size_t row = 0; row < midiCcMap.size(); ++row)
    {
        const juce::String id (midiCcMap[row].targetParameterId);
        SCOPED_TRACE (id);
        const auto& target = parameters.midiCcTarget[row];
        if (id == "MASTER" || id == "SAMPLE_LEVEL")
            EXPECT_FLOAT_EQ (target.value(), target.parameter->getNormalisableRange().end);
        else
            EXPECT_EQ (target.value(), before[row]);
        // Moving targets must leave the assignments alone: 7 on the two assigned rows and -1
        // elsewhere.
        EXPECT_EQ (parameters.midiCcAssignment[row].integer(), id == "MASTER" || id == "SAMPLE_LEVEL" ? 7 : -1);
    }
}

} // namespace midiLearnUnitTests
