#pragma once

#include "engine/MidiCcMap.h"
#include "engine/RawParameter.h"

#include <array>

// MIDI learn and the controller map. While learning, the first controller that arrives is assigned
// to the chosen target and learning ends; every assigned controller then drives its target over
// the whole range, on any channel. Writes go through the parameters, as a host's automation would.
class MidiLearn
{
public:
    using ParameterRow = std::array<RawParameter, midiCcMap.size()>;

    // The learn switch, the MIDI_TARGET choice, and the map's rows as midiCcMap lists them.
    MidiLearn (const RawParameter& learn, const RawParameter& target, const ParameterRow& ccAssignments,
               const ParameterRow& ccTargets) noexcept
        : learnSwitch (learn), learnTarget (target), assignments (ccAssignments), targets (ccTargets)
    {
    }

    // Reads the block's controllers; the buffer itself is left as it is.
    void processMidiLearnAndCcMap (const juce::MidiBuffer& midi);

private:
    const RawParameter& learnSwitch;
    const RawParameter& learnTarget;
    const ParameterRow& assignments;
    const ParameterRow& targets;
};
