/*
 * Pins down what a host sees of the processor's parameters: their order, identifiers, ranges and
 * defaults, the texts of choice lists, and how typed text turns into a value. Each test builds its
 * own processor, so no state passes between them. The layout test walks the processor's list in
 * step with expectedLayout, so a parameter added, removed or moved has to be matched there and in
 * the counts per kind.
 */
#include "ExpectedLayout.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace parameterLayoutTests
{

using namespace quelma::test;

// Position i in the processor must be entry i of the table. Hosts may address parameters by index
// and saved sessions by identifier, so a swap of two entries fails here even when both are
// otherwise right.
TEST (ParameterLayout, PublishesEveryParameterInOrderWithItsRangeDefaultAndSkew)
{
    QUELMAAudioProcessor processor;
    const auto& parameters = processor.getParameters();
    // This has to stop the test: the loop indexes the processor's list by the table's length.
    ASSERT_EQ (parameters.size(), (int) expectedLayout.size());

    std::set<juce::String> seen;
    int floats = 0, ints = 0, bools = 0, choices = 0;

    for (size_t i = 0; i < expectedLayout.size(); ++i)
    {
        const auto& expected = expectedLayout[i];
        SCOPED_TRACE (expected.id);

        auto* parameter = dynamic_cast<juce::RangedAudioParameter*> (parameters[(int) i]);
        ASSERT_NE (parameter, nullptr);
        EXPECT_EQ (parameter->getParameterID(), juce::String (expected.id));
        EXPECT_EQ (parameter->getName (100), juce::String (expected.name));
        EXPECT_EQ (parameter->getVersionHint(), 1);
        EXPECT_TRUE (parameter->isAutomatable());
        EXPECT_TRUE (parameter->getLabel().isEmpty());
        // The set reports whether the identifier was new, so the second use of one fails even if
        // the table repeats it too.
        EXPECT_TRUE (seen.insert (expected.id).second) << "duplicate identifier";

        const auto& range = parameter->getNormalisableRange();
        EXPECT_FLOAT_EQ (range.start, expected.min);
        EXPECT_FLOAT_EQ (range.end, expected.max);
        EXPECT_FLOAT_EQ (range.skew, expected.skew);
        EXPECT_FALSE (range.symmetricSkew);
        // The tree starts from the normalised default, so a zero in a wide range may come back a few ulps off.
        const float tolerance = 1.0e-6f * (expected.max - expected.min);
        // The two checks differ: this one reads the value a new processor holds, the next one the
        // default the parameter reports, which is normalised and has to be converted back to the
        // parameter's own units.
        EXPECT_NEAR (getParameter (processor, expected.id), expected.defaultValue, tolerance);
        EXPECT_NEAR (parameter->convertFrom0to1 (parameter->getDefaultValue()), expected.defaultValue, tolerance);

        switch (expected.kind)
        {
            case Kind::Float:
                ++floats;
                EXPECT_NE (dynamic_cast<juce::AudioParameterFloat*> (parameter), nullptr);
                // Only float parameters are held to the 0.001 step; the other kinds are checked by
                // their JUCE class, and choices by their number of entries as well.
                EXPECT_FLOAT_EQ (range.interval, 0.001f);
                break;
            case Kind::Int:
                ++ints;
                EXPECT_NE (dynamic_cast<juce::AudioParameterInt*> (parameter), nullptr);
                break;
            case Kind::Bool:
                ++bools;
                EXPECT_NE (dynamic_cast<juce::AudioParameterBool*> (parameter), nullptr);
                break;
            case Kind::Choice:
                ++choices;
                auto* choice = dynamic_cast<juce::AudioParameterChoice*> (parameter);
                ASSERT_NE (choice, nullptr);
                EXPECT_EQ (choice->choices.size(), expected.numChoices);
                break;
        }
    }

    // The four counts add up to 99, the number of PARAM elements the preset file test expects, so
    // a new parameter changes both places.
    EXPECT_EQ (floats, 46);
    EXPECT_EQ (bools, 20);
    EXPECT_EQ (choices, 18);
    EXPECT_EQ (ints, 15);
}

// A choice is set by its index, so the order of the texts matters as much as their wording.
// ENGINE_MODE at 1, for instance, is SAMPLE, which makeDrySampler relies on; putting a new entry
// in the middle would change what stored values mean.
TEST (ParameterLayout, ChoiceListsCarryTheirExactTexts)
{
    QUELMAAudioProcessor processor;
    const auto choicesOf = [&] (const char* id)
    { return dynamic_cast<juce::AudioParameterChoice*> (processor.parameters.getParameter (id))->choices; };

    EXPECT_EQ (choicesOf ("OSC2_WAVE"), juce::StringArray ({ "Sine", "Saw", "Square", "Triangle" }));
    EXPECT_EQ (choicesOf ("FILTER_TYPE"), juce::StringArray ({ "LP", "HP", "BP" }));
    EXPECT_EQ (choicesOf ("MOD3_SOURCE"), juce::StringArray ({ "LFO 1", "LFO 2", "Velocity" }));
    EXPECT_EQ (choicesOf ("MOD4_DEST"), juce::StringArray ({ "Cutoff", "Pitch", "Level", "ZIRK Core" }));
    EXPECT_EQ (choicesOf ("ARP_MODE"), juce::StringArray ({ "Up", "Down", "Up/Down", "Random" }));
    EXPECT_EQ (choicesOf ("LFO1_SYNC_RATE"), juce::StringArray ({ "1/1", "1/2", "1/4", "1/8", "1/16" }));
    EXPECT_EQ (choicesOf ("MIDI_TARGET"), juce::StringArray ({ "Cutoff", "QUELMA Core", "Filter Amount", "Master",
                                                                "Drive", "Resonance", "Glide", "Sample Level" }));
    EXPECT_EQ (choicesOf ("ENGINE_MODE"), juce::StringArray ({ "SYNTH", "SAMPLE", "HYBRID" }));
}

TEST (ParameterLayout, TextFromAHostOrATextBoxReadsAsTheNumberItStartsWithInsideTheRange)
{
    QUELMAAudioProcessor processor;

    // What is not a number reads as 0, as plain words always have; an infinity, typed or too big a
    // number, goes to the end of the range it points to; a number longer than the reader keeps is read
    // from its leading digits; an integer beyond int's range saturates instead of wrapping round.
    const juce::String seventyDigits = juce::String::repeatedString ("1234567890", 7);
    // Expected values are in the parameter's own units: an index for a choice (HP is 1), 0 or 1
    // for a switch. A reading of 0 is still limited to the range, so "abc" gives 30 for CUTOFF but
    // 0 for MASTER, whose range includes 0. The large integers are picked to expose wrapping: in
    // 32 bits 4294967295 would become -1 instead of 12, and 4294967296 would turn ARP_ON off
    // instead of on.
    const struct
    {
        const char* id;
        juce::String text;
        float expected;
    } cases[]{
        { "CUTOFF", "2500 Hz", 2500.0f },
        { "CUTOFF", " 640", 640.0f },
        { "CUTOFF", "1e30", 20000.0f },
        { "CUTOFF", "abc", 30.0f },
        { "CUTOFF", "nan", 30.0f },
        { "CUTOFF", "inf", 20000.0f },
        { "CUTOFF", "1e99999", 20000.0f },
        { "CUTOFF", "-1e99999", 30.0f },
        { "CUTOFF", seventyDigits, 20000.0f },
        { "CUTOFF", "-" + seventyDigits + " Hz", 30.0f },
        { "MASTER", "-6 dB", -6.0f },
        { "MASTER", "-inf", -36.0f },
        { "MASTER", "-INF dB", -36.0f },
        { "MASTER", " -Infinity", -36.0f },
        { "MASTER", "+inf", 6.0f },
        { "MASTER", "INFINITY", 6.0f },
        { "MASTER", "1e999", 6.0f },
        { "MASTER", "-nan", 0.0f },
        { "MASTER", "info", 0.0f },
        { "MASTER", "-infinite", 0.0f },
        { "DRIVE", "2.5e-1", 0.25f },
        { "DRIVE", "2.5e-00001", 0.25f },
        { "DRIVE", "0." + seventyDigits, 0.123f },
        { "DRIVE", "7.62939453125e-6040893555", 0.0f },
        { "DRIVE", "1e+2147483648", 1.0f },
        { "OSC1_SEMI", "-7", -7.0f },
        { "OSC1_SEMI", "+5", 5.0f },
        { "OSC1_SEMI", "4294967295", 12.0f },
        { "OSC1_SEMI", "-2147483648", -12.0f },
        { "OSC1_SEMI", "-inf", -12.0f },
        { "UNISON", "3.9", 3.0f },
        { "UNISON", "inf", 7.0f },
        { "UNISON", "Infinity", 7.0f },
        { "UNISON", "-inf", 1.0f },
        { "UNISON", "1e99999", 7.0f },
        { "UNISON", "-1e99999", 1.0f },
        { "UNISON", "nan", 1.0f },
        { "UNISON", "5 voices", 5.0f },
        { "FILTER_TYPE", "HP", 1.0f },
        { "FILTER_TYPE", "inf", 2.0f },
        { "FILTER_TYPE", "+Infinity", 2.0f },
        { "FILTER_TYPE", "-inf", 0.0f },
        { "FILTER_TYPE", "1e99999", 2.0f },
        { "FILTER_TYPE", "-" + seventyDigits, 0.0f },
        { "FILTER_TYPE", "nan", 0.0f },
        { "FILTER_TYPE", "banana", 0.0f },
        { "ARP_RATE", "1/16", 4.0f },
        { "ARP_RATE", "INF", 4.0f },
        { "ARP_ON", "on", 1.0f },
        { "ARP_ON", "No", 0.0f },
        { "ARP_ON", "0", 0.0f },
        { "ARP_ON", "4294967296", 1.0f },
        { "ARP_ON", "-2147483648", 1.0f },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.id) + " \"" + c.text + "\"");
        auto* parameter = processor.parameters.getParameter (c.id);
        ASSERT_NE (parameter, nullptr);

        const auto normalised = parameter->getValueForText (c.text);
        EXPECT_TRUE (std::isfinite (normalised));
        // getValueForText answers in the normalised 0 to 1 form, so it is converted before
        // comparing. The tolerance of 0.01 lets the long fraction 0.1234567890... match 0.123.
        EXPECT_NEAR (parameter->convertFrom0to1 (normalised), c.expected, 0.01f);
    }
}

} // namespace parameterLayoutTests
