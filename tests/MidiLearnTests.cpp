/*
 * Tests MIDI learn and the controller map on the complete processor. The fixture prepares the
 * processor, and most tests feed it short controller buffers through the mapping step alone, while
 * the last goes through processBlock. Results are read back as normalised or plain parameter
 * values. Each test gets a fresh processor, so assignments made in one cannot reach another.
 */
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace midiLearnTests
{

using namespace quelma::test;

struct LearnFixture : public ::testing::Test
{
    QUELMAAudioProcessor processor;

    void SetUp() override { processor.prepareToPlay (48000.0, 512); }

    // Places the messages one sample apart in the order given, so that "first controller" is
    // defined by position and not just by insertion order.
    juce::MidiBuffer controllers (std::initializer_list<juce::MidiMessage> messages)
    {
        juce::MidiBuffer midi;
        int position = 0;
        for (const auto& message : messages)
            midi.addEvent (message, position++);
        return midi;
    }

    void run (std::initializer_list<juce::MidiMessage> messages)
    {
        auto midi = controllers (messages);
        processor.processMidiLearnAndCcMap (midi);
    }

    float normalised (const char* id) { return processor.parameters.getParameter (id)->getValue(); }

    // A snapshot of normalised values keyed by parameter ID. Comparing two of them shows a change
    // in any ranged parameter, including the assignments and the learn switch, not just in the
    // mapped targets.
    std::map<juce::String, float> allValues()
    {
        std::map<juce::String, float> values;
        for (auto* parameter : processor.getParameters())
            if (auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (parameter))
                values[ranged->getParameterID()] = ranged->getValue();
        return values;
    }
};

// Short form for a controller message. The argument order is channel, number, value.
juce::MidiMessage cc (int channel, int number, int value)
{
    return juce::MidiMessage::controllerEvent (channel, number, value);
}

TEST_F (LearnFixture, LearnsEachTargetFromTheFirstControllerAndThenDrivesIt)
{
    for (int row = 0; row < (int) midiCcMap.size(); ++row)
    {
        const auto& entry = midiCcMap[(size_t) row];
        SCOPED_TRACE (entry.targetParameterId);
        // Each row gets its own controller, starting at 20 for row 0, so an assignment left over
        // from an earlier row could not pass for the new one.
        const int number = 20 + row;
        // Gives 1, 6, 11, 16, 5 for the first five rows, so learning is tried on differing
        // channels.
        const int channel = 1 + (row * 5) % 16; // learning ignores the channel

        setParameter (processor, "MIDI_TARGET", (float) row);
        setParameter (processor, "MIDI_LEARN", 1.0f);

        // The first controller is learnt; the second, in the same block, is not.
        run ({ cc (channel, number, 100), cc (channel, 99, 10) });

        EXPECT_EQ ((int) getParameter (processor, entry.ccParameterId), number);
        EXPECT_FALSE (processor.engineParameters.midiLearn.isOn());
        // The message that teaches the assignment also moves the target: value 100 becomes 100 /
        // 127, about 0.787. Had the second controller been applied, the target would have ended
        // elsewhere.
        EXPECT_NEAR (normalised (entry.targetParameterId), 100.0f / 127.0f, 1.0e-3f);
        // Row 4 is the Drive row. Its assignment must stay at -1, meaning unassigned, while the
        // other rows learn.
        EXPECT_EQ ((int) getParameter (processor, "MIDI_CC_DRIVE"), row == 4 ? number : -1);

        // From now on the controller drives the whole range, on any channel.
        auto* target = processor.parameters.getParameter (entry.targetParameterId);
        run ({ cc (16, number, 0) });
        EXPECT_FLOAT_EQ (getParameter (processor, entry.targetParameterId), target->getNormalisableRange().start);
        run ({ cc (3, number, 127) });
        EXPECT_FLOAT_EQ (getParameter (processor, entry.targetParameterId), target->getNormalisableRange().end);

        // Unassign again so that the next row starts from a clean map.
        setParameter (processor, entry.ccParameterId, -1.0f);
    }
}

TEST_F (LearnFixture, ControllerValuesFollowTheTargetsSkew)
{
    setParameter (processor, "MIDI_CC_CUTOFF", 1.0f);
    setParameter (processor, "MIDI_CC_MASTER", 2.0f);
    setParameter (processor, "MIDI_CC_GLIDE", 3.0f);

    run ({ cc (1, 1, 64), cc (1, 2, 64), cc (1, 3, 64) });

    // The normalised position is about 0.504. With a skew of 0.22 the cutoff is 30 + 19970 *
    // 0.504^(1/0.22), about 916 Hz, far below the middle of the range. Master has no skew and
    // lands near -14.8, and glide, with a skew of 0.35, lands near 0.28.
    const double x = 64.0 / 127.0;
    EXPECT_NEAR (getParameter (processor, "CUTOFF"), 30.0 + 19970.0 * std::pow (x, 1.0 / 0.22), 0.01);
    EXPECT_NEAR (getParameter (processor, "CUTOFF"), 916.0, 1.0);
    EXPECT_NEAR (getParameter (processor, "MASTER"), -36.0 + 42.0 * x, 0.001);
    EXPECT_NEAR (getParameter (processor, "GLIDE"), 2.0 * std::pow (x, 1.0 / 0.35), 0.001);
}

TEST_F (LearnFixture, OneControllerServesEveryTargetAssignedToIt)
{
    setParameter (processor, "MIDI_CC_CUTOFF", 1.0f);
    setParameter (processor, "MIDI_CC_DRIVE", 1.0f);

    // 127 maps to exactly 1.0, so both targets must reach the very end of their ranges from a
    // single message.
    run ({ cc (1, 1, 127) });

    EXPECT_FLOAT_EQ (getParameter (processor, "CUTOFF"), 20000.0f);
    EXPECT_FLOAT_EQ (getParameter (processor, "DRIVE"), 1.0f);
}

TEST_F (LearnFixture, UnassignedControllersAndOtherMessagesChangeNothing)
{
    setParameter (processor, "MIDI_CC_RESONANCE", 7.0f);
    // Taken after the assignment is made, so the comparison covers only what the messages do.
    const auto before = allValues();

    // Controller 7 is the assigned one, and it is absent here. The note, the pitch wheel and the
    // program change carry the number 7 in their data, which must not be mistaken for a controller
    // number. Controllers 0 and 127 cover the ends of the number range.
    run ({ cc (1, 8, 127), cc (16, 0, 0), cc (1, 127, 64), juce::MidiMessage::noteOn (1, 7, 1.0f),
           juce::MidiMessage::pitchWheel (1, 7), juce::MidiMessage::programChange (1, 7) });

    EXPECT_EQ (allValues(), before);
}

TEST_F (LearnFixture, ControllerMessagesStayInTheBuffer)
{
    // With learning on and controller 5 already assigned, one buffer exercises both the learning
    // and the mapping.
    setParameter (processor, "MIDI_LEARN", 1.0f);
    setParameter (processor, "MIDI_CC_CUTOFF", 5.0f);

    auto midi = controllers ({ cc (2, 5, 10), juce::MidiMessage::noteOn (1, 60, 0.5f), cc (9, 74, 99) });
    const auto before = midi;
    processor.processMidiLearnAndCcMap (midi);

    ASSERT_EQ (midi.getNumEvents(), before.getNumEvents());
    // Walks the copy in step with the processed buffer. The equal event counts asserted above keep
    // this iterator from running past the end.
    auto expected = before.cbegin();
    for (const auto metadata : midi)
    {
        EXPECT_EQ (metadata.samplePosition, (*expected).samplePosition);
        EXPECT_EQ (metadata.getMessage().getDescription(), (*expected).getMessage().getDescription());
        ++expected;
    }
}

TEST_F (LearnFixture, EveryWriteIsWrappedInAChangeGesture)
{
    // Records parameter notifications as text in the order they arrive, so that both the pairing
    // of gestures and the sequence of writes can be compared at once.
    struct GestureLog final : public juce::AudioProcessorListener
    {
        juce::StringArray events;
        void audioProcessorParameterChanged (juce::AudioProcessor* p, int index, float) override
        {
            events.add ("change " + p->getParameters()[index]->getName (100));
        }
        void audioProcessorParameterChangeGestureBegin (juce::AudioProcessor* p, int index) override
        {
            events.add ("begin " + p->getParameters()[index]->getName (100));
        }
        void audioProcessorParameterChangeGestureEnd (juce::AudioProcessor* p, int index) override
        {
            events.add ("end " + p->getParameters()[index]->getName (100));
        }
        void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}
    };

    setParameter (processor, "MIDI_TARGET", 4.0f);
    setParameter (processor, "MIDI_LEARN", 1.0f);

    GestureLog log;
    // Attached only after the setup writes, so the log holds nothing but what the controller
    // causes. It is removed before the log goes out of scope, as the processor outlives it.
    processor.addListener (&log);
    run ({ cc (1, 74, 100) });
    processor.removeListener (&log);

    // The order is part of the check: the assignment is stored first, then learning is switched
    // off, then the target takes the controller's value.
    const juce::StringArray expected{ "begin MIDI CC Drive", "change MIDI CC Drive", "end MIDI CC Drive",
                                      "begin MIDI Learn",    "change MIDI Learn",    "end MIDI Learn",
                                      "begin Drive",         "change Drive",         "end Drive" };
    EXPECT_EQ (log.events, expected);
}

TEST_F (LearnFixture, ALearntControllerMovesTheCutoffThroughTheBlock)
{
    // Through processBlock: the keyboard merge runs first, and the value is in place for the voices.
    setParameter (processor, "MIDI_LEARN", 1.0f);
    juce::AudioBuffer<float> buffer (2, 512);
    auto midi = controllers ({ cc (1, 74, 127) });
    processor.processBlock (buffer, midi);

    EXPECT_EQ (processor.engineParameters.midiCcAssignment[0].integer(), 74);
    EXPECT_FLOAT_EQ (processor.engineParameters.cutoff.value(), 20000.0f);

    // The assignment persists between blocks: learning is off by now, yet the same controller
    // moves the cutoff to the bottom of its range, 30 Hz.
    midi = controllers ({ cc (1, 74, 0) });
    processor.processBlock (buffer, midi);
    EXPECT_FLOAT_EQ (processor.engineParameters.cutoff.value(), 30.0f);
}

} // namespace midiLearnTests
