/*
 * Loads a factory preset into the processor's parameters by layering values: the reset defaults,
 * the kept user settings, the shared init values, then the preset's own list. A later layer
 * overwrites an earlier one, so the order of the passes decides the result. Once the values are in
 * place, they are read back to switch off modules that would contribute nothing. Each write goes
 * through the parameter tree in plain units, and an engine reset is requested both before and
 * after the writes.
 */
#include "engine/ParameterIds.h"
#include "engine/PluginProcessor.h"
#include "presets/FactoryPresets.h"

#include <array>
#include <cmath>

namespace
{
// The common starting point of every factory preset: the layout defaults, except a quieter OSC2.
// Engine mode, MIDI learn, the mod matrix and the sampler are not listed; they keep what the reset gives them.
const std::array<PresetValue, 65> presetInitValues{ {
    // clang-format off
    { paramid::osc1Wave, 1.0f }, { paramid::osc1Oct, 0.0f }, { paramid::osc1Semi, 0.0f }, { paramid::osc1Fine, 0.0f },
    { paramid::osc1Level, 0.75f }, { paramid::osc2Wave, 1.0f }, { paramid::osc2Oct, 0.0f }, { paramid::osc2Semi, 0.0f },
    { paramid::osc2Fine, 8.0f }, { paramid::osc2Level, 0.45f }, { paramid::subLevel, 0.2f },
    { paramid::noiseLevel, 0.0f }, { paramid::filterType, 0.0f }, { paramid::cutoff, 8000.0f },
    { paramid::resonance, 0.15f }, { paramid::drive, 0.12f }, { paramid::fAttack, 0.01f }, { paramid::fDecay, 0.25f },
    { paramid::fSustain, 0.25f }, { paramid::fRelease, 0.35f }, { paramid::fAmount, 0.45f },
    { paramid::aAttack, 0.01f }, { paramid::aDecay, 0.2f }, { paramid::aSustain, 0.8f }, { paramid::aRelease, 0.4f },
    { paramid::unison, 1.0f }, { paramid::detune, 0.18f }, { paramid::spread, 0.55f }, { paramid::lfo1Rate, 1.0f },
    { paramid::lfo1Amt, 0.0f }, { paramid::lfo2Rate, 5.0f }, { paramid::lfo2Amt, 0.0f }, { paramid::zirkCore, 0.25f },
    { paramid::chorusRate, 0.8f }, { paramid::chorusDepth, 0.35f }, { paramid::chorusMix, 0.2f },
    { paramid::delayTime, 280.0f }, { paramid::delayFb, 0.28f }, { paramid::delayMix, 0.18f },
    { paramid::delaySync, 1.0f }, { paramid::delayRate, 3.0f }, { paramid::reverbSize, 0.45f },
    { paramid::reverbDamp, 0.35f }, { paramid::reverbMix, 0.18f }, { paramid::arpOn, 0.0f }, { paramid::arpMode, 0.0f },
    { paramid::arpRate, 3.0f }, { paramid::arpOct, 1.0f }, { paramid::lfo1Sync, 0.0f }, { paramid::lfo1SyncRate, 2.0f },
    { paramid::lfo2Sync, 0.0f }, { paramid::lfo2SyncRate, 3.0f }, { paramid::monoMode, 0.0f },
    { paramid::legato, 1.0f }, { paramid::glide, 0.08f }, { paramid::master, -6.0f }, { paramid::osc1On, 1.0f },
    { paramid::osc2On, 1.0f }, { paramid::lfo1On, 1.0f }, { paramid::lfo2On, 1.0f }, { paramid::modMatrixOn, 1.0f },
    { paramid::fxRackOn, 1.0f }, { paramid::chorusOn, 1.0f }, { paramid::delayOn, 1.0f }, { paramid::reverbOn, 1.0f },
    // clang-format on
} };

// These survive a preset: the engine mode and what the user taught MIDI learn.
constexpr const char* keptParameterIDs[] = { paramid::engineMode,       paramid::midiTarget,      paramid::midiCcCutoff,
                                             paramid::midiCcCore,       paramid::midiCcFamt,      paramid::midiCcMaster,
                                             paramid::midiCcDrive,      paramid::midiCcResonance, paramid::midiCcGlide,
                                             paramid::midiCcSampleLevel };

// Returns the current value in plain units, not the 0 to 1 form. The identifier must exist in the
// tree, since the pointer is dereferenced unchecked.
float getRawValue (juce::AudioProcessorValueTreeState& tree, const char* parameterID)
{
    return tree.getRawParameterValue (parameterID)->load();
}

// Takes a value in the parameter's own units. Writing through the parameter also refreshes what
// getRawValue reads, so applyFactoryPreset can test values it has just set.
void setPlainValue (juce::AudioProcessorValueTreeState& tree, const char* parameterID, float plainValue)
{
    auto* parameter = tree.getParameter (parameterID);

    // An identifier the tree does not know is skipped, and the rest of the preset still applies.
    if (parameter == nullptr)
        return;

    // Snapping first limits the value to the range and its step. The host-facing setter expects 0
    // to 1, so on a linear range of 0 to 4, for example, a plain 3 would be sent as 0.75.
    const auto& range = parameter->getNormalisableRange();
    parameter->setValueNotifyingHost (range.convertTo0to1 (range.snapToLegalValue (plainValue)));
}
} // namespace

