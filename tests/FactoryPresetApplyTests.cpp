/*
 * Checks the parameter values and the reset flag that applyFactoryPreset leaves in a processor.
 * The first test rebuilds the expected state layer by layer and compares it with the processor,
 * for indices inside and outside the bank. The later tests pin chosen values by hand, so a mistake
 * shared by that model and the processor can still show. They also cover the assignments a preset
 * must keep, the loaded sample, and an audio block that runs halfway through the writes.
 */
#include "OneShotTestFiles.h"
#include "TestSupport.h"
#include "presets/FactoryPresets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>

namespace factoryPresetApplyTests
{

namespace
{
using quelma::test::getParameter;
using quelma::test::setParameter;

const char* const keptParameterIDs[] = { "ENGINE_MODE",   "MIDI_TARGET",         "MIDI_CC_CUTOFF", "MIDI_CC_CORE",
                                         "MIDI_CC_FAMT",  "MIDI_CC_MASTER",      "MIDI_CC_DRIVE",  "MIDI_CC_RESONANCE",
                                         "MIDI_CC_GLIDE", "MIDI_CC_SAMPLE_LEVEL" };

bool isKept (const juce::String& parameterID)
{
    for (auto* kept : keptParameterIDs)
        if (parameterID == kept)
            return true;

    return false;
}

juce::RangedAudioParameter& parameterNamed (QUELMAAudioProcessor& processor, const juce::String& parameterID)
{
    auto* parameter = processor.parameters.getParameter (parameterID);
    jassert (parameter != nullptr);
    return *parameter;
}

float defaultOf (QUELMAAudioProcessor& processor, const juce::String& parameterID)
{
    auto& parameter = parameterNamed (processor, parameterID);
    return parameter.convertFrom0to1 (parameter.getDefaultValue());
}

// Moves every parameter away from where a preset would put it.
void scrambleAllParameters (QUELMAAudioProcessor& processor, juce::Random& random)
{
    for (auto* parameter : processor.getParameters())
        parameter->setValueNotifyingHost (random.nextFloat());
}

void expectNear (float actual, float expected, const juce::String& parameterID)
{
    // The tolerance grows with the expected value but does not fall below 0.0001: a cutoff of
    // 12000 may be off by 1.2, a level of 0.45 by 0.0001.
    EXPECT_NEAR (actual, expected, 1.0e-4f * std::max (1.0f, std::abs (expected))) << parameterID;
}

// What each parameter holds after a preset: kept values, the preset's own settings, the sections
// switched off where their amounts are zero, and for everything else the default (a quieter OSC2).
std::map<juce::String, float> expectedValuesAfter (QUELMAAudioProcessor& processor, const FactoryPreset* preset,
                                                   const std::map<juce::String, float>& keptValues)
{
    // The layers below overwrite one another, so their order decides the result: defaults, the
    // quieter OSC2, the kept values, the preset, and last the switches, which depend on the
    // amounts that came out of the layers before.
    std::map<juce::String, float> expected;

    for (auto* parameter : processor.getParameters())
    {
        auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (parameter);
        expected[ranged->getParameterID()] = ranged->convertFrom0to1 (ranged->getDefaultValue());
    }

    // Goes in before the preset's settings, so a preset with its own OSC2_LEVEL replaces it, while
    // one without, such as Init QUELMA, ends at 0.45.
    expected["OSC2_LEVEL"] = 0.45f;

    // A fraction left by scrambling is dropped toward zero: 74.6 becomes 74 and -0.4 becomes 0.
    for (const auto& [parameterID, value] : keptValues)
        expected[parameterID] = std::trunc (value);

    if (preset != nullptr)
        for (const auto& setting : preset->values)
        {
            const auto& range = parameterNamed (processor, setting.parameterID).getNormalisableRange();
            // The raw setting may fall between two steps of the parameter, so the expected value
            // is the legal one it snaps to, clamped to the range.
            expected[setting.parameterID] = range.snapToLegalValue (setting.value);
        }

    // Takes the size of the amount, so a negative amount counts as one, and compares strictly:
    // 0.001 itself leaves the switch as it was. It can turn a switch off but not on.
    const auto switchOffBelow = [&] (const char* amountID, const char* switchID, float threshold)
    {
        if (std::abs (expected[amountID]) < threshold)
            expected[switchID] = 0.0f;
    };

    switchOffBelow ("LFO1_AMT", "LFO1_ON", 0.001f);
    switchOffBelow ("LFO2_AMT", "LFO2_ON", 0.001f);
    expected["MOD_MATRIX_ON"] = 0.0f; // no preset sets a mod amount, and all four were reset to 0
    switchOffBelow ("CHORUS_MIX", "CHORUS_ON", 0.001f);
    switchOffBelow ("DELAY_MIX", "DELAY_ON", 0.001f);
    switchOffBelow ("REVERB_MIX", "REVERB_ON", 0.001f);

    // Needs the three effect switches settled first. Init QUELMA sets all three mixes to 0, so the
    // switches and then the rack go off; one remaining effect is enough to keep the rack at its
    // default.
    if (expected["CHORUS_ON"] < 0.5f && expected["DELAY_ON"] < 0.5f && expected["REVERB_ON"] < 0.5f)
        expected["FX_RACK_ON"] = 0.0f;

    return expected;
}
} // namespace

TEST (ApplyFactoryPreset, EveryIndexLeavesDefaultsTheInitValuesThePresetAndTheKeptAssignments)
{
    QUELMAAudioProcessor processor;
    juce::Random random (4711);
    const auto& bank = getFactoryPresets();

    // With 61 presets this runs from -2 to 62, two indices beyond either end of the bank.
    for (int index = -2; index <= (int) bank.size() + 1; ++index)
    {
        SCOPED_TRACE ("index " + std::to_string (index));
        scrambleAllParameters (processor, random);

        std::map<juce::String, float> keptValues;

        for (auto* parameterID : keptParameterIDs)
            keptValues[parameterID] = getParameter (processor, parameterID);

        // Cleared first, so that the check at the end proves this call raised the flag and not an
        // earlier round of the loop.
        processor.resetRequested = false;
        processor.applyFactoryPreset (index);

        const auto* preset = index >= 0 && index < (int) bank.size() ? &bank[(size_t) index] : nullptr;

        for (const auto& [parameterID, value] : expectedValuesAfter (processor, preset, keptValues))
            expectNear (getParameter (processor, parameterID), value, parameterID);

        EXPECT_TRUE (processor.resetRequested.load());
    }
}

TEST (ApplyFactoryPreset, InitPresetSwitchesOffEverythingWithoutAnAmount)
{
    QUELMAAudioProcessor processor;
    processor.applyFactoryPreset (0);

    // Mixes three sources: settings of the preset such as MASTER, defaults it leaves alone such as
    // OSC2_FINE, and kept parameters, which still hold their defaults because the processor is
    // new.
    const std::pair<const char*, float> expected[] = {
        { "OSC2_ON", 0.0f },       { "SUB_LEVEL", 0.0f },   { "CUTOFF", 12000.0f },      { "DRIVE", 0.0f },
        { "ZIRK_CORE", 0.0f },     { "F_AMOUNT", 0.0f },    { "MASTER", -8.0f },         { "CHORUS_MIX", 0.0f },
        { "DELAY_MIX", 0.0f },     { "REVERB_MIX", 0.0f },  { "LFO1_ON", 0.0f },         { "LFO2_ON", 0.0f },
        { "CHORUS_ON", 0.0f },     { "DELAY_ON", 0.0f },    { "REVERB_ON", 0.0f },       { "FX_RACK_ON", 0.0f },
        { "MOD_MATRIX_ON", 0.0f }, { "OSC1_ON", 1.0f },     { "OSC2_LEVEL", 0.45f },     { "OSC2_FINE", 8.0f },
        { "MIDI_LEARN", 0.0f },    { "ENGINE_MODE", 1.0f }, { "MIDI_CC_CUTOFF", -1.0f },
    };

    for (const auto& [parameterID, value] : expected)
        expectNear (getParameter (processor, parameterID), value, parameterID);
}

TEST (ApplyFactoryPreset, AnIndexOutsideTheBankGivesTheInitValuesWithTheEffectsStillOn)
{
    // 61 is the first index past the end; the two limits would expose a bounds check that
    // overflows or truncates.
    for (int index : { -1, 61, std::numeric_limits<int>::min(), std::numeric_limits<int>::max() })
    {
        QUELMAAudioProcessor processor;
        processor.applyFactoryPreset (index);

        EXPECT_EQ (getParameter (processor, "LFO1_ON"), 0.0f);
        EXPECT_EQ (getParameter (processor, "LFO2_ON"), 0.0f);
        EXPECT_EQ (getParameter (processor, "MOD_MATRIX_ON"), 0.0f);

        // Without a preset the mixes stay at their init values of 0.2, 0.18 and 0.18, well above
        // the switch-off threshold, so the effects remain on.
        for (auto* parameterID : { "CHORUS_ON", "DELAY_ON", "REVERB_ON", "FX_RACK_ON" })
            EXPECT_EQ (getParameter (processor, parameterID), 1.0f) << parameterID;

        expectNear (getParameter (processor, "CHORUS_MIX"), 0.2f, "CHORUS_MIX");
        expectNear (getParameter (processor, "DELAY_MIX"), 0.18f, "DELAY_MIX");
        expectNear (getParameter (processor, "REVERB_MIX"), 0.18f, "REVERB_MIX");
        expectNear (getParameter (processor, "OSC2_LEVEL"), 0.45f, "OSC2_LEVEL");
    }
}

TEST (ApplyFactoryPreset, KeepsTheEngineModeAndWhatMidiLearnWasTaughtButEndsLearning)
{
    QUELMAAudioProcessor processor;
    setParameter (processor, "ENGINE_MODE", 2.0f);
    setParameter (processor, "MIDI_LEARN", 1.0f);
    setParameter (processor, "MIDI_TARGET", 5.0f);
    setParameter (processor, "MIDI_CC_CUTOFF", 74.0f);
    // 0 is a value to keep, distinct from the -1 that the untouched MIDI_CC_GLIDE holds.
    setParameter (processor, "MIDI_CC_SAMPLE_LEVEL", 0.0f);

    for (int index = 0; index < (int) getFactoryPresets().size(); ++index)
    {
        SCOPED_TRACE (getFactoryPresets()[(size_t) index].name);
        processor.applyFactoryPreset (index);

        EXPECT_EQ (getParameter (processor, "ENGINE_MODE"), 2.0f);
        EXPECT_EQ (getParameter (processor, "MIDI_LEARN"), 0.0f);
        EXPECT_EQ (getParameter (processor, "MIDI_TARGET"), 5.0f);
        EXPECT_EQ (getParameter (processor, "MIDI_CC_CUTOFF"), 74.0f);
        EXPECT_EQ (getParameter (processor, "MIDI_CC_SAMPLE_LEVEL"), 0.0f);
        EXPECT_EQ (getParameter (processor, "MIDI_CC_GLIDE"), -1.0f);
    }
}

TEST (ApplyFactoryPreset, ClearsTheModMatrixAndTheSamplerSettingsButKeepsTheLoadedSample)
{
    QUELMAAudioProcessor processor;
    setParameter (processor, "MOD2_AMOUNT", 0.5f);
    setParameter (processor, "MOD2_DEST", 3.0f);
    setParameter (processor, "MOD4_SOURCE", 2.0f);
    setParameter (processor, "SAMPLE_LEVEL", 0.2f);
    setParameter (processor, "SAMPLE_TUNE", 7.0f);
    setParameter (processor, "SAMPLE_REVERSE", 1.0f);

    quelma::test::TemporaryFolder folder;
    quelma::test::loadSample (processor, folder, quelma::test::sineWave (1, 4800, 440.0, 48000.0, 0.5f), 48000.0);
    // Recorded after loading and before the preset, to be compared afterwards: the same sample and
    // the same generation must still be there.
    const auto sample = processor.getDisplayOneShot();
    const auto generation = processor.getOneShotGeneration();

    // Index 57 is QUELMA Prime, which sets none of the parameters listed below, so they must land
    // on their defaults.
    processor.applyFactoryPreset (57);

    for (auto* parameterID : { "MOD1_AMOUNT", "MOD2_AMOUNT", "MOD3_AMOUNT", "MOD4_AMOUNT", "MOD2_DEST", "MOD4_SOURCE",
                               "SAMPLE_LEVEL", "SAMPLE_TUNE", "SAMPLE_REVERSE" })
        expectNear (getParameter (processor, parameterID), defaultOf (processor, parameterID), parameterID);

    EXPECT_EQ (getParameter (processor, "MOD_MATRIX_ON"), 0.0f);
    EXPECT_EQ (processor.getDisplayOneShot(), sample);
    EXPECT_TRUE (processor.isOneShotLoaded());
    EXPECT_EQ (processor.getOneShotPath(), folder.file ("sample.wav").getFullPathName());
    EXPECT_EQ (processor.getOneShotGeneration(), generation);
}

TEST (ApplyFactoryPreset, ASwitchIsOffOnlyWhenItsOwnAmountIsZero)
{
    // "Reese Cartel" has chorus and reverb but no delay; "Sub Foundation" has no effect at all.
    QUELMAAudioProcessor processor;
    processor.applyFactoryPreset (2);
    EXPECT_EQ (getParameter (processor, "DELAY_ON"), 0.0f);
    EXPECT_EQ (getParameter (processor, "CHORUS_ON"), 1.0f);
    EXPECT_EQ (getParameter (processor, "REVERB_ON"), 1.0f);
    EXPECT_EQ (getParameter (processor, "FX_RACK_ON"), 1.0f);
    EXPECT_EQ (getParameter (processor, "LFO1_ON"), 1.0f);
    EXPECT_EQ (getParameter (processor, "LFO2_ON"), 0.0f);

    // Applied to the same processor, so the rack and LFO1 must go from on to off rather than
    // merely start off.
    processor.applyFactoryPreset (1);
    EXPECT_EQ (getParameter (processor, "FX_RACK_ON"), 0.0f);
    EXPECT_EQ (getParameter (processor, "LFO1_ON"), 0.0f);
}

TEST (ApplyFactoryPreset, ABlockRunningWhileThePresetIsWrittenLeavesAResetForTheNextBlock)
{
    QUELMAAudioProcessor processor;
    processor.setRateAndBufferSizeDetails (48000.0, 256);
    processor.prepareToPlay (48000.0, 256);

    // The audio thread may run a block at any point between two parameter writes; here one runs as soon
    // as the cutoff (written early, by the init values) changes, and takes the pending reset.
    struct BlockOnChange final : juce::AudioProcessorParameter::Listener
    {
        explicit BlockOnChange (QUELMAAudioProcessor& p) : processor (p) {}

        void parameterValueChanged (int, float) override
        {
            // The listener is called inside the parameter write, so the block runs in the middle
            // of applyFactoryPreset. Later changes are counted but start no further block, which
            // leaves a newly raised reset pending.
            if (blocksRun++ == 0)
            {
                juce::AudioBuffer<float> buffer (2, 256);
                juce::MidiBuffer midi;
                processor.processBlock (buffer, midi);
            }
        }

        void parameterGestureChanged (int, bool) override {}

        QUELMAAudioProcessor& processor;
        int blocksRun = 0;
    } blockOnChange (processor);

    auto& cutoff = parameterNamed (processor, "CUTOFF");
    // Written before the listener is attached, or this write would use up the one block before the
    // preset is applied.
    setParameter (processor, "CUTOFF", 500.0f);
    cutoff.addListener (&blockOnChange);
    processor.applyFactoryPreset (11);
    // The parameter holds a plain pointer, so the listener must be detached before it goes out of
    // scope.
    cutoff.removeListener (&blockOnChange);

    ASSERT_GT (blockOnChange.blocksRun, 0);
    EXPECT_TRUE (processor.resetRequested.load());
}

} // namespace factoryPresetApplyTests
