#include "engine/PluginProcessor.h"
#include "presets/FactoryPresets.h"

#include <array>
#include <cmath>

namespace
{
// The common starting point of every factory preset: the layout defaults, except a quieter OSC2.
// Engine mode, MIDI learn, the mod matrix and the sampler are not listed; they keep what the reset gives them.
const std::array<PresetValue, 65> presetInitValues { {
    // clang-format off
    { "OSC1_WAVE", 1.0f }, { "OSC1_OCT", 0.0f }, { "OSC1_SEMI", 0.0f }, { "OSC1_FINE", 0.0f },
    { "OSC1_LEVEL", 0.75f }, { "OSC2_WAVE", 1.0f }, { "OSC2_OCT", 0.0f }, { "OSC2_SEMI", 0.0f },
    { "OSC2_FINE", 8.0f }, { "OSC2_LEVEL", 0.45f }, { "SUB_LEVEL", 0.2f }, { "NOISE_LEVEL", 0.0f },
    { "FILTER_TYPE", 0.0f }, { "CUTOFF", 8000.0f }, { "RESONANCE", 0.15f }, { "DRIVE", 0.12f },
    { "F_ATTACK", 0.01f }, { "F_DECAY", 0.25f }, { "F_SUSTAIN", 0.25f }, { "F_RELEASE", 0.35f },
    { "F_AMOUNT", 0.45f }, { "A_ATTACK", 0.01f }, { "A_DECAY", 0.2f }, { "A_SUSTAIN", 0.8f },
    { "A_RELEASE", 0.4f }, { "UNISON", 1.0f }, { "DETUNE", 0.18f }, { "SPREAD", 0.55f },
    { "LFO1_RATE", 1.0f }, { "LFO1_AMT", 0.0f }, { "LFO2_RATE", 5.0f }, { "LFO2_AMT", 0.0f },
    { "ZIRK_CORE", 0.25f }, { "CHORUS_RATE", 0.8f }, { "CHORUS_DEPTH", 0.35f }, { "CHORUS_MIX", 0.2f },
    { "DELAY_TIME", 280.0f }, { "DELAY_FB", 0.28f }, { "DELAY_MIX", 0.18f }, { "DELAY_SYNC", 1.0f },
    { "DELAY_RATE", 3.0f }, { "REVERB_SIZE", 0.45f }, { "REVERB_DAMP", 0.35f }, { "REVERB_MIX", 0.18f },
    { "ARP_ON", 0.0f }, { "ARP_MODE", 0.0f }, { "ARP_RATE", 3.0f }, { "ARP_OCT", 1.0f },
    { "LFO1_SYNC", 0.0f }, { "LFO1_SYNC_RATE", 2.0f }, { "LFO2_SYNC", 0.0f }, { "LFO2_SYNC_RATE", 3.0f },
    { "MONO_MODE", 0.0f }, { "LEGATO", 1.0f }, { "GLIDE", 0.08f }, { "MASTER", -6.0f },
    { "OSC1_ON", 1.0f }, { "OSC2_ON", 1.0f }, { "LFO1_ON", 1.0f }, { "LFO2_ON", 1.0f },
    { "MOD_MATRIX_ON", 1.0f }, { "FX_RACK_ON", 1.0f }, { "CHORUS_ON", 1.0f }, { "DELAY_ON", 1.0f },
    { "REVERB_ON", 1.0f },
    // clang-format on
} };

// These survive a preset: the engine mode and what the user taught MIDI learn.
constexpr const char* keptParameterIDs[] = { "ENGINE_MODE",         "MIDI_TARGET",       "MIDI_CC_CUTOFF",
                                             "MIDI_CC_CORE",        "MIDI_CC_FAMT",      "MIDI_CC_MASTER",
                                             "MIDI_CC_DRIVE",       "MIDI_CC_RESONANCE", "MIDI_CC_GLIDE",
                                             "MIDI_CC_SAMPLE_LEVEL" };

float getRawValue (juce::AudioProcessorValueTreeState& tree, const char* parameterID)
{
    return tree.getRawParameterValue (parameterID)->load();
}

void setPlainValue (juce::AudioProcessorValueTreeState& tree, const char* parameterID, float plainValue)
{
    auto* parameter = tree.getParameter (parameterID);

    if (parameter == nullptr)
        return;

    const auto& range = parameter->getNormalisableRange();
    parameter->setValueNotifyingHost (range.convertTo0to1 (range.snapToLegalValue (plainValue)));
}
} // namespace

void QUELMAAudioProcessor::applyFactoryPreset (int index)
{
    std::array<int, std::size (keptParameterIDs)> keptValues {};

    for (size_t i = 0; i < keptValues.size(); ++i)
        keptValues[i] = (int) getRawValue (parameters, keptParameterIDs[i]);

    requestEngineReset();
    resetParametersToDefaults();

    setPlainValue (parameters, keptParameterIDs[0], (float) keptValues[0]);
    setPlainValue (parameters, keptParameterIDs[1], (float) keptValues[1]);
    setPlainValue (parameters, "MIDI_LEARN", 0.0f);

    for (size_t i = 2; i < keptValues.size(); ++i)
        setPlainValue (parameters, keptParameterIDs[i], (float) keptValues[i]);

    for (const auto& initValue : presetInitValues)
        setPlainValue (parameters, initValue.parameterID, initValue.value);

    const auto& bank = getFactoryPresets();

    if (index >= 0 && index < (int) bank.size())
        for (const auto& setting : bank[(size_t) index].values)
            setPlainValue (parameters, setting.parameterID, setting.value);

    const auto value = [this] (const char* parameterID) { return getRawValue (parameters, parameterID); };

    if (value ("LFO1_AMT") < 0.001f)
        setPlainValue (parameters, "LFO1_ON", 0.0f);

    if (value ("LFO2_AMT") < 0.001f)
        setPlainValue (parameters, "LFO2_ON", 0.0f);

    if (std::abs (value ("MOD1_AMOUNT")) < 0.0025f && std::abs (value ("MOD2_AMOUNT")) < 0.0025f &&
        std::abs (value ("MOD3_AMOUNT")) < 0.0025f && std::abs (value ("MOD4_AMOUNT")) < 0.0025f)
        setPlainValue (parameters, "MOD_MATRIX_ON", 0.0f);

    if (value ("CHORUS_MIX") < 0.001f)
        setPlainValue (parameters, "CHORUS_ON", 0.0f);

    if (value ("DELAY_MIX") < 0.001f)
        setPlainValue (parameters, "DELAY_ON", 0.0f);

    if (value ("REVERB_MIX") < 0.001f)
        setPlainValue (parameters, "REVERB_ON", 0.0f);

    if (value ("CHORUS_ON") < 0.5f && value ("DELAY_ON") < 0.5f && value ("REVERB_ON") < 0.5f)
        setPlainValue (parameters, "FX_RACK_ON", 0.0f);

    // A block that ran while the values above were written has taken the first request and may have
    // started notes from a mixture of the old and the new preset; make the next block start clean again.
    requestEngineReset();
}