// An index outside the bank still performs the reset and leaves the init values, with unused
// modules switched off.
void QUELMAAudioProcessor::applyFactoryPreset (int index)
{
    // Whole numbers suffice for these settings; the cast would cut off any fraction. They must be
    // read before the reset below overwrites them.
    std::array<int, std::size (keptParameterIDs)> keptValues {};

    for (size_t i = 0; i < keptValues.size(); ++i)
        keptValues[i] = (int) getRawValue (parameters, keptParameterIDs[i]);

    requestEngineReset();
    resetParametersToDefaults();

    // Positions 0 and 1 are the engine mode and the MIDI target, so this code depends on the order
    // of keptParameterIDs; the loop below takes over at 2.
    setPlainValue (parameters, keptParameterIDs[0], (float) keptValues[0]);
    setPlainValue (parameters, keptParameterIDs[1], (float) keptValues[1]);
    // Deliberately not kept: a learn still armed does not carry over into the new preset.
    setPlainValue (parameters, paramid::midiLearn, 0.0f);

    for (size_t i = 2; i < keptValues.size(); ++i)
        setPlainValue (parameters, keptParameterIDs[i], (float) keptValues[i]);

    // This list shares no identifier with the kept ones, so it cannot undo the values just
    // restored.
    for (const auto& initValue : presetInitValues)
        setPlainValue (parameters, initValue.parameterID, initValue.value);

    const auto& bank = getFactoryPresets();

    if (index >= 0 && index < (int) bank.size())
        for (const auto& setting : bank[(size_t) index].values)
            setPlainValue (parameters, setting.parameterID, setting.value);

    const auto value = [this] (const char* parameterID) { return getRawValue (parameters, parameterID); };

    // The init values turn the module switches on, and these checks only turn them off. With
    // lfo1Amt left at its init value of 0, LFO 1 ends up off.
    if (value (paramid::lfo1Amt) < 0.001f)
        setPlainValue (parameters, paramid::lfo1On, 0.0f);

    if (value (paramid::lfo2Amt) < 0.001f)
        setPlainValue (parameters, paramid::lfo2On, 0.0f);

    // Amounts can be negative, hence the absolute values: a single slot at -0.3 keeps the matrix
    // on.
    if (std::abs (value (paramid::modAmount[0])) < 0.0025f && std::abs (value (paramid::modAmount[1])) < 0.0025f &&
        std::abs (value (paramid::modAmount[2])) < 0.0025f && std::abs (value (paramid::modAmount[3])) < 0.0025f)
        setPlainValue (parameters, paramid::modMatrixOn, 0.0f);

    if (value (paramid::chorusMix) < 0.001f)
        setPlainValue (parameters, paramid::chorusOn, 0.0f);

    if (value (paramid::delayMix) < 0.001f)
        setPlainValue (parameters, paramid::delayOn, 0.0f);

    if (value (paramid::reverbMix) < 0.001f)
        setPlainValue (parameters, paramid::reverbOn, 0.0f);

    // Must follow the three effect checks, whose results it reads. An effect the preset itself
    // switched off counts too, whatever its mix.
    if (value (paramid::chorusOn) < 0.5f && value (paramid::delayOn) < 0.5f && value (paramid::reverbOn) < 0.5f)
        setPlainValue (parameters, paramid::fxRackOn, 0.0f);

    // A block that ran while the values above were written has taken the first request and may have
    // started notes from a mixture of the old and the new preset; make the next block start clean again.
    requestEngineReset();
}
