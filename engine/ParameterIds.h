/*
 * Holds one compile-time string for each parameter the instrument registers, so that the layout
 * and the code that looks a parameter up cannot drift apart in spelling: a mistyped constant fails
 * to compile, while a mistyped literal would only fail at run time. createParameterLayout
 * registers a parameter under each of these strings, and the same strings come back as the "id" of
 * the children parameterStateFromXml reads and writes. The constants are inline, so several source
 * files can include the header and share one definition. A new identifier also needs its line in
 * the layout.
 */
#pragma once

// The identifiers of the parameters, as hosts, saved states and preset files know them. They must
// never change: a renamed identifier loses every value stored under it.
namespace paramid
{
// The nine power switches down to REVERB_ON are bools that default to true.
inline constexpr const char* osc1On = "OSC1_ON";
inline constexpr const char* osc2On = "OSC2_ON";
inline constexpr const char* lfo1On = "LFO1_ON";
inline constexpr const char* lfo2On = "LFO2_ON";
inline constexpr const char* modMatrixOn = "MOD_MATRIX_ON";
inline constexpr const char* fxRackOn = "FX_RACK_ON";
inline constexpr const char* chorusOn = "CHORUS_ON";
inline constexpr const char* delayOn = "DELAY_ON";
inline constexpr const char* reverbOn = "REVERB_ON";
inline constexpr const char* osc1Wave = "OSC1_WAVE";
inline constexpr const char* osc1Oct = "OSC1_OCT";
inline constexpr const char* osc1Semi = "OSC1_SEMI";
inline constexpr const char* osc1Fine = "OSC1_FINE";
inline constexpr const char* osc1Level = "OSC1_LEVEL";
inline constexpr const char* osc2Wave = "OSC2_WAVE";
inline constexpr const char* osc2Oct = "OSC2_OCT";
inline constexpr const char* osc2Semi = "OSC2_SEMI";
inline constexpr const char* osc2Fine = "OSC2_FINE";
inline constexpr const char* osc2Level = "OSC2_LEVEL";
inline constexpr const char* subLevel = "SUB_LEVEL";
inline constexpr const char* noiseLevel = "NOISE_LEVEL";
inline constexpr const char* filterType = "FILTER_TYPE";
inline constexpr const char* cutoff = "CUTOFF";
inline constexpr const char* resonance = "RESONANCE";
inline constexpr const char* drive = "DRIVE";
inline constexpr const char* fAttack = "F_ATTACK";
inline constexpr const char* fDecay = "F_DECAY";
inline constexpr const char* fSustain = "F_SUSTAIN";
inline constexpr const char* fRelease = "F_RELEASE";
inline constexpr const char* fAmount = "F_AMOUNT";
inline constexpr const char* aAttack = "A_ATTACK";
inline constexpr const char* aDecay = "A_DECAY";
inline constexpr const char* aSustain = "A_SUSTAIN";
inline constexpr const char* aRelease = "A_RELEASE";
inline constexpr const char* unison = "UNISON";
inline constexpr const char* detune = "DETUNE";
inline constexpr const char* spread = "SPREAD";
// A free rate, 0.05 to 20. LFO1_SYNC_RATE is a separate choice of note division, so the two hold
// different kinds of value; LFO2 is built the same way.
inline constexpr const char* lfo1Rate = "LFO1_RATE";
inline constexpr const char* lfo1Amt = "LFO1_AMT";
inline constexpr const char* lfo2Rate = "LFO2_RATE";
inline constexpr const char* lfo2Amt = "LFO2_AMT";
// The name a user sees is given apart from the identifier, in createParameterLayout, so the
// wording can change there while this string stays.
inline constexpr const char* zirkCore = "ZIRK_CORE";
inline constexpr const char* chorusRate = "CHORUS_RATE";
inline constexpr const char* chorusDepth = "CHORUS_DEPTH";
inline constexpr const char* chorusMix = "CHORUS_MIX";
inline constexpr const char* delayTime = "DELAY_TIME";
inline constexpr const char* delayFb = "DELAY_FB";
inline constexpr const char* delayMix = "DELAY_MIX";
inline constexpr const char* delaySync = "DELAY_SYNC";
// An index into the note divisions, as ARP_RATE is, whereas CHORUS_RATE is a float: the ending
// RATE does not tell the type.
inline constexpr const char* delayRate = "DELAY_RATE";
inline constexpr const char* reverbSize = "REVERB_SIZE";
inline constexpr const char* reverbDamp = "REVERB_DAMP";
inline constexpr const char* reverbMix = "REVERB_MIX";
inline constexpr const char* arpOn = "ARP_ON";
inline constexpr const char* arpMode = "ARP_MODE";
inline constexpr const char* arpRate = "ARP_RATE";
inline constexpr const char* arpOct = "ARP_OCT";
inline constexpr const char* midiLearn = "MIDI_LEARN";
inline constexpr const char* midiTarget = "MIDI_TARGET";
// The eight MIDI_CC identifiers stand in the same order as the choices of MIDI_TARGET: Cutoff is
// choice 0, Sample Level choice 7.
inline constexpr const char* midiCcCutoff = "MIDI_CC_CUTOFF";
inline constexpr const char* midiCcCore = "MIDI_CC_CORE";
inline constexpr const char* midiCcFamt = "MIDI_CC_FAMT";
inline constexpr const char* midiCcMaster = "MIDI_CC_MASTER";
inline constexpr const char* midiCcDrive = "MIDI_CC_DRIVE";
inline constexpr const char* midiCcResonance = "MIDI_CC_RESONANCE";
inline constexpr const char* midiCcGlide = "MIDI_CC_GLIDE";
inline constexpr const char* midiCcSampleLevel = "MIDI_CC_SAMPLE_LEVEL";
inline constexpr const char* lfo1Sync = "LFO1_SYNC";
inline constexpr const char* lfo1SyncRate = "LFO1_SYNC_RATE";
inline constexpr const char* lfo2Sync = "LFO2_SYNC";
inline constexpr const char* lfo2SyncRate = "LFO2_SYNC_RATE";
inline constexpr const char* monoMode = "MONO_MODE";
inline constexpr const char* legato = "LEGATO";
inline constexpr const char* glide = "GLIDE";
inline constexpr const char* engineMode = "ENGINE_MODE";
inline constexpr const char* sampleLevel = "SAMPLE_LEVEL";
inline constexpr const char* sampleTune = "SAMPLE_TUNE";
inline constexpr const char* sampleFine = "SAMPLE_FINE";
// Start, end and loop start each run from 0 to 1 on their own; the layout does not tie one to
// another.
inline constexpr const char* sampleStart = "SAMPLE_START";
inline constexpr const char* sampleEnd = "SAMPLE_END";
inline constexpr const char* sampleLoopStart = "SAMPLE_LOOP_START";
inline constexpr const char* sampleLoop = "SAMPLE_LOOP";
inline constexpr const char* sampleRoot = "SAMPLE_ROOT";
inline constexpr const char* sampleReverse = "SAMPLE_REVERSE";
inline constexpr const char* sampleKeytrack = "SAMPLE_KEYTRACK";
inline constexpr const char* sampleGate = "SAMPLE_GATE";
inline constexpr const char* master = "MASTER";

// The modulation slots, slot 1 first.
inline constexpr const char* modSource[]{ "MOD1_SOURCE", "MOD2_SOURCE", "MOD3_SOURCE", "MOD4_SOURCE" };
// The three arrays are parallel: index 0 is slot 1 in each. The layout's loop reads indices 0 to 3
// of all three, so they need at least four entries each.
inline constexpr const char* modDest[]{ "MOD1_DEST", "MOD2_DEST", "MOD3_DEST", "MOD4_DEST" };
inline constexpr const char* modAmount[]{ "MOD1_AMOUNT", "MOD2_AMOUNT", "MOD3_AMOUNT", "MOD4_AMOUNT" };
} // namespace paramid
