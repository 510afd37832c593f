// The instrument's 99 parameters, in the order the host lists them. Identifiers are stored in
// host projects and preset files: never rename one.

#include "engine/PluginProcessor.h"

namespace
{
using Layout = juce::AudioProcessorValueTreeState::ParameterLayout;

void addFloatParameter (Layout& layout, const juce::String& id, const juce::String& name,
                        float min, float max, float defaultValue, float skew)
{
    layout.add (std::make_unique<juce::AudioParameterFloat> (juce::ParameterID { id, 1 }, name,
                                                             juce::NormalisableRange<float> (min, max, 0.001f, skew),
                                                             defaultValue));
}

void addIntParameter (Layout& layout, const juce::String& id, const juce::String& name,
                      int min, int max, int defaultValue)
{
    layout.add (std::make_unique<juce::AudioParameterInt> (juce::ParameterID { id, 1 }, name, min, max, defaultValue));
}

void addBoolParameter (Layout& layout, const juce::String& id, const juce::String& name, bool defaultValue)
{
    layout.add (std::make_unique<juce::AudioParameterBool> (juce::ParameterID { id, 1 }, name, defaultValue));
}

void addChoiceParameter (Layout& layout, const juce::String& id, const juce::String& name,
                         const juce::StringArray& choices, int defaultIndex)
{
    layout.add (std::make_unique<juce::AudioParameterChoice> (juce::ParameterID { id, 1 }, name, choices, defaultIndex));
}
} // namespace

