// The instrument's 99 parameters, in the order the host lists them. Identifiers are stored in
// host projects and preset files: never rename one.

#include "engine/NumberText.h"
#include "engine/ParameterIds.h"
#include "engine/PluginProcessor.h"

#include <limits>

namespace
{
using Layout = juce::AudioProcessorValueTreeState::ParameterLayout;

// A host may send any text as a value, and the knobs' text boxes take whatever is typed. JUCE's own
// readers overflow on a long exponent, wrap a long integer round and let "nan" through; these read
// a value's text, with or without its unit, as JUCE's do, an infinity ("-inf" for silence) or a
// number too big for a float as the end of the range it points to, and the words "on", "off" and
// their kin as JUCE's bool does.
constexpr auto largestFloat = (double) std::numeric_limits<float>::max();

// The result may lie far outside the parameter's own range, because JUCE clamps it when it
// converts it to the range's 0 to 1. "1e50" typed for Cutoff leaves here as about 3.4e38 and ends
// at 20000.
float floatFromText (const juce::String& text)
{
    // Within float's range, so that a number too big for a float still converts to one.
    return (float) juce::jlimit (-largestFloat, largestFloat, readLeadingNumber (text));
}

// Which end of the range a typed infinity, or a number too big for a float, asks for: 1 the top,
// -1 the bottom, 0 neither.
int rangeEndAskedFor (const juce::String& text)
{
    // Read as a double, so that a number too big for a float can still be told from one that fits.
    const double number = readLeadingNumber (text);
    // Only what lies beyond float's limits counts. 1e20 is too big for an int but not for a float,
    // so it gives 0 and is left to the caller's own reading.
    return number > largestFloat ? 1 : (number < -largestFloat ? -1 : 0);
}

// Returns the extremes of int for an infinity and relies on JUCE to clamp them to the parameter's
// range: "inf" typed for Unison ends at 7, "-inf" at 1.
int intFromText (const juce::String& text)
{
    // Has to come before the integer reading, since an int has no value that stands for infinity.
    if (const int end = rangeEndAskedFor (text); end != 0)
        return end > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();

    return readLeadingInteger (text);
}

// Tries the words first and reads a number only when no word fits, so "ON" is true by its word and
// "2" by its number.
bool boolFromText (const juce::String& text)
{
    // Both lists are built once, at the first call, so the words stay in the language in force at
    // that moment even if the translation changes later.
    static const juce::StringArray onWords{ TRANS ("on"), TRANS ("yes"), TRANS ("true") };
    static const juce::StringArray offWords{ TRANS ("off"), TRANS ("no"), TRANS ("false") };

    // StringArray::contains compares case by default and the words are listed in lower case, so
    // the text is lowered first. The whole text must match: "on " with a trailing space is not a
    // word here.
    const auto lowerCase = text.toLowerCase();

    if (onWords.contains (lowerCase))
        return true;

    if (offWords.contains (lowerCase))
        return false;

    // Any number other than 0 means on, negative ones included.
    return readLeadingInteger (text) != 0;
}

// Each float parameter gets the same step of 0.001. A skew of 1 spreads the range evenly over the
// knob; a skew below 1 gives the low end more of the travel. The value at knob position p is min +
// (max - min) * p^(1 / skew).
void addFloatParameter (Layout& layout, const juce::String& id, const juce::String& name,
                        float min, float max, float defaultValue, float skew)
{
    // The layout takes ownership of the parameter and hands it on to the parameter tree. The 1 is
    // JUCE's version hint for the parameter, not part of the identifier.
    layout.add (std::make_unique<juce::AudioParameterFloat> (
        juce::ParameterID{ id, 1 }, name, juce::NormalisableRange<float> (min, max, 0.001f, skew), defaultValue,
        juce::AudioParameterFloatAttributes().withValueFromStringFunction (floatFromText)));
}

// Both ends are included and the whole numbers between them are spread evenly, as there is no
// skew: -2 to 2 gives five positions.
void addIntParameter (Layout& layout, const juce::String& id, const juce::String& name,
                      int min, int max, int defaultValue)
{
    layout.add (std::make_unique<juce::AudioParameterInt> (
        juce::ParameterID{ id, 1 }, name, min, max, defaultValue,
        juce::AudioParameterIntAttributes().withValueFromStringFunction (intFromText)));
}

// Takes no range: the host sees 0 or 1, and typed text goes through boolFromText.
void addBoolParameter (Layout& layout, const juce::String& id, const juce::String& name, bool defaultValue)
{
    layout.add (std::make_unique<juce::AudioParameterBool> (
        juce::ParameterID{ id, 1 }, name, defaultValue,
        juce::AudioParameterBoolAttributes().withValueFromStringFunction (boolFromText)));
}

// The parameter's value is the index of the choice, and that index is what a saved state holds.
// Reordering the names or inserting one therefore changes what stored states select. Even a name
// added at the end moves the host's 0 to 1 positions: index 1 lies at 0.333 among four choices but
// at 0.25 among five.
void addChoiceParameter (Layout& layout, const juce::String& id, const juce::String& name,
                         const juce::StringArray& choices, int defaultIndex)
{
    // A choice's own name picks it; a typed infinity picks the first or last.
    const auto indexFromText = [choices] (const juce::String& text)
    {
        // The match is on the whole name and its case, so "saw" does not find "Saw".
        if (const int index = choices.indexOf (text); index >= 0)
            return index;

        // Reached only when no name matched. A plain number is not taken as an index: "2" is no
        // name of an Arp Mode and no infinity, so it yields -1.
        const int end = rangeEndAskedFor (text);
        // -1 is also what StringArray::indexOf gives for an unknown name. For Arp Mode with its
        // four choices, "inf" gives 3, "Random", and "-inf" gives 0, "Up".
        return end > 0 ? choices.size() - 1 : (end < 0 ? 0 : -1);
    };

    // The parameter keeps indexFromText for as long as it lives, which is why the lambda captures
    // the choices by value: the lists themselves are locals of createParameterLayout and are gone
    // once it returns.
    layout.add (std::make_unique<juce::AudioParameterChoice> (
        juce::ParameterID{ id, 1 }, name, choices, defaultIndex,
        juce::AudioParameterChoiceAttributes().withValueFromStringFunction (indexFromText)));
}
} // namespace

