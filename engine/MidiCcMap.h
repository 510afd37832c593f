#pragma once

#include "engine/ParameterIds.h"

#include <array>

// One row of the controller map: the integer parameter holding the controller number assigned to
// a target (-1 for none) and the parameter that controller drives. The row index is the
// MIDI_TARGET choice index.
struct MidiCcMapRow
{
    const char* ccParameterId;
    const char* targetParameterId;
};

inline constexpr std::array<MidiCcMapRow, 8> midiCcMap{ {
    { paramid::midiCcCutoff, paramid::cutoff },
    { paramid::midiCcCore, paramid::zirkCore },
    { paramid::midiCcFamt, paramid::fAmount },
    { paramid::midiCcMaster, paramid::master },
    { paramid::midiCcDrive, paramid::drive },
    { paramid::midiCcResonance, paramid::resonance },
    { paramid::midiCcGlide, paramid::glide },
    { paramid::midiCcSampleLevel, paramid::sampleLevel },
} };