juce::AudioProcessorValueTreeState::ParameterLayout QUELMAAudioProcessor::createParameterLayout()
{
    const juce::StringArray waveformChoices { "Sine", "Saw", "Square", "Triangle" };
    const juce::StringArray filterTypeChoices { "LP", "HP", "BP" };
    const juce::StringArray modSourceChoices { "LFO 1", "LFO 2", "Velocity" };
    const juce::StringArray modDestinationChoices { "Cutoff", "Pitch", "Level", "ZIRK Core" };
    const juce::StringArray arpModeChoices { "Up", "Down", "Up/Down", "Random" };
    const juce::StringArray noteDivisionChoices { "1/1", "1/2", "1/4", "1/8", "1/16" };
    const juce::StringArray midiTargetChoices { "Cutoff", "QUELMA Core", "Filter Amount", "Master",
                                                "Drive", "Resonance", "Glide", "Sample Level" };
    const juce::StringArray engineModeChoices { "SYNTH", "SAMPLE", "HYBRID" };

    Layout layout;

    //                        id                   display name          default
    addBoolParameter (layout, "OSC1_ON",          "OSC1 Power",         true);
    addBoolParameter (layout, "OSC2_ON",          "OSC2 Power",         true);
    addBoolParameter (layout, "LFO1_ON",          "LFO1 Power",         true);
    addBoolParameter (layout, "LFO2_ON",          "LFO2 Power",         true);
    addBoolParameter (layout, "MOD_MATRIX_ON",    "Mod Matrix Power",   true);
    addBoolParameter (layout, "FX_RACK_ON",       "FX Rack Power",      true);
    addBoolParameter (layout, "CHORUS_ON",        "Chorus Power",       true);
    addBoolParameter (layout, "DELAY_ON",         "Delay Power",        true);
    addBoolParameter (layout, "REVERB_ON",        "Reverb Power",       true);

    //                          id              display name     min       max       default  skew
    addChoiceParameter (layout, "OSC1_WAVE",    "OSC1 Wave",     waveformChoices, 1);
    addIntParameter    (layout, "OSC1_OCT",     "OSC1 Oct",      -2,       2,        0);
    addIntParameter    (layout, "OSC1_SEMI",    "OSC1 Semi",     -12,      12,       0);
    addFloatParameter  (layout, "OSC1_FINE",    "OSC1 Fine",     -50.0f,   50.0f,    0.0f,    1.0f);
    addFloatParameter  (layout, "OSC1_LEVEL",   "OSC1 Level",    0.0f,     1.0f,     0.75f,   1.0f);
    addChoiceParameter (layout, "OSC2_WAVE",    "OSC2 Wave",     waveformChoices, 1);
    addIntParameter    (layout, "OSC2_OCT",     "OSC2 Oct",      -2,       2,        0);
    addIntParameter    (layout, "OSC2_SEMI",    "OSC2 Semi",     -12,      12,       0);
    addFloatParameter  (layout, "OSC2_FINE",    "OSC2 Fine",     -50.0f,   50.0f,    8.0f,    1.0f);
    addFloatParameter  (layout, "OSC2_LEVEL",   "OSC2 Level",    0.0f,     1.0f,     0.5f,    1.0f);
    addFloatParameter  (layout, "SUB_LEVEL",    "Sub",           0.0f,     1.0f,     0.2f,    1.0f);
    addFloatParameter  (layout, "NOISE_LEVEL",  "Noise",         0.0f,     0.5f,     0.0f,    1.0f);
    addChoiceParameter (layout, "FILTER_TYPE",  "Filter Type",   filterTypeChoices, 0);
    addFloatParameter  (layout, "CUTOFF",       "Cutoff",        30.0f,    20000.0f, 8000.0f, 0.22f);
    addFloatParameter  (layout, "RESONANCE",    "Resonance",     0.0f,     1.0f,     0.15f,   1.0f);
    addFloatParameter  (layout, "DRIVE",        "Drive",         0.0f,     1.0f,     0.12f,   1.0f);
    addFloatParameter  (layout, "F_ATTACK",     "Filter Attack", 0.001f,   5.0f,     0.01f,   0.35f);
    addFloatParameter  (layout, "F_DECAY",      "Filter Decay",  0.001f,   5.0f,     0.25f,   0.35f);
    addFloatParameter  (layout, "F_SUSTAIN",    "Filter Sustain", 0.0f,    1.0f,     0.25f,   1.0f);
    addFloatParameter  (layout, "F_RELEASE",    "Filter Release", 0.001f,  8.0f,     0.35f,   0.35f);
    addFloatParameter  (layout, "F_AMOUNT",     "Filter Amount", -1.0f,    1.0f,     0.45f,   1.0f);
    addFloatParameter  (layout, "A_ATTACK",     "Amp Attack",    0.001f,   5.0f,     0.01f,   0.35f);
    addFloatParameter  (layout, "A_DECAY",      "Amp Decay",     0.001f,   5.0f,     0.2f,    0.35f);
    addFloatParameter  (layout, "A_SUSTAIN",    "Amp Sustain",   0.0f,     1.0f,     0.8f,    1.0f);
    addFloatParameter  (layout, "A_RELEASE",    "Amp Release",   0.001f,   8.0f,     0.4f,    0.35f);
    addIntParameter    (layout, "UNISON",       "Unison",        1,        7,        1);
    addFloatParameter  (layout, "DETUNE",       "Detune",        0.0f,     1.0f,     0.18f,   1.0f);
    addFloatParameter  (layout, "SPREAD",       "Spread",        0.0f,     1.0f,     0.55f,   1.0f);
    addFloatParameter  (layout, "LFO1_RATE",    "LFO1 Rate",     0.05f,    20.0f,    1.0f,    0.35f);
    addFloatParameter  (layout, "LFO1_AMT",     "LFO1 Amount",   0.0f,     1.0f,     0.0f,    1.0f);
    addFloatParameter  (layout, "LFO2_RATE",    "LFO2 Rate",     0.05f,    20.0f,    5.0f,    0.35f);
    addFloatParameter  (layout, "LFO2_AMT",     "LFO2 Amount",   0.0f,     1.0f,     0.0f,    1.0f);

    // The three parameters of one modulation slot stand together, slot 1 first.
    for (int n = 1; n <= 4; ++n)
    {
        const auto slot = juce::String (n);
        addChoiceParameter (layout, "MOD" + slot + "_SOURCE", "Mod " + slot + " Source", modSourceChoices, (n - 1) % 3);
        addChoiceParameter (layout, "MOD" + slot + "_DEST", "Mod " + slot + " Destination", modDestinationChoices, (n - 1) % 4);
        addFloatParameter (layout, "MOD" + slot + "_AMOUNT", "Mod " + slot + " Amount", -1.0f, 1.0f, 0.0f, 1.0f);
    }

    //                          id                     display name            min      max       default  skew
    addFloatParameter  (layout, "ZIRK_CORE",           "ZIRK CORE",            0.0f,    1.0f,     0.25f,   1.0f);
    addFloatParameter  (layout, "CHORUS_RATE",         "Chorus Rate",          0.05f,   8.0f,     0.8f,    0.35f);
    addFloatParameter  (layout, "CHORUS_DEPTH",        "Chorus Depth",         0.0f,    1.0f,     0.35f,   1.0f);
    addFloatParameter  (layout, "CHORUS_MIX",          "Chorus Mix",           0.0f,    1.0f,     0.2f,    1.0f);
    addFloatParameter  (layout, "DELAY_TIME",          "Delay Time",           20.0f,   1000.0f,  280.0f,  0.35f);
    addFloatParameter  (layout, "DELAY_FB",            "Delay Feedback",       0.0f,    0.92f,    0.28f,   1.0f);
    addFloatParameter  (layout, "DELAY_MIX",           "Delay Mix",            0.0f,    1.0f,     0.18f,   1.0f);
    addBoolParameter   (layout, "DELAY_SYNC",          "Delay Sync",           true);
    addChoiceParameter (layout, "DELAY_RATE",          "Delay Sync Rate",      noteDivisionChoices, 3);
    addFloatParameter  (layout, "REVERB_SIZE",         "Reverb Size",          0.0f,    1.0f,     0.45f,   1.0f);
    addFloatParameter  (layout, "REVERB_DAMP",         "Reverb Damp",          0.0f,    1.0f,     0.35f,   1.0f);
    addFloatParameter  (layout, "REVERB_MIX",          "Reverb Mix",           0.0f,    1.0f,     0.18f,   1.0f);
    addBoolParameter   (layout, "ARP_ON",              "Arp On",               false);
    addChoiceParameter (layout, "ARP_MODE",            "Arp Mode",             arpModeChoices, 0);
    addChoiceParameter (layout, "ARP_RATE",            "Arp Rate",             noteDivisionChoices, 3);
    addIntParameter    (layout, "ARP_OCT",             "Arp Octaves",          1,       3,        1);
    addBoolParameter   (layout, "MIDI_LEARN",          "MIDI Learn",           false);
    addChoiceParameter (layout, "MIDI_TARGET",         "MIDI Target",          midiTargetChoices, 0);
    addIntParameter    (layout, "MIDI_CC_CUTOFF",      "MIDI CC Cutoff",       -1,      127,      -1);
    addIntParameter    (layout, "MIDI_CC_CORE",        "MIDI CC QUELMA Core",  -1,      127,      -1);
    addIntParameter    (layout, "MIDI_CC_FAMT",        "MIDI CC Filter Amount", -1,     127,      -1);
    addIntParameter    (layout, "MIDI_CC_MASTER",      "MIDI CC Master",       -1,      127,      -1);
    addIntParameter    (layout, "MIDI_CC_DRIVE",       "MIDI CC Drive",        -1,      127,      -1);
    addIntParameter    (layout, "MIDI_CC_RESONANCE",   "MIDI CC Resonance",    -1,      127,      -1);
    addIntParameter    (layout, "MIDI_CC_GLIDE",       "MIDI CC Glide",        -1,      127,      -1);
    addIntParameter    (layout, "MIDI_CC_SAMPLE_LEVEL", "MIDI CC Sample Level", -1,     127,      -1);
    addBoolParameter   (layout, "LFO1_SYNC",           "LFO1 Sync",            false);
    addChoiceParameter (layout, "LFO1_SYNC_RATE",      "LFO1 Sync Rate",       noteDivisionChoices, 2);
    addBoolParameter   (layout, "LFO2_SYNC",           "LFO2 Sync",            false);
    addChoiceParameter (layout, "LFO2_SYNC_RATE",      "LFO2 Sync Rate",       noteDivisionChoices, 3);
    addBoolParameter   (layout, "MONO_MODE",           "Mono Mode",            false);
    addBoolParameter   (layout, "LEGATO",              "Legato",               true);
    addFloatParameter  (layout, "GLIDE",               "Glide",                0.0f,    2.0f,     0.08f,   0.35f);
    addChoiceParameter (layout, "ENGINE_MODE",         "Engine Mode",          engineModeChoices, 1);
    addFloatParameter  (layout, "SAMPLE_LEVEL",        "Sample Level",         0.0f,    1.0f,     0.65f,   1.0f);
    addFloatParameter  (layout, "SAMPLE_TUNE",         "Sample Tune",          -24.0f,  24.0f,    0.0f,    1.0f);
    addFloatParameter  (layout, "SAMPLE_FINE",         "Sample Fine",          -100.0f, 100.0f,   0.0f,    1.0f);
    addFloatParameter  (layout, "SAMPLE_START",        "Sample Start",         0.0f,    1.0f,     0.0f,    1.0f);
    addFloatParameter  (layout, "SAMPLE_END",          "Sample End",           0.0f,    1.0f,     1.0f,    1.0f);
    addFloatParameter  (layout, "SAMPLE_LOOP_START",   "Sample Loop Start",    0.0f,    1.0f,     0.55f,   1.0f);
    addBoolParameter   (layout, "SAMPLE_LOOP",         "Sample Sustain Loop",  false);
    addIntParameter    (layout, "SAMPLE_ROOT",         "Sample Root",          0,       127,      60);
    addBoolParameter   (layout, "SAMPLE_REVERSE",      "Sample Reverse",       false);
    addBoolParameter   (layout, "SAMPLE_KEYTRACK",     "Sample Key Track",     true);
    addBoolParameter   (layout, "SAMPLE_GATE",         "Sample Gate",          false);
    addFloatParameter  (layout, "MASTER",              "Master",               -36.0f,  6.0f,     -6.0f,   1.0f);

    return layout;
}