// Static because the constructor calls it to build the parameter tree, before the processor is
// complete, so it can use no member. Defaults of choice parameters are indices from 0, and must
// stay below the length of their list.
juce::AudioProcessorValueTreeState::ParameterLayout QUELMAAudioProcessor::createParameterLayout()
{
    // Shared by both oscillators, so a change to the list changes both. Their default, index 1, is
    // "Saw".
    const juce::StringArray waveformChoices { "Sine", "Saw", "Square", "Triangle" };
    const juce::StringArray filterTypeChoices { "LP", "HP", "BP" };
    const juce::StringArray modSourceChoices { "LFO 1", "LFO 2", "Velocity" };
    const juce::StringArray modDestinationChoices { "Cutoff", "Pitch", "Level", "ZIRK Core" };
    const juce::StringArray arpModeChoices { "Up", "Down", "Up/Down", "Random" };
    // Shared by the delay, the arpeggiator and both LFOs. Index 2 is "1/4" and index 3 is "1/8",
    // the two defaults used below.
    const juce::StringArray noteDivisionChoices { "1/1", "1/2", "1/4", "1/8", "1/16" };
    // Keeps the order of the MIDI CC parameters further down, one choice for each of them.
    const juce::StringArray midiTargetChoices { "Cutoff", "QUELMA Core", "Filter Amount", "Master",
                                                "Drive", "Resonance", "Glide", "Sample Level" };
    // The order must match the EngineMode enum: SYNTH 0, SAMPLE 1, HYBRID 2.
    const juce::StringArray engineModeChoices { "SYNTH", "SAMPLE", "HYBRID" };

    Layout layout;

    //                        id                     display name          default
    addBoolParameter (layout, paramid::osc1On,      "OSC1 Power",         true);
    addBoolParameter (layout, paramid::osc2On,      "OSC2 Power",         true);
    addBoolParameter (layout, paramid::lfo1On,      "LFO1 Power",         true);
    addBoolParameter (layout, paramid::lfo2On,      "LFO2 Power",         true);
    addBoolParameter (layout, paramid::modMatrixOn, "Mod Matrix Power",   true);
    addBoolParameter (layout, paramid::fxRackOn,    "FX Rack Power",      true);
    addBoolParameter (layout, paramid::chorusOn,    "Chorus Power",       true);
    addBoolParameter (layout, paramid::delayOn,     "Delay Power",        true);
    addBoolParameter (layout, paramid::reverbOn,    "Reverb Power",       true);

    //                          id                   display name     min       max       default  skew
    addChoiceParameter (layout, paramid::osc1Wave,   "OSC1 Wave",     waveformChoices, 1);
    addIntParameter    (layout, paramid::osc1Oct,    "OSC1 Oct",      -2,       2,        0);
    addIntParameter    (layout, paramid::osc1Semi,   "OSC1 Semi",     -12,      12,       0);
    addFloatParameter  (layout, paramid::osc1Fine,   "OSC1 Fine",     -50.0f,   50.0f,    0.0f,    1.0f);
    addFloatParameter  (layout, paramid::osc1Level,  "OSC1 Level",    0.0f,     1.0f,     0.75f,   1.0f);
    addChoiceParameter (layout, paramid::osc2Wave,   "OSC2 Wave",     waveformChoices, 1);
    addIntParameter    (layout, paramid::osc2Oct,    "OSC2 Oct",      -2,       2,        0);
    addIntParameter    (layout, paramid::osc2Semi,   "OSC2 Semi",     -12,      12,       0);
    // Starts at 8 where OSC1 Fine starts at 0, so the two oscillators, both on "Saw", are not
    // tuned alike by default.
    addFloatParameter  (layout, paramid::osc2Fine,   "OSC2 Fine",     -50.0f,   50.0f,    8.0f,    1.0f);
    addFloatParameter  (layout, paramid::osc2Level,  "OSC2 Level",    0.0f,     1.0f,     0.5f,    1.0f);
    addFloatParameter  (layout, paramid::subLevel,   "Sub",           0.0f,     1.0f,     0.2f,    1.0f);
    // The top is 0.5, half that of the other levels.
    addFloatParameter  (layout, paramid::noiseLevel, "Noise",         0.0f,     0.5f,     0.0f,    1.0f);
    addChoiceParameter (layout, paramid::filterType, "Filter Type",   filterTypeChoices, 0);
    // The strongest skew in the layout. The middle of the knob gives 30 + 19970 * 0.5^(1 / 0.22),
    // about 885, and the default of 8000 lies at about 82 percent of the travel.
    addFloatParameter  (layout, paramid::cutoff,     "Cutoff",        30.0f,    20000.0f, 8000.0f, 0.22f);
    addFloatParameter  (layout, paramid::resonance,  "Resonance",     0.0f,     1.0f,     0.15f,   1.0f);
    addFloatParameter  (layout, paramid::drive,      "Drive",         0.0f,     1.0f,     0.12f,   1.0f);
    // The attack, decay and release ranges begin at 0.001, so none of these times can be set to 0.
    // With the skew of 0.35 the middle of a 5.0 range is about 0.69.
    addFloatParameter  (layout, paramid::fAttack,    "Filter Attack", 0.001f,   5.0f,     0.01f,   0.35f);
    addFloatParameter  (layout, paramid::fDecay,     "Filter Decay",  0.001f,   5.0f,     0.25f,   0.35f);
    addFloatParameter  (layout, paramid::fSustain,   "Filter Sustain", 0.0f,    1.0f,     0.25f,   1.0f);
    addFloatParameter  (layout, paramid::fRelease,   "Filter Release", 0.001f,  8.0f,     0.35f,   0.35f);
    addFloatParameter  (layout, paramid::fAmount,    "Filter Amount", -1.0f,    1.0f,     0.45f,   1.0f);
    addFloatParameter  (layout, paramid::aAttack,    "Amp Attack",    0.001f,   5.0f,     0.01f,   0.35f);
    addFloatParameter  (layout, paramid::aDecay,     "Amp Decay",     0.001f,   5.0f,     0.2f,    0.35f);
    addFloatParameter  (layout, paramid::aSustain,   "Amp Sustain",   0.0f,     1.0f,     0.8f,    1.0f);
    addFloatParameter  (layout, paramid::aRelease,   "Amp Release",   0.001f,   8.0f,     0.4f,    0.35f);
    addIntParameter    (layout, paramid::unison,     "Unison",        1,        7,        1);
    addFloatParameter  (layout, paramid::detune,     "Detune",        0.0f,     1.0f,     0.18f,   1.0f);
    addFloatParameter  (layout, paramid::spread,     "Spread",        0.0f,     1.0f,     0.55f,   1.0f);
    addFloatParameter  (layout, paramid::lfo1Rate,   "LFO1 Rate",     0.05f,    20.0f,    1.0f,    0.35f);
    addFloatParameter  (layout, paramid::lfo1Amt,    "LFO1 Amount",   0.0f,     1.0f,     0.0f,    1.0f);
    addFloatParameter  (layout, paramid::lfo2Rate,   "LFO2 Rate",     0.05f,    20.0f,    5.0f,    0.35f);
    addFloatParameter  (layout, paramid::lfo2Amt,    "LFO2 Amount",   0.0f,     1.0f,     0.0f,    1.0f);

    // The three parameters of one modulation slot stand together, slot 1 first.
    for (int n = 1; n <= 4; ++n)
    {
        // The display name counts from 1, while the arrays and the default indices count from 0,
        // hence n - 1 below.
        const auto slot = juce::String (n);
        // The remainder keeps the default inside the three sources: slots 1 to 4 start on LFO 1,
        // LFO 2, Velocity and LFO 1 again.
        addChoiceParameter (layout, paramid::modSource[n - 1], "Mod " + slot + " Source", modSourceChoices, (n - 1) % 3);
        // With four destinations, each slot starts on a different one, from Cutoff for slot 1 to
        // ZIRK Core for slot 4.
        addChoiceParameter (layout, paramid::modDest[n - 1], "Mod " + slot + " Destination", modDestinationChoices, (n - 1) % 4);
        addFloatParameter (layout, paramid::modAmount[n - 1], "Mod " + slot + " Amount", -1.0f, 1.0f, 0.0f, 1.0f);
    }

    //                          id                          display name            min      max       default  skew
    addFloatParameter  (layout, paramid::zirkCore,          "ZIRK CORE",            0.0f,    1.0f,     0.25f,   1.0f);
    addFloatParameter  (layout, paramid::chorusRate,        "Chorus Rate",          0.05f,   8.0f,     0.8f,    0.35f);
    addFloatParameter  (layout, paramid::chorusDepth,       "Chorus Depth",         0.0f,    1.0f,     0.35f,   1.0f);
    addFloatParameter  (layout, paramid::chorusMix,         "Chorus Mix",           0.0f,    1.0f,     0.2f,    1.0f);
    addFloatParameter  (layout, paramid::delayTime,         "Delay Time",           20.0f,   1000.0f,  280.0f,  0.35f);
    // A feedback gain has to stay below 1 for repeats to die away; this range ends at 0.92.
    addFloatParameter  (layout, paramid::delayFb,           "Delay Feedback",       0.0f,    0.92f,    0.28f,   1.0f);
    addFloatParameter  (layout, paramid::delayMix,          "Delay Mix",            0.0f,    1.0f,     0.18f,   1.0f);
    addBoolParameter   (layout, paramid::delaySync,         "Delay Sync",           true);
    addChoiceParameter (layout, paramid::delayRate,         "Delay Sync Rate",      noteDivisionChoices, 3);
    addFloatParameter  (layout, paramid::reverbSize,        "Reverb Size",          0.0f,    1.0f,     0.45f,   1.0f);
    addFloatParameter  (layout, paramid::reverbDamp,        "Reverb Damp",          0.0f,    1.0f,     0.35f,   1.0f);
    addFloatParameter  (layout, paramid::reverbMix,         "Reverb Mix",           0.0f,    1.0f,     0.18f,   1.0f);
    addBoolParameter   (layout, paramid::arpOn,             "Arp On",               false);
    addChoiceParameter (layout, paramid::arpMode,           "Arp Mode",             arpModeChoices, 0);
    addChoiceParameter (layout, paramid::arpRate,           "Arp Rate",             noteDivisionChoices, 3);
    addIntParameter    (layout, paramid::arpOct,            "Arp Octaves",          1,       3,        1);
    addBoolParameter   (layout, paramid::midiLearn,         "MIDI Learn",           false);
    addChoiceParameter (layout, paramid::midiTarget,        "MIDI Target",          midiTargetChoices, 0);
    // MIDI controllers are numbered 0 to 127, so the default of -1 can match no controller.
    addIntParameter    (layout, paramid::midiCcCutoff,      "MIDI CC Cutoff",       -1,      127,      -1);
    addIntParameter    (layout, paramid::midiCcCore,        "MIDI CC QUELMA Core",  -1,      127,      -1);
    addIntParameter    (layout, paramid::midiCcFamt,        "MIDI CC Filter Amount", -1,     127,      -1);
    addIntParameter    (layout, paramid::midiCcMaster,      "MIDI CC Master",       -1,      127,      -1);
    addIntParameter    (layout, paramid::midiCcDrive,       "MIDI CC Drive",        -1,      127,      -1);
    addIntParameter    (layout, paramid::midiCcResonance,   "MIDI CC Resonance",    -1,      127,      -1);
    addIntParameter    (layout, paramid::midiCcGlide,       "MIDI CC Glide",        -1,      127,      -1);
    addIntParameter    (layout, paramid::midiCcSampleLevel, "MIDI CC Sample Level", -1,     127,      -1);
    addBoolParameter   (layout, paramid::lfo1Sync,          "LFO1 Sync",            false);
    addChoiceParameter (layout, paramid::lfo1SyncRate,      "LFO1 Sync Rate",       noteDivisionChoices, 2);
    addBoolParameter   (layout, paramid::lfo2Sync,          "LFO2 Sync",            false);
    addChoiceParameter (layout, paramid::lfo2SyncRate,      "LFO2 Sync Rate",       noteDivisionChoices, 3);
    addBoolParameter   (layout, paramid::monoMode,          "Mono Mode",            false);
    addBoolParameter   (layout, paramid::legato,            "Legato",               true);
    addFloatParameter  (layout, paramid::glide,             "Glide",                0.0f,    2.0f,     0.08f,   0.35f);
    // Index 1 is engineModeSample, so a new instance starts in SAMPLE mode.
    addChoiceParameter (layout, paramid::engineMode,        "Engine Mode",          engineModeChoices, 1);
    addFloatParameter  (layout, paramid::sampleLevel,       "Sample Level",         0.0f,    1.0f,     0.65f,   1.0f);
    addFloatParameter  (layout, paramid::sampleTune,        "Sample Tune",          -24.0f,  24.0f,    0.0f,    1.0f);
    addFloatParameter  (layout, paramid::sampleFine,        "Sample Fine",          -100.0f, 100.0f,   0.0f,    1.0f);
    addFloatParameter  (layout, paramid::sampleStart,       "Sample Start",         0.0f,    1.0f,     0.0f,    1.0f);
    addFloatParameter  (layout, paramid::sampleEnd,         "Sample End",           0.0f,    1.0f,     1.0f,    1.0f);
    addFloatParameter  (layout, paramid::sampleLoopStart,   "Sample Loop Start",    0.0f,    1.0f,     0.55f,   1.0f);
    addBoolParameter   (layout, paramid::sampleLoop,        "Sample Sustain Loop",  false);
    // The range is that of MIDI note numbers; 60 is middle C.
    addIntParameter    (layout, paramid::sampleRoot,        "Sample Root",          0,       127,      60);
    addBoolParameter   (layout, paramid::sampleReverse,     "Sample Reverse",       false);
    addBoolParameter   (layout, paramid::sampleKeytrack,    "Sample Key Track",     true);
    addBoolParameter   (layout, paramid::sampleGate,        "Sample Gate",          false);
    // The range has a finite bottom, so "-inf" typed here becomes -36.
    addFloatParameter  (layout, paramid::master,            "Master",               -36.0f,  6.0f,     -6.0f,   1.0f);

    return layout;
}
