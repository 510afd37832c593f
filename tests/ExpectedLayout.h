/*
 * Holds the expected parameters as a constant table written out by hand, independent of the code
 * that builds the real layout. A test can walk the table and compare each row with the parameter
 * of the same identifier. Because nothing here is derived from the plug-in, an accidental change
 * there shows up as a difference instead of moving both sides at once. A row should therefore
 * change only together with a deliberate change of the layout.
 */
#pragma once

// The parameter layout as hosts and stored projects know it: identifiers, names, ranges and
// defaults must never drift.

#include <array>

namespace quelma::test
{
// The kind decides how the numbers of a row are read. Bool rows run from 0 to 1 with 0 or 1 as
// default. Choice rows run from 0 to the number of choices minus one, and their default is an
// index: DELAY_RATE has 5 choices, a range of 0 to 4 and default 3, the fourth entry. Int rows
// hold whole numbers.
enum class Kind { Float, Int, Bool, Choice };

// A plain aggregate without constructors, so the rows can be written as brace lists and built at
// compile time. The values are filled in by position: swapping two of the float fields would still
// compile and silently change the meaning of every row.
struct ExpectedParameter
{
    // Points to a string literal, which lives as long as the program, so nothing has to be freed.
    // Compare the text and not the pointer, since equal literals need not share an address.
    const char* id;
    // The display name is not derived from the identifier and has to be copied exactly: SUB_LEVEL
    // is shown simply as "Sub".
    const char* name;
    Kind kind;
    // Range and default are in the parameter's own units, not normalised to 0 to 1. The skew bends
    // the normalised position the way a juce::NormalisableRange does: position = ((value - min) /
    // (max - min)) ^ skew. For CUTOFF, with skew 0.22, the default 8000 sits at about 0.82 of the
    // travel, and the middle of the travel is near 885, so the low values get most of the room.
    float min, max, defaultValue, skew;
    // Nonzero only for Choice rows, where it equals max + 1; the other kinds hold 0.
    int numChoices;
};

// An exponent of 1 leaves the position unchanged, which makes the range linear. Only Float rows
// use another value: 0.22 for CUTOFF, and 0.35 for times and rates such as the envelope stages,
// LFO rates and glide.
constexpr float noSkew = 1.0f;

// The size is part of the check. One row too many does not compile, but one too few does: the last
// element is then zero-filled with a null id, so change the 99 together with the rows. Similar
// rows are not copies of each other: the four MOD sources default to 0, 1, 2, 0 and the
// destinations to 0, 1, 2, 3, while OSC2_FINE starts at 8 and OSC1_FINE at 0. Being inline, the
// table is one object shared by all the sources that include it.
inline constexpr std::array<ExpectedParameter, 99> expectedLayout { {
    { "OSC1_ON", "OSC1 Power", Kind::Bool, 0, 1, 1, noSkew, 0 },
    { "OSC2_ON", "OSC2 Power", Kind::Bool, 0, 1, 1, noSkew, 0 },
    { "LFO1_ON", "LFO1 Power", Kind::Bool, 0, 1, 1, noSkew, 0 },
    { "LFO2_ON", "LFO2 Power", Kind::Bool, 0, 1, 1, noSkew, 0 },
    { "MOD_MATRIX_ON", "Mod Matrix Power", Kind::Bool, 0, 1, 1, noSkew, 0 },
    { "FX_RACK_ON", "FX Rack Power", Kind::Bool, 0, 1, 1, noSkew, 0 },
    { "CHORUS_ON", "Chorus Power", Kind::Bool, 0, 1, 1, noSkew, 0 },
    { "DELAY_ON", "Delay Power", Kind::Bool, 0, 1, 1, noSkew, 0 },
    { "REVERB_ON", "Reverb Power", Kind::Bool, 0, 1, 1, noSkew, 0 },
    { "OSC1_WAVE", "OSC1 Wave", Kind::Choice, 0, 3, 1, noSkew, 4 },
    { "OSC1_OCT", "OSC1 Oct", Kind::Int, -2, 2, 0, noSkew, 0 },
    { "OSC1_SEMI", "OSC1 Semi", Kind::Int, -12, 12, 0, noSkew, 0 },
    { "OSC1_FINE", "OSC1 Fine", Kind::Float, -50, 50, 0, noSkew, 0 },
    { "OSC1_LEVEL", "OSC1 Level", Kind::Float, 0, 1, 0.75f, noSkew, 0 },
    { "OSC2_WAVE", "OSC2 Wave", Kind::Choice, 0, 3, 1, noSkew, 4 },
    { "OSC2_OCT", "OSC2 Oct", Kind::Int, -2, 2, 0, noSkew, 0 },
    { "OSC2_SEMI", "OSC2 Semi", Kind::Int, -12, 12, 0, noSkew, 0 },
    { "OSC2_FINE", "OSC2 Fine", Kind::Float, -50, 50, 8, noSkew, 0 },
    { "OSC2_LEVEL", "OSC2 Level", Kind::Float, 0, 1, 0.5f, noSkew, 0 },
    { "SUB_LEVEL", "Sub", Kind::Float, 0, 1, 0.2f, noSkew, 0 },
    { "NOISE_LEVEL", "Noise", Kind::Float, 0, 0.5f, 0, noSkew, 0 },
    { "FILTER_TYPE", "Filter Type", Kind::Choice, 0, 2, 0, noSkew, 3 },
    { "CUTOFF", "Cutoff", Kind::Float, 30, 20000, 8000, 0.22f, 0 },
    { "RESONANCE", "Resonance", Kind::Float, 0, 1, 0.15f, noSkew, 0 },
    { "DRIVE", "Drive", Kind::Float, 0, 1, 0.12f, noSkew, 0 },
    { "F_ATTACK", "Filter Attack", Kind::Float, 0.001f, 5, 0.01f, 0.35f, 0 },
    { "F_DECAY", "Filter Decay", Kind::Float, 0.001f, 5, 0.25f, 0.35f, 0 },
    { "F_SUSTAIN", "Filter Sustain", Kind::Float, 0, 1, 0.25f, noSkew, 0 },
    { "F_RELEASE", "Filter Release", Kind::Float, 0.001f, 8, 0.35f, 0.35f, 0 },
    { "F_AMOUNT", "Filter Amount", Kind::Float, -1, 1, 0.45f, noSkew, 0 },
    { "A_ATTACK", "Amp Attack", Kind::Float, 0.001f, 5, 0.01f, 0.35f, 0 },
    { "A_DECAY", "Amp Decay", Kind::Float, 0.001f, 5, 0.2f, 0.35f, 0 },
    { "A_SUSTAIN", "Amp Sustain", Kind::Float, 0, 1, 0.8f, noSkew, 0 },
    { "A_RELEASE", "Amp Release", Kind::Float, 0.001f, 8, 0.4f, 0.35f, 0 },
    { "UNISON", "Unison", Kind::Int, 1, 7, 1, noSkew, 0 },
    { "DETUNE", "Detune", Kind::Float, 0, 1, 0.18f, noSkew, 0 },
    { "SPREAD", "Spread", Kind::Float, 0, 1, 0.55f, noSkew, 0 },
    { "LFO1_RATE", "LFO1 Rate", Kind::Float, 0.05f, 20, 1, 0.35f, 0 },
    { "LFO1_AMT", "LFO1 Amount", Kind::Float, 0, 1, 0, noSkew, 0 },
    { "LFO2_RATE", "LFO2 Rate", Kind::Float, 0.05f, 20, 5, 0.35f, 0 },
    { "LFO2_AMT", "LFO2 Amount", Kind::Float, 0, 1, 0, noSkew, 0 },
    { "MOD1_SOURCE", "Mod 1 Source", Kind::Choice, 0, 2, 0, noSkew, 3 },
    { "MOD1_DEST", "Mod 1 Destination", Kind::Choice, 0, 3, 0, noSkew, 4 },
    { "MOD1_AMOUNT", "Mod 1 Amount", Kind::Float, -1, 1, 0, noSkew, 0 },
    { "MOD2_SOURCE", "Mod 2 Source", Kind::Choice, 0, 2, 1, noSkew, 3 },
    { "MOD2_DEST", "Mod 2 Destination", Kind::Choice, 0, 3, 1, noSkew, 4 },
    { "MOD2_AMOUNT", "Mod 2 Amount", Kind::Float, -1, 1, 0, noSkew, 0 },
    { "MOD3_SOURCE", "Mod 3 Source", Kind::Choice, 0, 2, 2, noSkew, 3 },
    { "MOD3_DEST", "Mod 3 Destination", Kind::Choice, 0, 3, 2, noSkew, 4 },
    { "MOD3_AMOUNT", "Mod 3 Amount", Kind::Float, -1, 1, 0, noSkew, 0 },
    { "MOD4_SOURCE", "Mod 4 Source", Kind::Choice, 0, 2, 0, noSkew, 3 },
    { "MOD4_DEST", "Mod 4 Destination", Kind::Choice, 0, 3, 3, noSkew, 4 },
    { "MOD4_AMOUNT", "Mod 4 Amount", Kind::Float, -1, 1, 0, noSkew, 0 },
    { "ZIRK_CORE", "ZIRK CORE", Kind::Float, 0, 1, 0.25f, noSkew, 0 },
    { "CHORUS_RATE", "Chorus Rate", Kind::Float, 0.05f, 8, 0.8f, 0.35f, 0 },
    { "CHORUS_DEPTH", "Chorus Depth", Kind::Float, 0, 1, 0.35f, noSkew, 0 },
    { "CHORUS_MIX", "Chorus Mix", Kind::Float, 0, 1, 0.2f, noSkew, 0 },
    { "DELAY_TIME", "Delay Time", Kind::Float, 20, 1000, 280, 0.35f, 0 },
    { "DELAY_FB", "Delay Feedback", Kind::Float, 0, 0.92f, 0.28f, noSkew, 0 },
    { "DELAY_MIX", "Delay Mix", Kind::Float, 0, 1, 0.18f, noSkew, 0 },
    { "DELAY_SYNC", "Delay Sync", Kind::Bool, 0, 1, 1, noSkew, 0 },
    { "DELAY_RATE", "Delay Sync Rate", Kind::Choice, 0, 4, 3, noSkew, 5 },
    { "REVERB_SIZE", "Reverb Size", Kind::Float, 0, 1, 0.45f, noSkew, 0 },
    { "REVERB_DAMP", "Reverb Damp", Kind::Float, 0, 1, 0.35f, noSkew, 0 },
    { "REVERB_MIX", "Reverb Mix", Kind::Float, 0, 1, 0.18f, noSkew, 0 },
    { "ARP_ON", "Arp On", Kind::Bool, 0, 1, 0, noSkew, 0 },
    { "ARP_MODE", "Arp Mode", Kind::Choice, 0, 3, 0, noSkew, 4 },
    { "ARP_RATE", "Arp Rate", Kind::Choice, 0, 4, 3, noSkew, 5 },
    { "ARP_OCT", "Arp Octaves", Kind::Int, 1, 3, 1, noSkew, 0 },
    { "MIDI_LEARN", "MIDI Learn", Kind::Bool, 0, 1, 0, noSkew, 0 },
    { "MIDI_TARGET", "MIDI Target", Kind::Choice, 0, 7, 0, noSkew, 8 },
    { "MIDI_CC_CUTOFF", "MIDI CC Cutoff", Kind::Int, -1, 127, -1, noSkew, 0 },
    { "MIDI_CC_CORE", "MIDI CC QUELMA Core", Kind::Int, -1, 127, -1, noSkew, 0 },
    { "MIDI_CC_FAMT", "MIDI CC Filter Amount", Kind::Int, -1, 127, -1, noSkew, 0 },
    { "MIDI_CC_MASTER", "MIDI CC Master", Kind::Int, -1, 127, -1, noSkew, 0 },
    { "MIDI_CC_DRIVE", "MIDI CC Drive", Kind::Int, -1, 127, -1, noSkew, 0 },
    { "MIDI_CC_RESONANCE", "MIDI CC Resonance", Kind::Int, -1, 127, -1, noSkew, 0 },
    { "MIDI_CC_GLIDE", "MIDI CC Glide", Kind::Int, -1, 127, -1, noSkew, 0 },
    { "MIDI_CC_SAMPLE_LEVEL", "MIDI CC Sample Level", Kind::Int, -1, 127, -1, noSkew, 0 },
    { "LFO1_SYNC", "LFO1 Sync", Kind::Bool, 0, 1, 0, noSkew, 0 },
    { "LFO1_SYNC_RATE", "LFO1 Sync Rate", Kind::Choice, 0, 4, 2, noSkew, 5 },
    { "LFO2_SYNC", "LFO2 Sync", Kind::Bool, 0, 1, 0, noSkew, 0 },
    { "LFO2_SYNC_RATE", "LFO2 Sync Rate", Kind::Choice, 0, 4, 3, noSkew, 5 },
    { "MONO_MODE", "Mono Mode", Kind::Bool, 0, 1, 0, noSkew, 0 },
    { "LEGATO", "Legato", Kind::Bool, 0, 1, 1, noSkew, 0 },
    { "GLIDE", "Glide", Kind::Float, 0, 2, 0.08f, 0.35f, 0 },
    { "ENGINE_MODE", "Engine Mode", Kind::Choice, 0, 2, 1, noSkew, 3 },
    { "SAMPLE_LEVEL", "Sample Level", Kind::Float, 0, 1, 0.65f, noSkew, 0 },
    { "SAMPLE_TUNE", "Sample Tune", Kind::Float, -24, 24, 0, noSkew, 0 },
    { "SAMPLE_FINE", "Sample Fine", Kind::Float, -100, 100, 0, noSkew, 0 },
    { "SAMPLE_START", "Sample Start", Kind::Float, 0, 1, 0, noSkew, 0 },
    { "SAMPLE_END", "Sample End", Kind::Float, 0, 1, 1, noSkew, 0 },
    { "SAMPLE_LOOP_START", "Sample Loop Start", Kind::Float, 0, 1, 0.55f, noSkew, 0 },
    { "SAMPLE_LOOP", "Sample Sustain Loop", Kind::Bool, 0, 1, 0, noSkew, 0 },
    { "SAMPLE_ROOT", "Sample Root", Kind::Int, 0, 127, 60, noSkew, 0 },
    { "SAMPLE_REVERSE", "Sample Reverse", Kind::Bool, 0, 1, 0, noSkew, 0 },
    { "SAMPLE_KEYTRACK", "Sample Key Track", Kind::Bool, 0, 1, 1, noSkew, 0 },
    { "SAMPLE_GATE", "Sample Gate", Kind::Bool, 0, 1, 0, noSkew, 0 },
    { "MASTER", "Master", Kind::Float, -36, 6, -6, noSkew, 0 },
} };
} // namespace quelma::test
