#pragma once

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
    { "MIDI_CC_CUTOFF", "CUTOFF" },
    { "MIDI_CC_CORE", "ZIRK_CORE" },
    { "MIDI_CC_FAMT", "F_AMOUNT" },
    { "MIDI_CC_MASTER", "MASTER" },
    { "MIDI_CC_DRIVE", "DRIVE" },
    { "MIDI_CC_RESONANCE", "RESONANCE" },
    { "MIDI_CC_GLIDE", "GLIDE" },
    { "MIDI_CC_SAMPLE_LEVEL", "SAMPLE_LEVEL" },
} };
