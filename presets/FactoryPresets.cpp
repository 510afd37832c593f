#include "presets/FactoryPresets.h"

const std::vector<FactoryPreset>& getFactoryPresets()
{
    // clang-format off
    static const std::vector<FactoryPreset> bank {
        // INIT
        { "Init QUELMA", "INIT", {
            { "OSC2_ON", 0.0f }, { "SUB_LEVEL", 0.0f }, { "CUTOFF", 12000.0f }, { "DRIVE", 0.0f },
            { "ZIRK_CORE", 0.0f }, { "F_AMOUNT", 0.0f }, { "MASTER", -8.0f }, { "CHORUS_MIX", 0.0f },
            { "DELAY_MIX", 0.0f }, { "REVERB_MIX", 0.0f }
        } },

        // BASS
        { "Sub Foundation", "BASS", {
            { "OSC1_WAVE", 0.0f }, { "OSC1_OCT", -1.0f }, { "OSC1_LEVEL", 0.8f }, { "OSC2_WAVE", 3.0f },
            { "OSC2_FINE", 3.0f }, { "OSC2_LEVEL", 0.22f }, { "SUB_LEVEL", 0.35f }, { "CUTOFF", 650.0f },
            { "RESONANCE", 0.04f }, { "F_DECAY", 0.4f }, { "F_AMOUNT", 0.12f }, { "DRIVE", 0.08f },
            { "ZIRK_CORE", 0.12f }, { "A_ATTACK", 0.003f }, { "A_DECAY", 0.5f }, { "A_SUSTAIN", 0.9f },
            { "A_RELEASE", 0.15f }, { "MONO_MODE", 1.0f }, { "GLIDE", 0.04f }, { "CHORUS_MIX", 0.0f },
            { "DELAY_MIX", 0.0f }, { "REVERB_MIX", 0.0f }
        } },
        { "Reese Cartel", "BASS", {
            { "OSC1_WAVE", 1.0f }, { "OSC1_OCT", -1.0f }, { "OSC1_LEVEL", 0.6f }, { "OSC2_WAVE", 1.0f },
            { "OSC2_FINE", 18.0f }, { "OSC2_LEVEL", 0.55f }, { "SUB_LEVEL", 0.25f }, { "UNISON", 3.0f },
            { "DETUNE", 0.35f }, { "SPREAD", 0.6f }, { "CUTOFF", 900.0f }, { "RESONANCE", 0.2f }, { "F_DECAY", 0.6f },
            { "F_SUSTAIN", 0.4f }, { "F_AMOUNT", 0.25f }, { "DRIVE", 0.35f }, { "ZIRK_CORE", 0.45f },
            { "A_ATTACK", 0.005f }, { "A_DECAY", 0.8f }, { "A_SUSTAIN", 0.85f }, { "A_RELEASE", 0.2f },
            { "LFO1_RATE", 0.1f }, { "LFO1_AMT", 0.15f }, { "MONO_MODE", 1.0f }, { "GLIDE", 0.06f },
            { "CHORUS_MIX", 0.1f }, { "DELAY_MIX", 0.0f }, { "REVERB_MIX", 0.08f }
        } },
        { "Acid Squelch", "BASS", {
            { "OSC1_WAVE", 1.0f }, { "OSC1_OCT", -1.0f }, { "OSC1_LEVEL", 0.75f }, { "OSC2_ON", 0.0f },
            { "SUB_LEVEL", 0.1f }, { "CUTOFF", 320.0f }, { "RESONANCE", 0.82f }, { "F_ATTACK", 0.001f },
            { "F_DECAY", 0.22f }, { "F_SUSTAIN", 0.0f }, { "F_AMOUNT", 0.9f }, { "DRIVE", 0.4f },
            { "ZIRK_CORE", 0.5f }, { "A_ATTACK", 0.002f }, { "A_DECAY", 0.3f }, { "A_SUSTAIN", 0.7f },
            { "A_RELEASE", 0.12f }, { "MONO_MODE", 1.0f }, { "GLIDE", 0.07f }, { "CHORUS_MIX", 0.0f },
            { "DELAY_MIX", 0.12f }, { "DELAY_RATE", 3.0f }, { "REVERB_MIX", 0.06f }
        } },
        { "Wobble Dealer", "BASS", {
            { "OSC1_WAVE", 1.0f }, { "OSC1_OCT", -1.0f }, { "OSC1_LEVEL", 0.65f }, { "OSC2_WAVE", 2.0f },
            { "OSC2_FINE", -10.0f }, { "OSC2_LEVEL", 0.4f }, { "SUB_LEVEL", 0.3f }, { "CUTOFF", 500.0f },
            { "RESONANCE", 0.35f }, { "F_AMOUNT", 0.1f }, { "DRIVE", 0.45f }, { "ZIRK_CORE", 0.55f },
            { "A_ATTACK", 0.004f }, { "A_DECAY", 0.5f }, { "A_SUSTAIN", 1.0f }, { "A_RELEASE", 0.15f },
            { "LFO1_AMT", 0.75f }, { "LFO1_SYNC", 1.0f }, { "LFO1_SYNC_RATE", 3.0f }, { "MONO_MODE", 1.0f },
            { "GLIDE", 0.05f }, { "CHORUS_MIX", 0.0f }, { "DELAY_MIX", 0.0f }, { "REVERB_MIX", 0.0f }
        } },
        { "Growl Machine", "BASS", {
            { "OSC1_WAVE", 1.0f }, { "OSC1_OCT", -1.0f }, { "OSC1_LEVEL", 0.42f }, { "OSC2_WAVE", 2.0f },
            { "OSC2_FINE", 12.0f }, { "OSC2_LEVEL", 0.3f }, { "SUB_LEVEL", 0.12f }, { "UNISON", 3.0f },
            { "DETUNE", 0.22f }, { "SPREAD", 0.5f }, { "CUTOFF", 550.0f }, { "RESONANCE", 0.4f }, { "F_DECAY", 0.3f },
            { "F_SUSTAIN", 0.3f }, { "F_AMOUNT", 0.35f }, { "DRIVE", 0.65f }, { "ZIRK_CORE", 0.8f },
            { "A_ATTACK", 0.003f }, { "A_DECAY", 0.4f }, { "A_SUSTAIN", 0.9f }, { "A_RELEASE", 0.15f },
            { "LFO1_AMT", 0.5f }, { "LFO1_SYNC", 1.0f }, { "LFO1_SYNC_RATE", 2.0f }, { "MONO_MODE", 1.0f },
            { "GLIDE", 0.05f }, { "CHORUS_MIX", 0.0f }, { "DELAY_MIX", 0.0f }, { "REVERB_MIX", 0.0f }
        } },
        { "Rubber Pluck Bass", "BASS", {
            { "OSC1_WAVE", 2.0f }, { "OSC1_OCT", -1.0f }, { "OSC1_LEVEL", 0.7f }, { "OSC2_ON", 0.0f },
            { "SUB_LEVEL", 0.3f }, { "CUTOFF", 380.0f }, { "RESONANCE", 0.3f }, { "F_ATTACK", 0.001f },
            { "F_DECAY", 0.18f }, { "F_SUSTAIN", 0.05f }, { "F_AMOUNT", 0.6f }, { "DRIVE", 0.2f },
            { "ZIRK_CORE", 0.3f }, { "A_ATTACK", 0.001f }, { "A_DECAY", 0.35f }, { "A_SUSTAIN", 0.3f },
            { "A_RELEASE", 0.1f }, { "MONO_MODE", 1.0f }, { "GLIDE", 0.02f }, { "CHORUS_MIX", 0.0f },
            { "DELAY_MIX", 0.0f }, { "REVERB_MIX", 0.04f }
        } },
        { "Dark Analog Mono", "BASS", {
            { "OSC1_WAVE", 1.0f }, { "OSC1_OCT", -1.0f }, { "OSC1_LEVEL", 0.65f }, { "OSC2_WAVE", 1.0f },
            { "OSC2_OCT", -1.0f }, { "OSC2_FINE", -9.0f }, { "OSC2_LEVEL", 0.4f }, { "SUB_LEVEL", 0.25f },
            { "CUTOFF", 450.0f }, { "RESONANCE", 0.25f }, { "F_DECAY", 0.45f }, { "F_SUSTAIN", 0.2f },
            { "F_AMOUNT", 0.4f }, { "DRIVE", 0.25f }, { "ZIRK_CORE", 0.35f }, { "A_ATTACK", 0.003f },
            { "A_SUSTAIN", 0.85f }, { "A_RELEASE", 0.18f }, { "MONO_MODE", 1.0f }, { "GLIDE", 0.08f },
            { "CHORUS_MIX", 0.0f }, { "DELAY_MIX", 0.0f }, { "REVERB_MIX", 0.06f }
        } },
        { "808 Sub Slide", "BASS", {
            { "OSC1_WAVE", 0.0f }, { "OSC1_OCT", -1.0f }, { "OSC1_LEVEL", 0.8f }, { "OSC2_ON", 0.0f },
            { "SUB_LEVEL", 0.35f }, { "CUTOFF", 1400.0f }, { "RESONANCE", 0.02f }, { "F_AMOUNT", 0.0f },
            { "DRIVE", 0.3f }, { "ZIRK_CORE", 0.35f }, { "A_ATTACK", 0.001f }, { "A_DECAY", 1.6f },
            { "A_SUSTAIN", 0.12f }, { "A_RELEASE", 0.25f }, { "MONO_MODE", 1.0f }, { "LEGATO", 0.0f },
            { "GLIDE", 0.12f }, { "CHORUS_MIX", 0.0f }, { "DELAY_MIX", 0.0f }, { "REVERB_MIX", 0.0f }
        } },
        { "Neon Saw Bass", "BASS", {
            { "OSC1_WAVE", 1.0f }, { "OSC1_OCT", -1.0f }, { "OSC1_LEVEL", 0.6f }, { "OSC2_WAVE", 1.0f },
            { "OSC2_OCT", -1.0f }, { "OSC2_FINE", 7.0f }, { "OSC2_LEVEL", 0.45f }, { "SUB_LEVEL", 0.2f },
            { "UNISON", 3.0f }, { "DETUNE", 0.18f }, { "SPREAD", 0.55f }, { "CUTOFF", 1100.0f },
            { "RESONANCE", 0.22f }, { "F_DECAY", 0.25f }, { "F_SUSTAIN", 0.35f }, { "F_AMOUNT", 0.45f },
            { "DRIVE", 0.3f }, { "ZIRK_CORE", 0.4f }, { "A_ATTACK", 0.002f }, { "A_DECAY", 0.3f },
            { "A_SUSTAIN", 0.85f }, { "A_RELEASE", 0.15f }, { "MONO_MODE", 1.0f }, { "GLIDE", 0.05f },
            { "CHORUS_MIX", 0.05f }, { "DELAY_MIX", 0.0f }, { "REVERB_MIX", 0.08f }
        } },

        // LEAD
        { "Neon Lead", "LEAD", {
            { "OSC1_WAVE", 1.0f }, { "OSC1_LEVEL", 0.6f }, { "OSC2_WAVE", 2.0f }, { "OSC2_FINE", 9.0f },
            { "OSC2_LEVEL", 0.35f }, { "SUB_LEVEL", 0.05f }, { "UNISON", 3.0f }, { "DETUNE", 0.16f },
            { "SPREAD", 0.6f }, { "CUTOFF", 2800.0f }, { "RESONANCE", 0.25f }, { "F_DECAY", 0.4f },
            { "F_SUSTAIN", 0.5f }, { "F_AMOUNT", 0.35f }, { "DRIVE", 0.2f }, { "ZIRK_CORE", 0.4f },
            { "A_ATTACK", 0.005f }, { "A_DECAY", 0.3f }, { "A_SUSTAIN", 0.85f }, { "A_RELEASE", 0.25f },
            { "LFO2_RATE", 5.5f }, { "LFO2_AMT", 0.04f }, { "MONO_MODE", 1.0f }, { "GLIDE", 0.06f },
            { "CHORUS_MIX", 0.1f }, { "DELAY_MIX", 0.2f }, { "REVERB_MIX", 0.2f }
        } },
        { "Hyper Saw Lead", "LEAD", {
            { "OSC1_WAVE", 1.0f }, { "OSC1_LEVEL", 0.6f }, { "OSC2_WAVE", 1.0f }, { "OSC2_SEMI", 12.0f },
            { "OSC2_FINE", -6.0f }, { "OSC2_LEVEL", 0.28f }, { "SUB_LEVEL", 0.0f }, { "UNISON", 7.0f },
            { "DETUNE", 0.3f }, { "SPREAD", 0.9f }, { "CUTOFF", 3200.0f }, { "RESONANCE", 0.15f },
            { "F_DECAY", 0.35f }, { "F_SUSTAIN", 0.55f }, { "F_AMOUNT", 0.3f }, { "DRIVE", 0.18f },
            { "ZIRK_CORE", 0.35f }, { "A_ATTACK", 0.004f }, { "A_SUSTAIN", 0.88f }, { "A_RELEASE", 0.3f },
            { "CHORUS_MIX", 0.12f }, { "DELAY_MIX", 0.15f }, { "DELAY_RATE", 3.0f }, { "REVERB_MIX", 0.25f }
        } },
        { "Glass Square", "LEAD", {
            { "OSC1_WAVE", 2.0f }, { "OSC1_LEVEL", 0.7f }, { "OSC2_WAVE", 2.0f }, { "OSC2_OCT", 1.0f },
            { "OSC2_FINE", 4.0f }, { "OSC2_LEVEL", 0.28f }, { "SUB_LEVEL", 0.08f }, { "CUTOFF", 3800.0f },
            { "RESONANCE", 0.18f }, { "F_DECAY", 0.5f }, { "F_SUSTAIN", 0.6f }, { "F_AMOUNT", 0.25f },
            { "DRIVE", 0.1f }, { "ZIRK_CORE", 0.25f }, { "A_ATTACK", 0.004f }, { "A_SUSTAIN", 0.8f },
            { "A_RELEASE", 0.3f }, { "LFO2_RATE", 5.5f }, { "LFO2_AMT", 0.05f }, { "MONO_MODE", 1.0f },
            { "GLIDE", 0.04f }, { "CHORUS_MIX", 0.12f }, { "DELAY_MIX", 0.22f }, { "DELAY_RATE", 2.0f },
            { "REVERB_SIZE", 0.6f }, { "REVERB_MIX", 0.22f }
        } },
        { "Screamer", "LEAD", {
            { "OSC1_WAVE", 1.0f }, { "OSC1_LEVEL", 0.65f }, { "OSC2_WAVE", 1.0f }, { "OSC2_FINE", -12.0f },
            { "OSC2_LEVEL", 0.4f }, { "SUB_LEVEL", 0.1f }, { "UNISON", 2.0f }, { "DETUNE", 0.1f },
            { "SPREAD", 0.35f }, { "CUTOFF", 3000.0f }, { "RESONANCE", 0.5f }, { "F_DECAY", 0.3f },
            { "F_SUSTAIN", 0.6f }, { "F_AMOUNT", 0.4f }, { "DRIVE", 0.55f }, { "ZIRK_CORE", 0.7f },
            { "A_ATTACK", 0.003f }, { "A_SUSTAIN", 0.9f }, { "A_RELEASE", 0.2f }, { "LFO2_RATE", 6.0f },
            { "LFO2_AMT", 0.06f }, { "MONO_MODE", 1.0f }, { "GLIDE", 0.05f }, { "CHORUS_MIX", 0.0f },
            { "DELAY_MIX", 0.18f }, { "DELAY_RATE", 3.0f }, { "REVERB_MIX", 0.15f }
        } },
        { "Ethereal Whistle", "LEAD", {
            { "OSC1_WAVE", 0.0f }, { "OSC1_LEVEL", 0.78f }, { "OSC2_WAVE", 0.0f }, { "OSC2_OCT", 1.0f },
            { "OSC2_FINE", 3.0f }, { "OSC2_LEVEL", 0.14f }, { "SUB_LEVEL", 0.0f }, { "CUTOFF", 5000.0f },
            { "RESONANCE", 0.1f }, { "F_AMOUNT", 0.0f }, { "DRIVE", 0.02f }, { "ZIRK_CORE", 0.1f },
            { "A_ATTACK", 0.12f }, { "A_SUSTAIN", 0.9f }, { "A_RELEASE", 0.6f }, { "LFO2_RATE", 5.0f },
            { "LFO2_AMT", 0.08f }, { "MONO_MODE", 1.0f }, { "GLIDE", 0.1f }, { "CHORUS_MIX", 0.15f },
            { "DELAY_MIX", 0.25f }, { "DELAY_RATE", 2.0f }, { "REVERB_SIZE", 0.8f }, { "REVERB_MIX", 0.35f }
        } },
        { "Hollow Reed", "LEAD", {
            { "OSC1_WAVE", 2.0f }, { "OSC1_LEVEL", 0.55f }, { "OSC2_WAVE", 3.0f }, { "OSC2_OCT", 1.0f },
            { "OSC2_FINE", -3.0f }, { "OSC2_LEVEL", 0.25f }, { "SUB_LEVEL", 0.0f }, { "CUTOFF", 1600.0f },
            { "RESONANCE", 0.3f }, { "F_AMOUNT", 0.15f }, { "DRIVE", 0.1f }, { "ZIRK_CORE", 0.2f },
            { "A_ATTACK", 0.04f }, { "A_SUSTAIN", 0.85f }, { "A_RELEASE", 0.25f }, { "LFO2_RATE", 4.5f },
            { "LFO2_AMT", 0.05f }, { "MONO_MODE", 1.0f }, { "GLIDE", 0.07f }, { "CHORUS_MIX", 0.0f },
            { "DELAY_MIX", 0.1f }, { "REVERB_SIZE", 0.4f }, { "REVERB_MIX", 0.2f }
        } },
        { "Trance Anthem", "LEAD", {
            { "OSC1_WAVE", 1.0f }, { "OSC1_LEVEL", 0.55f }, { "OSC2_WAVE", 1.0f }, { "OSC2_FINE", -8.0f },
            { "OSC2_LEVEL", 0.4f }, { "SUB_LEVEL", 0.05f }, { "UNISON", 7.0f }, { "DETUNE", 0.4f },
            { "SPREAD", 1.0f }, { "CUTOFF", 5000.0f }, { "RESONANCE", 0.1f }, { "F_AMOUNT", 0.15f },
            { "DRIVE", 0.12f }, { "ZIRK_CORE", 0.3f }, { "A_ATTACK", 0.01f }, { "A_DECAY", 0.6f },
            { "A_SUSTAIN", 0.85f }, { "A_RELEASE", 0.45f }, { "CHORUS_MIX", 0.15f }, { "DELAY_MIX", 0.25f },
            { "DELAY_FB", 0.45f }, { "REVERB_SIZE", 0.75f }, { "REVERB_MIX", 0.3f }
        } },
        { "Soft Triangle Lead", "LEAD", {
            { "OSC1_WAVE", 3.0f }, { "OSC1_LEVEL", 0.8f }, { "OSC2_WAVE", 0.0f }, { "OSC2_OCT", -1.0f },
            { "OSC2_FINE", 5.0f }, { "OSC2_LEVEL", 0.3f }, { "SUB_LEVEL", 0.05f }, { "CUTOFF", 2400.0f },
            { "RESONANCE", 0.08f }, { "F_AMOUNT", 0.1f }, { "DRIVE", 0.05f }, { "ZIRK_CORE", 0.2f },
            { "A_ATTACK", 0.02f }, { "A_SUSTAIN", 0.85f }, { "A_RELEASE", 0.35f }, { "LFO2_RATE", 5.0f },
            { "LFO2_AMT", 0.04f }, { "MONO_MODE", 1.0f }, { "GLIDE", 0.09f }, { "CHORUS_MIX", 0.1f },
            { "DELAY_MIX", 0.18f }, { "DELAY_RATE", 2.0f }, { "REVERB_MIX", 0.22f }
        } },
        { "Cyber Brass", "LEAD", {
            { "OSC1_WAVE", 1.0f }, { "OSC1_LEVEL", 0.6f }, { "OSC2_WAVE", 1.0f }, { "OSC2_FINE", 6.0f },
            { "OSC2_LEVEL", 0.45f }, { "SUB_LEVEL", 0.1f }, { "UNISON", 3.0f }, { "DETUNE", 0.12f },
            { "SPREAD", 0.5f }, { "CUTOFF", 1200.0f }, { "RESONANCE", 0.15f }, { "F_ATTACK", 0.06f },
            { "F_AMOUNT", 0.4f }, { "DRIVE", 0.25f }, { "ZIRK_CORE", 0.4f }, { "A_ATTACK", 0.03f },
            { "A_DECAY", 0.4f }, { "A_SUSTAIN", 0.8f }, { "A_RELEASE", 0.25f }, { "LFO2_RATE", 5.0f },
            { "LFO2_AMT", 0.04f }, { "CHORUS_MIX", 0.1f }, { "DELAY_MIX", 0.08f }, { "REVERB_MIX", 0.2f }
        } },

        // PAD
        { "Aurora Pad", "PAD", {
            { "OSC1_WAVE", 1.0f }, { "OSC1_LEVEL", 0.5f }, { "OSC2_WAVE", 3.0f }, { "OSC2_OCT", 1.0f },
            { "OSC2_FINE", 6.0f }, { "OSC2_LEVEL", 0.3f }, { "SUB_LEVEL", 0.1f }, { "UNISON", 5.0f },
            { "DETUNE", 0.25f }, { "SPREAD", 0.85f }, { "CUTOFF", 1500.0f }, { "RESONANCE", 0.12f },
            { "F_ATTACK", 1.5f }, { "F_DECAY", 2.0f }, { "F_SUSTAIN", 0.6f }, { "F_AMOUNT", 0.3f },
            { "DRIVE", 0.05f }, { "ZIRK_CORE", 0.25f }, { "A_ATTACK", 1.2f }, { "A_DECAY", 1.5f },
            { "A_SUSTAIN", 0.9f }, { "A_RELEASE", 2.5f }, { "LFO1_RATE", 0.2f }, { "LFO1_AMT", 0.12f },
            { "CHORUS_MIX", 0.25f }, { "DELAY_MIX", 0.2f }, { "DELAY_RATE", 2.0f }, { "REVERB_SIZE", 0.85f },
            { "REVERB_MIX", 0.4f }
        } },
        { "Midnight Strings", "PAD", {
            { "OSC1_WAVE", 1.0f }, { "OSC1_LEVEL", 0.55f }, { "OSC2_WAVE", 1.0f }, { "OSC2_FINE", -11.0f },
            { "OSC2_LEVEL", 0.45f }, { "SUB_LEVEL", 0.05f }, { "UNISON", 4.0f }, { "DETUNE", 0.2f },
            { "SPREAD", 0.8f }, { "CUTOFF", 2200.0f }, { "RESONANCE", 0.08f }, { "F_ATTACK", 0.6f },
            { "F_SUSTAIN", 0.7f }, { "F_RELEASE", 1.2f }, { "F_AMOUNT", 0.2f }, { "DRIVE", 0.03f },
            { "ZIRK_CORE", 0.2f }, { "A_ATTACK", 0.6f }, { "A_DECAY", 1.0f }, { "A_SUSTAIN", 0.9f },
            { "A_RELEASE", 1.4f }, { "CHORUS_RATE", 0.6f }, { "CHORUS_DEPTH", 0.4f }, { "CHORUS_MIX", 0.3f },
            { "DELAY_MIX", 0.1f }, { "REVERB_SIZE", 0.8f }, { "REVERB_MIX", 0.35f }
        } },
        { "Glass Choir", "PAD", {
            { "OSC1_WAVE", 3.0f }, { "OSC1_LEVEL", 0.72f }, { "OSC2_WAVE", 0.0f }, { "OSC2_OCT", 1.0f },
            { "OSC2_FINE", 10.0f }, { "OSC2_LEVEL", 0.42f }, { "SUB_LEVEL", 0.0f }, { "UNISON", 5.0f },
            { "DETUNE", 0.14f }, { "SPREAD", 0.9f }, { "CUTOFF", 3000.0f }, { "RESONANCE", 0.2f },
            { "F_ATTACK", 0.8f }, { "F_DECAY", 1.5f }, { "F_SUSTAIN", 0.8f }, { "F_AMOUNT", 0.15f },
            { "DRIVE", 0.04f }, { "ZIRK_CORE", 0.15f }, { "A_ATTACK", 0.9f }, { "A_SUSTAIN", 0.9f },
            { "A_RELEASE", 2.0f }, { "CHORUS_MIX", 0.2f }, { "DELAY_MIX", 0.15f }, { "REVERB_SIZE", 0.88f },
            { "REVERB_DAMP", 0.4f }, { "REVERB_MIX", 0.45f }
        } },
        { "Dark Cathedral", "PAD", {
            { "OSC1_WAVE", 1.0f }, { "OSC1_OCT", -1.0f }, { "OSC1_LEVEL", 0.5f }, { "OSC2_WAVE", 2.0f },
            { "OSC2_FINE", -14.0f }, { "OSC2_LEVEL", 0.4f }, { "SUB_LEVEL", 0.2f }, { "UNISON", 5.0f },
            { "DETUNE", 0.3f }, { "SPREAD", 0.8f }, { "CUTOFF", 700.0f }, { "RESONANCE", 0.2f }, { "F_ATTACK", 2.0f },
            { "F_DECAY", 3.0f }, { "F_SUSTAIN", 0.5f }, { "F_AMOUNT", 0.3f }, { "DRIVE", 0.1f },
            { "ZIRK_CORE", 0.35f }, { "A_ATTACK", 1.5f }, { "A_DECAY", 2.0f }, { "A_SUSTAIN", 0.85f },
            { "A_RELEASE", 3.0f }, { "CHORUS_MIX", 0.1f }, { "DELAY_MIX", 0.2f }, { "DELAY_RATE", 1.0f },
            { "REVERB_SIZE", 0.9f }, { "REVERB_DAMP", 0.6f }, { "REVERB_MIX", 0.5f }
        } },
        { "Warm Analog Pad", "PAD", {
            { "OSC1_WAVE", 1.0f }, { "OSC1_LEVEL", 0.55f }, { "OSC2_WAVE", 1.0f }, { "OSC2_FINE", 11.0f },
            { "OSC2_LEVEL", 0.45f }, { "SUB_LEVEL", 0.12f }, { "UNISON", 2.0f }, { "DETUNE", 0.1f },
            { "SPREAD", 0.7f }, { "CUTOFF", 1400.0f }, { "RESONANCE", 0.1f }, { "F_ATTACK", 0.5f },
            { "F_AMOUNT", 0.25f }, { "DRIVE", 0.1f }, { "ZIRK_CORE", 0.3f }, { "A_ATTACK", 0.5f },
            { "A_SUSTAIN", 0.85f }, { "A_RELEASE", 1.2f }, { "LFO1_RATE", 0.4f }, { "LFO1_AMT", 0.08f },
            { "CHORUS_MIX", 0.3f }, { "DELAY_MIX", 0.1f }, { "REVERB_SIZE", 0.7f }, { "REVERB_MIX", 0.3f }
        } },
        { "Frozen Air", "PAD", {
            { "OSC1_WAVE", 0.0f }, { "OSC1_LEVEL", 0.45f }, { "OSC2_WAVE", 3.0f }, { "OSC2_OCT", 1.0f },
            { "OSC2_FINE", 14.0f }, { "OSC2_LEVEL", 0.3f }, { "SUB_LEVEL", 0.0f }, { "NOISE_LEVEL", 0.08f },
            { "CUTOFF", 2500.0f }, { "RESONANCE", 0.3f }, { "F_ATTACK", 3.0f }, { "F_DECAY", 4.0f },
            { "F_SUSTAIN", 0.7f }, { "F_AMOUNT", 0.3f }, { "DRIVE", 0.0f }, { "ZIRK_CORE", 0.1f },
            { "A_ATTACK", 4.0f }, { "A_DECAY", 3.0f }, { "A_SUSTAIN", 1.0f }, { "A_RELEASE", 3.5f },
            { "CHORUS_MIX", 0.2f }, { "DELAY_MIX", 0.15f }, { "REVERB_SIZE", 0.92f }, { "REVERB_MIX", 0.5f }
        } },
        { "Vyrid Haze", "PAD", {
            { "OSC1_WAVE", 1.0f }, { "OSC1_LEVEL", 0.5f }, { "OSC2_WAVE", 3.0f }, { "OSC2_FINE", -6.0f },
            { "OSC2_LEVEL", 0.4f }, { "SUB_LEVEL", 0.1f }, { "UNISON", 6.0f }, { "DETUNE", 0.45f },
            { "SPREAD", 1.0f }, { "CUTOFF", 1200.0f }, { "RESONANCE", 0.18f }, { "F_AMOUNT", 0.2f },
            { "DRIVE", 0.08f }, { "ZIRK_CORE", 0.45f }, { "A_ATTACK", 1.0f }, { "A_SUSTAIN", 0.9f },
            { "A_RELEASE", 2.2f }, { "LFO1_RATE", 0.3f }, { "LFO1_AMT", 0.2f }, { "CHORUS_MIX", 0.35f },
            { "DELAY_MIX", 0.25f }, { "DELAY_RATE", 1.0f }, { "REVERB_SIZE", 0.85f }, { "REVERB_MIX", 0.4f }
        } },
        { "Soft Synth Wash", "PAD", {
            { "OSC1_WAVE", 3.0f }, { "OSC1_LEVEL", 0.6f }, { "OSC2_WAVE", 1.0f }, { "OSC2_OCT", -1.0f },
            { "OSC2_FINE", 7.0f }, { "OSC2_LEVEL", 0.3f }, { "SUB_LEVEL", 0.08f }, { "CUTOFF", 1800.0f },
            { "RESONANCE", 0.06f }, { "F_ATTACK", 1.2f }, { "F_DECAY", 2.5f }, { "F_SUSTAIN", 0.6f },
            { "F_AMOUNT", 0.2f }, { "DRIVE", 0.03f }, { "ZIRK_CORE", 0.2f }, { "A_ATTACK", 0.8f },
            { "A_DECAY", 2.0f }, { "A_SUSTAIN", 0.8f }, { "A_RELEASE", 2.0f }, { "CHORUS_MIX", 0.3f },
            { "DELAY_MIX", 0.2f }, { "DELAY_RATE", 2.0f }, { "REVERB_SIZE", 0.8f }, { "REVERB_MIX", 0.4f }
        } },
        { "Deep Space", "PAD", {
            { "OSC1_WAVE", 0.0f }, { "OSC1_OCT", -1.0f }, { "OSC1_LEVEL", 0.45f }, { "OSC2_WAVE", 1.0f },
            { "OSC2_FINE", -7.0f }, { "OSC2_LEVEL", 0.38f }, { "SUB_LEVEL", 0.3f }, { "UNISON", 5.0f },
            { "DETUNE", 0.28f }, { "SPREAD", 0.9f }, { "CUTOFF", 900.0f }, { "RESONANCE", 0.12f },
            { "F_ATTACK", 2.5f }, { "F_DECAY", 3.0f }, { "F_SUSTAIN", 0.5f }, { "F_RELEASE", 2.5f },
            { "F_AMOUNT", 0.35f }, { "DRIVE", 0.1f }, { "ZIRK_CORE", 0.35f }, { "A_ATTACK", 2.5f },
            { "A_DECAY", 1.5f }, { "A_SUSTAIN", 0.85f }, { "A_RELEASE", 3.5f }, { "CHORUS_MIX", 0.15f },
            { "DELAY_MIX", 0.25f }, { "DELAY_RATE", 1.0f }, { "DELAY_FB", 0.5f }, { "REVERB_SIZE", 0.92f },
            { "REVERB_DAMP", 0.5f }, { "REVERB_MIX", 0.5f }
        } },

        // PLUCK
        { "Crystal Pluck", "PLUCK", {
            { "OSC1_WAVE", 3.0f }, { "OSC1_LEVEL", 0.6f }, { "OSC2_WAVE", 0.0f }, { "OSC2_OCT", 1.0f },
            { "OSC2_FINE", 4.0f }, { "OSC2_LEVEL", 0.35f }, { "SUB_LEVEL", 0.0f }, { "UNISON", 2.0f },
            { "DETUNE", 0.08f }, { "SPREAD", 0.7f }, { "CUTOFF", 2000.0f }, { "RESONANCE", 0.22f },
            { "F_ATTACK", 0.001f }, { "F_SUSTAIN", 0.0f }, { "F_AMOUNT", 0.5f }, { "DRIVE", 0.05f },
            { "ZIRK_CORE", 0.2f }, { "A_ATTACK", 0.001f }, { "A_DECAY", 0.6f }, { "A_SUSTAIN", 0.0f },
            { "A_RELEASE", 0.4f }, { "CHORUS_MIX", 0.1f }, { "DELAY_MIX", 0.22f }, { "REVERB_MIX", 0.3f }
        } },
        { "Saw Pluck", "PLUCK", {
            { "OSC1_WAVE", 1.0f }, { "OSC1_LEVEL", 0.6f }, { "OSC2_WAVE", 1.0f }, { "OSC2_FINE", 10.0f },
            { "OSC2_LEVEL", 0.4f }, { "SUB_LEVEL", 0.1f }, { "UNISON", 3.0f }, { "DETUNE", 0.15f },
            { "SPREAD", 0.65f }, { "CUTOFF", 700.0f }, { "RESONANCE", 0.25f }, { "F_ATTACK", 0.001f },
            { "F_DECAY", 0.2f }, { "F_SUSTAIN", 0.0f }, { "F_AMOUNT", 0.65f }, { "DRIVE", 0.15f },
            { "ZIRK_CORE", 0.3f }, { "A_ATTACK", 0.001f }, { "A_DECAY", 0.45f }, { "A_SUSTAIN", 0.0f },
            { "A_RELEASE", 0.3f }, { "CHORUS_MIX", 0.08f }, { "DELAY_MIX", 0.2f }, { "DELAY_RATE", 3.0f },
            { "REVERB_MIX", 0.2f }
        } },
        { "Neon Bell", "PLUCK", {
            { "OSC1_WAVE", 0.0f }, { "OSC1_LEVEL", 0.6f }, { "OSC2_WAVE", 0.0f }, { "OSC2_OCT", 1.0f },
            { "OSC2_SEMI", 12.0f }, { "OSC2_LEVEL", 0.3f }, { "SUB_LEVEL", 0.0f }, { "CUTOFF", 6000.0f },
            { "RESONANCE", 0.05f }, { "F_AMOUNT", 0.0f }, { "DRIVE", 0.02f }, { "ZIRK_CORE", 0.35f },
            { "A_ATTACK", 0.001f }, { "A_DECAY", 1.8f }, { "A_SUSTAIN", 0.0f }, { "A_RELEASE", 1.5f },
            { "CHORUS_MIX", 0.15f }, { "DELAY_MIX", 0.25f }, { "DELAY_RATE", 2.0f }, { "REVERB_SIZE", 0.7f },
            { "REVERB_MIX", 0.35f }
        } },
        { "Digital Marimba", "PLUCK", {
            { "OSC1_WAVE", 0.0f }, { "OSC1_LEVEL", 0.7f }, { "OSC2_WAVE", 3.0f }, { "OSC2_OCT", 1.0f },
            { "OSC2_FINE", -2.0f }, { "OSC2_LEVEL", 0.2f }, { "SUB_LEVEL", 0.05f }, { "CUTOFF", 2600.0f },
            { "RESONANCE", 0.1f }, { "F_DECAY", 0.12f }, { "F_SUSTAIN", 0.0f }, { "F_AMOUNT", 0.3f },
            { "DRIVE", 0.04f }, { "ZIRK_CORE", 0.15f }, { "A_ATTACK", 0.001f }, { "A_DECAY", 0.35f },
            { "A_SUSTAIN", 0.0f }, { "A_RELEASE", 0.25f }, { "CHORUS_MIX", 0.0f }, { "DELAY_MIX", 0.1f },
            { "REVERB_SIZE", 0.5f }, { "REVERB_MIX", 0.2f }
        } },
        { "Wire Pizzicato", "PLUCK", {
            { "OSC1_WAVE", 1.0f }, { "OSC1_LEVEL", 0.55f }, { "OSC2_WAVE", 2.0f }, { "OSC2_FINE", -5.0f },
            { "OSC2_LEVEL", 0.3f }, { "SUB_LEVEL", 0.0f }, { "CUTOFF", 1100.0f }, { "RESONANCE", 0.35f },
            { "F_ATTACK", 0.001f }, { "F_DECAY", 0.1f }, { "F_SUSTAIN", 0.0f }, { "F_AMOUNT", 0.55f },
            { "DRIVE", 0.1f }, { "ZIRK_CORE", 0.25f }, { "A_ATTACK", 0.001f }, { "A_DECAY", 0.2f },
            { "A_SUSTAIN", 0.0f }, { "A_RELEASE", 0.15f }, { "CHORUS_MIX", 0.0f }, { "DELAY_MIX", 0.15f },
            { "DELAY_RATE", 3.0f }, { "REVERB_MIX", 0.18f }
        } },
        { "Koto Echo", "PLUCK", {
            { "OSC1_WAVE", 1.0f }, { "OSC1_LEVEL", 0.55f }, { "OSC2_WAVE", 3.0f }, { "OSC2_FINE", 5.0f },
            { "OSC2_LEVEL", 0.4f }, { "SUB_LEVEL", 0.0f }, { "CUTOFF", 800.0f }, { "RESONANCE", 0.2f },
            { "F_ATTACK", 0.001f }, { "F_DECAY", 0.3f }, { "F_SUSTAIN", 0.0f }, { "F_AMOUNT", 0.6f },
            { "DRIVE", 0.1f }, { "ZIRK_CORE", 0.3f }, { "A_ATTACK", 0.001f }, { "A_DECAY", 0.7f },
            { "A_SUSTAIN", 0.0f }, { "A_RELEASE", 0.35f }, { "CHORUS_MIX", 0.08f }, { "DELAY_MIX", 0.25f },
            { "DELAY_RATE", 3.0f }, { "DELAY_FB", 0.35f }, { "REVERB_SIZE", 0.5f }, { "REVERB_MIX", 0.3f }
        } },
        { "Soft Mallet", "PLUCK", {
            { "OSC1_WAVE", 3.0f }, { "OSC1_LEVEL", 0.65f }, { "OSC2_WAVE", 0.0f }, { "OSC2_OCT", 1.0f },
            { "OSC2_FINE", 2.0f }, { "OSC2_LEVEL", 0.25f }, { "SUB_LEVEL", 0.1f }, { "CUTOFF", 1300.0f },
            { "RESONANCE", 0.05f }, { "F_DECAY", 0.3f }, { "F_SUSTAIN", 0.1f }, { "F_AMOUNT", 0.25f },
            { "DRIVE", 0.0f }, { "ZIRK_CORE", 0.1f }, { "A_ATTACK", 0.002f }, { "A_DECAY", 0.9f },
            { "A_SUSTAIN", 0.0f }, { "A_RELEASE", 0.5f }, { "CHORUS_MIX", 0.1f }, { "DELAY_MIX", 0.08f },
            { "REVERB_SIZE", 0.6f }, { "REVERB_MIX", 0.28f }
        } },
        { "Digital Harp", "PLUCK", {
            { "OSC1_WAVE", 3.0f }, { "OSC1_LEVEL", 0.55f }, { "OSC2_WAVE", 1.0f }, { "OSC2_OCT", 1.0f },
            { "OSC2_FINE", 6.0f }, { "OSC2_LEVEL", 0.2f }, { "SUB_LEVEL", 0.05f }, { "UNISON", 2.0f },
            { "DETUNE", 0.06f }, { "SPREAD", 0.6f }, { "CUTOFF", 1800.0f }, { "RESONANCE", 0.15f },
            { "F_ATTACK", 0.001f }, { "F_DECAY", 0.4f }, { "F_SUSTAIN", 0.1f }, { "F_AMOUNT", 0.45f },
            { "DRIVE", 0.03f }, { "ZIRK_CORE", 0.2f }, { "A_ATTACK", 0.001f }, { "A_DECAY", 1.2f },
            { "A_SUSTAIN", 0.0f }, { "A_RELEASE", 0.8f }, { "CHORUS_MIX", 0.12f }, { "DELAY_MIX", 0.2f },
            { "DELAY_RATE", 2.0f }, { "REVERB_MIX", 0.35f }
        } },

        // KEYS
        { "Neon EP", "KEYS", {
            { "OSC1_WAVE", 0.0f }, { "OSC1_LEVEL", 0.7f }, { "OSC2_WAVE", 3.0f }, { "OSC2_OCT", 1.0f },
            { "OSC2_FINE", 3.0f }, { "OSC2_LEVEL", 0.25f }, { "SUB_LEVEL", 0.05f }, { "CUTOFF", 3000.0f },
            { "RESONANCE", 0.05f }, { "F_ATTACK", 0.001f }, { "F_DECAY", 0.6f }, { "F_SUSTAIN", 0.2f },
            { "F_AMOUNT", 0.3f }, { "DRIVE", 0.08f }, { "ZIRK_CORE", 0.3f }, { "A_ATTACK", 0.002f },
            { "A_DECAY", 1.5f }, { "A_SUSTAIN", 0.4f }, { "A_RELEASE", 0.45f }, { "CHORUS_DEPTH", 0.5f },
            { "CHORUS_MIX", 0.35f }, { "DELAY_MIX", 0.12f }, { "DELAY_RATE", 2.0f }, { "REVERB_SIZE", 0.55f },
            { "REVERB_MIX", 0.22f }
        } },
        { "Velvet Organ", "KEYS", {
            { "OSC1_WAVE", 0.0f }, { "OSC1_LEVEL", 0.65f }, { "OSC2_WAVE", 0.0f }, { "OSC2_OCT", 1.0f },
            { "OSC2_LEVEL", 0.4f }, { "SUB_LEVEL", 0.3f }, { "CUTOFF", 4000.0f }, { "RESONANCE", 0.0f },
            { "F_AMOUNT", 0.0f }, { "DRIVE", 0.06f }, { "ZIRK_CORE", 0.2f }, { "A_ATTACK", 0.005f },
            { "A_DECAY", 0.1f }, { "A_SUSTAIN", 1.0f }, { "A_RELEASE", 0.08f }, { "LFO2_RATE", 6.0f },
            { "LFO2_AMT", 0.03f }, { "CHORUS_DEPTH", 0.55f }, { "CHORUS_MIX", 0.4f }, { "DELAY_MIX", 0.0f },
            { "REVERB_SIZE", 0.5f }, { "REVERB_MIX", 0.2f }
        } },
        { "Analog Clav", "KEYS", {
            { "OSC1_WAVE", 2.0f }, { "OSC1_LEVEL", 0.6f }, { "OSC2_WAVE", 1.0f }, { "OSC2_FINE", 5.0f },
            { "OSC2_LEVEL", 0.3f }, { "SUB_LEVEL", 0.0f }, { "CUTOFF", 1500.0f }, { "RESONANCE", 0.4f },
            { "F_ATTACK", 0.001f }, { "F_DECAY", 0.15f }, { "F_SUSTAIN", 0.1f }, { "F_AMOUNT", 0.5f },
            { "DRIVE", 0.2f }, { "ZIRK_CORE", 0.3f }, { "A_ATTACK", 0.001f }, { "A_DECAY", 0.4f },
            { "A_SUSTAIN", 0.2f }, { "A_RELEASE", 0.1f }, { "CHORUS_MIX", 0.0f }, { "DELAY_MIX", 0.05f },
            { "REVERB_MIX", 0.12f }
        } },
        { "Soft Piano Synth", "KEYS", {
            { "OSC1_WAVE", 3.0f }, { "OSC1_LEVEL", 0.65f }, { "OSC2_WAVE", 1.0f }, { "OSC2_OCT", 1.0f },
            { "OSC2_FINE", 4.0f }, { "OSC2_LEVEL", 0.15f }, { "SUB_LEVEL", 0.1f }, { "CUTOFF", 1600.0f },
            { "RESONANCE", 0.05f }, { "F_DECAY", 0.8f }, { "F_SUSTAIN", 0.15f }, { "F_AMOUNT", 0.35f },
            { "DRIVE", 0.05f }, { "ZIRK_CORE", 0.2f }, { "A_ATTACK", 0.002f }, { "A_DECAY", 2.5f },
            { "A_SUSTAIN", 0.1f }, { "A_RELEASE", 0.6f }, { "CHORUS_MIX", 0.12f }, { "DELAY_MIX", 0.06f },
            { "REVERB_SIZE", 0.6f }, { "REVERB_MIX", 0.25f }
        } },
        { "Dream Keys", "KEYS", {
            { "OSC1_WAVE", 3.0f }, { "OSC1_LEVEL", 0.6f }, { "OSC2_WAVE", 0.0f }, { "OSC2_OCT", 1.0f },
            { "OSC2_FINE", 7.0f }, { "OSC2_LEVEL", 0.3f }, { "SUB_LEVEL", 0.08f }, { "UNISON", 3.0f },
            { "DETUNE", 0.12f }, { "SPREAD", 0.8f }, { "CUTOFF", 2400.0f }, { "RESONANCE", 0.1f },
            { "F_DECAY", 1.0f }, { "F_SUSTAIN", 0.4f }, { "F_AMOUNT", 0.25f }, { "DRIVE", 0.04f },
            { "ZIRK_CORE", 0.3f }, { "A_ATTACK", 0.01f }, { "A_DECAY", 1.8f }, { "A_SUSTAIN", 0.5f },
            { "A_RELEASE", 1.2f }, { "CHORUS_MIX", 0.3f }, { "DELAY_MIX", 0.25f }, { "DELAY_RATE", 2.0f },
            { "REVERB_SIZE", 0.8f }, { "REVERB_MIX", 0.4f }
        } },
        { "Vyrid Keys", "KEYS", {
            { "OSC1_WAVE", 2.0f }, { "OSC1_LEVEL", 0.55f }, { "OSC2_WAVE", 3.0f }, { "OSC2_FINE", -7.0f },
            { "OSC2_LEVEL", 0.35f }, { "SUB_LEVEL", 0.1f }, { "UNISON", 3.0f }, { "DETUNE", 0.1f },
            { "SPREAD", 0.6f }, { "CUTOFF", 2000.0f }, { "RESONANCE", 0.2f }, { "F_AMOUNT", 0.3f },
            { "DRIVE", 0.12f }, { "ZIRK_CORE", 0.5f }, { "A_ATTACK", 0.003f }, { "A_DECAY", 1.2f },
            { "A_SUSTAIN", 0.45f }, { "A_RELEASE", 0.5f }, { "CHORUS_MIX", 0.25f }, { "DELAY_MIX", 0.15f },
            { "REVERB_MIX", 0.25f }
        } },
        { "Lofi Tape Keys", "KEYS", {
            { "OSC1_WAVE", 3.0f }, { "OSC1_LEVEL", 0.6f }, { "OSC2_WAVE", 0.0f }, { "OSC2_FINE", -4.0f },
            { "OSC2_LEVEL", 0.3f }, { "SUB_LEVEL", 0.0f }, { "NOISE_LEVEL", 0.04f }, { "CUTOFF", 2200.0f },
            { "RESONANCE", 0.05f }, { "F_AMOUNT", 0.1f }, { "DRIVE", 0.18f }, { "ZIRK_CORE", 0.6f },
            { "A_ATTACK", 0.004f }, { "A_DECAY", 1.0f }, { "A_SUSTAIN", 0.5f }, { "A_RELEASE", 0.4f },
            { "LFO2_RATE", 0.8f }, { "LFO2_AMT", 0.12f }, { "CHORUS_RATE", 0.35f }, { "CHORUS_DEPTH", 0.6f },
            { "CHORUS_MIX", 0.5f }, { "DELAY_MIX", 0.12f }, { "REVERB_MIX", 0.25f }
        } },

        // ARP
        { "Neon Runner", "ARP", {
            { "OSC1_WAVE", 1.0f }, { "OSC1_LEVEL", 0.55f }, { "OSC2_WAVE", 2.0f }, { "OSC2_FINE", 9.0f },
            { "OSC2_LEVEL", 0.35f }, { "SUB_LEVEL", 0.05f }, { "UNISON", 3.0f }, { "DETUNE", 0.15f },
            { "SPREAD", 0.7f }, { "CUTOFF", 1800.0f }, { "RESONANCE", 0.3f }, { "F_ATTACK", 0.001f },
            { "F_DECAY", 0.15f }, { "F_SUSTAIN", 0.2f }, { "F_AMOUNT", 0.45f }, { "DRIVE", 0.15f },
            { "ZIRK_CORE", 0.35f }, { "A_ATTACK", 0.001f }, { "A_DECAY", 0.2f }, { "A_SUSTAIN", 0.4f },
            { "A_RELEASE", 0.12f }, { "ARP_ON", 1.0f }, { "ARP_MODE", 0.0f }, { "ARP_RATE", 4.0f },
            { "ARP_OCT", 2.0f }, { "CHORUS_MIX", 0.1f }, { "DELAY_MIX", 0.25f }, { "DELAY_RATE", 3.0f },
            { "REVERB_MIX", 0.2f }
        } },
        { "Crystal Steps", "ARP", {
            { "OSC1_WAVE", 3.0f }, { "OSC1_LEVEL", 0.75f }, { "OSC2_WAVE", 0.0f }, { "OSC2_OCT", 1.0f },
            { "OSC2_FINE", 5.0f }, { "OSC2_LEVEL", 0.36f }, { "SUB_LEVEL", 0.0f }, { "CUTOFF", 3500.0f },
            { "RESONANCE", 0.15f }, { "F_DECAY", 0.2f }, { "F_SUSTAIN", 0.1f }, { "F_AMOUNT", 0.3f },
            { "DRIVE", 0.03f }, { "ZIRK_CORE", 0.2f }, { "A_ATTACK", 0.001f }, { "A_DECAY", 0.3f },
            { "A_SUSTAIN", 0.2f }, { "A_RELEASE", 0.25f }, { "ARP_ON", 1.0f }, { "ARP_MODE", 2.0f },
            { "ARP_RATE", 4.0f }, { "ARP_OCT", 3.0f }, { "CHORUS_MIX", 0.1f }, { "DELAY_MIX", 0.3f },
            { "DELAY_RATE", 2.0f }, { "DELAY_FB", 0.45f }, { "REVERB_SIZE", 0.7f }, { "REVERB_MIX", 0.3f }
        } },
        { "Dark Sequence", "ARP", {
            { "OSC1_WAVE", 1.0f }, { "OSC1_OCT", -1.0f }, { "OSC1_LEVEL", 0.6f }, { "OSC2_WAVE", 2.0f },
            { "OSC2_FINE", -6.0f }, { "OSC2_LEVEL", 0.4f }, { "SUB_LEVEL", 0.2f }, { "CUTOFF", 600.0f },
            { "RESONANCE", 0.4f }, { "F_ATTACK", 0.001f }, { "F_DECAY", 0.18f }, { "F_SUSTAIN", 0.1f },
            { "F_AMOUNT", 0.55f }, { "DRIVE", 0.3f }, { "ZIRK_CORE", 0.5f }, { "A_ATTACK", 0.001f },
            { "A_DECAY", 0.25f }, { "A_SUSTAIN", 0.3f }, { "A_RELEASE", 0.1f }, { "ARP_ON", 1.0f },
            { "ARP_MODE", 1.0f }, { "ARP_RATE", 3.0f }, { "ARP_OCT", 1.0f }, { "CHORUS_MIX", 0.0f },
            { "DELAY_MIX", 0.2f }, { "DELAY_RATE", 1.0f }, { "DELAY_FB", 0.4f }, { "REVERB_MIX", 0.15f }
        } },
        { "Trance Gate Arp", "ARP", {
            { "OSC1_WAVE", 1.0f }, { "OSC1_LEVEL", 0.55f }, { "OSC2_WAVE", 1.0f }, { "OSC2_FINE", -7.0f },
            { "OSC2_LEVEL", 0.35f }, { "SUB_LEVEL", 0.0f }, { "UNISON", 3.0f }, { "DETUNE", 0.14f },
            { "SPREAD", 0.7f }, { "CUTOFF", 2500.0f }, { "RESONANCE", 0.18f }, { "F_ATTACK", 0.001f },
            { "F_DECAY", 0.1f }, { "F_SUSTAIN", 0.3f }, { "F_AMOUNT", 0.2f }, { "DRIVE", 0.15f },
            { "ZIRK_CORE", 0.3f }, { "A_ATTACK", 0.002f }, { "A_DECAY", 0.15f }, { "A_SUSTAIN", 0.3f },
            { "A_RELEASE", 0.1f }, { "ARP_ON", 1.0f }, { "ARP_MODE", 0.0f }, { "ARP_RATE", 4.0f },
            { "ARP_OCT", 2.0f }, { "CHORUS_MIX", 0.1f }, { "DELAY_MIX", 0.3f }, { "DELAY_RATE", 3.0f },
            { "DELAY_FB", 0.4f }, { "REVERB_MIX", 0.25f }
        } },
        { "Pulse Cascade", "ARP", {
            { "OSC1_WAVE", 2.0f }, { "OSC1_LEVEL", 0.55f }, { "OSC2_WAVE", 2.0f }, { "OSC2_OCT", 1.0f },
            { "OSC2_LEVEL", 0.3f }, { "SUB_LEVEL", 0.05f }, { "UNISON", 2.0f }, { "DETUNE", 0.1f },
            { "SPREAD", 0.6f }, { "CUTOFF", 2200.0f }, { "RESONANCE", 0.2f }, { "F_AMOUNT", 0.35f },
            { "DRIVE", 0.1f }, { "ZIRK_CORE", 0.3f }, { "A_ATTACK", 0.001f }, { "A_DECAY", 0.15f },
            { "A_SUSTAIN", 0.25f }, { "A_RELEASE", 0.1f }, { "ARP_ON", 1.0f }, { "ARP_MODE", 1.0f },
            { "ARP_RATE", 4.0f }, { "ARP_OCT", 2.0f }, { "CHORUS_MIX", 0.12f }, { "DELAY_MIX", 0.3f },
            { "DELAY_FB", 0.5f }, { "REVERB_MIX", 0.25f }
        } },
        { "Random Sparks", "ARP", {
            { "OSC1_WAVE", 0.0f }, { "OSC1_LEVEL", 0.75f }, { "OSC2_WAVE", 3.0f }, { "OSC2_OCT", 1.0f },
            { "OSC2_FINE", 15.0f }, { "OSC2_LEVEL", 0.36f }, { "SUB_LEVEL", 0.0f }, { "CUTOFF", 4500.0f },
            { "RESONANCE", 0.3f }, { "F_ATTACK", 0.001f }, { "F_DECAY", 0.1f }, { "F_SUSTAIN", 0.2f },
            { "F_AMOUNT", 0.4f }, { "DRIVE", 0.05f }, { "ZIRK_CORE", 0.45f }, { "A_ATTACK", 0.001f },
            { "A_DECAY", 0.18f }, { "A_SUSTAIN", 0.1f }, { "A_RELEASE", 0.2f }, { "ARP_ON", 1.0f },
            { "ARP_MODE", 3.0f }, { "ARP_RATE", 4.0f }, { "ARP_OCT", 3.0f }, { "CHORUS_MIX", 0.15f },
            { "DELAY_MIX", 0.35f }, { "DELAY_RATE", 3.0f }, { "DELAY_FB", 0.55f }, { "REVERB_SIZE", 0.75f },
            { "REVERB_MIX", 0.3f }
        } },
        { "Bass Arp Machine", "ARP", {
            { "OSC1_WAVE", 1.0f }, { "OSC1_OCT", -1.0f }, { "OSC1_LEVEL", 0.7f }, { "OSC2_ON", 0.0f },
            { "SUB_LEVEL", 0.3f }, { "CUTOFF", 500.0f }, { "RESONANCE", 0.35f }, { "F_ATTACK", 0.001f },
            { "F_DECAY", 0.15f }, { "F_SUSTAIN", 0.1f }, { "F_AMOUNT", 0.5f }, { "DRIVE", 0.35f },
            { "ZIRK_CORE", 0.45f }, { "A_ATTACK", 0.001f }, { "A_DECAY", 0.2f }, { "A_SUSTAIN", 0.5f },
            { "A_RELEASE", 0.08f }, { "ARP_ON", 1.0f }, { "ARP_MODE", 0.0f }, { "ARP_RATE", 4.0f },
            { "ARP_OCT", 1.0f }, { "CHORUS_MIX", 0.0f }, { "DELAY_MIX", 0.1f }, { "DELAY_RATE", 3.0f },
            { "REVERB_MIX", 0.05f }
        } },
        { "Brisko Pulse", "ARP", {
            { "OSC1_WAVE", 2.0f }, { "OSC1_LEVEL", 0.55f }, { "OSC2_WAVE", 1.0f }, { "OSC2_FINE", -9.0f },
            { "OSC2_LEVEL", 0.35f }, { "SUB_LEVEL", 0.1f }, { "UNISON", 4.0f }, { "DETUNE", 0.2f },
            { "SPREAD", 0.8f }, { "CUTOFF", 1500.0f }, { "RESONANCE", 0.28f }, { "F_ATTACK", 0.001f },
            { "F_DECAY", 0.2f }, { "F_SUSTAIN", 0.25f }, { "F_AMOUNT", 0.5f }, { "DRIVE", 0.2f },
            { "ZIRK_CORE", 0.55f }, { "A_ATTACK", 0.001f }, { "A_DECAY", 0.25f }, { "A_SUSTAIN", 0.35f },
            { "A_RELEASE", 0.15f }, { "ARP_ON", 1.0f }, { "ARP_MODE", 2.0f }, { "ARP_RATE", 3.0f },
            { "ARP_OCT", 2.0f }, { "CHORUS_MIX", 0.15f }, { "DELAY_MIX", 0.25f }, { "DELAY_RATE", 2.0f },
            { "REVERB_MIX", 0.2f }
        } },

        // FX
        { "Noise Riser", "FX", {
            { "OSC1_WAVE", 1.0f }, { "OSC1_LEVEL", 0.3f }, { "OSC2_ON", 0.0f }, { "SUB_LEVEL", 0.0f },
            { "NOISE_LEVEL", 0.45f }, { "CUTOFF", 300.0f }, { "RESONANCE", 0.5f }, { "F_ATTACK", 4.0f },
            { "F_DECAY", 1.0f }, { "F_SUSTAIN", 1.0f }, { "F_RELEASE", 0.6f }, { "F_AMOUNT", 0.8f },
            { "DRIVE", 0.1f }, { "ZIRK_CORE", 0.2f }, { "A_ATTACK", 1.5f }, { "A_SUSTAIN", 1.0f },
            { "A_RELEASE", 1.0f }, { "CHORUS_MIX", 0.0f }, { "DELAY_MIX", 0.2f }, { "DELAY_RATE", 2.0f },
            { "REVERB_SIZE", 0.8f }, { "REVERB_MIX", 0.35f }
        } },
        { "Alien Signal", "FX", {
            { "OSC1_WAVE", 2.0f }, { "OSC1_LEVEL", 0.42f }, { "OSC2_WAVE", 0.0f }, { "OSC2_OCT", 1.0f },
            { "OSC2_FINE", 18.0f }, { "OSC2_LEVEL", 0.3f }, { "SUB_LEVEL", 0.0f }, { "CUTOFF", 1800.0f },
            { "RESONANCE", 0.65f }, { "F_ATTACK", 0.3f }, { "F_DECAY", 0.5f }, { "F_AMOUNT", 0.2f },
            { "DRIVE", 0.25f }, { "ZIRK_CORE", 0.6f }, { "A_ATTACK", 0.2f }, { "A_SUSTAIN", 0.9f },
            { "A_RELEASE", 1.2f }, { "LFO1_RATE", 3.5f }, { "LFO1_AMT", 0.35f }, { "LFO2_RATE", 9.0f },
            { "LFO2_AMT", 0.6f }, { "CHORUS_MIX", 0.2f }, { "DELAY_MIX", 0.3f }, { "DELAY_RATE", 3.0f },
            { "REVERB_SIZE", 0.8f }, { "REVERB_MIX", 0.35f }
        } },
        { "Impact Dust", "FX", {
            { "OSC1_WAVE", 0.0f }, { "OSC1_OCT", -2.0f }, { "OSC1_LEVEL", 0.42f }, { "OSC2_ON", 0.0f },
            { "SUB_LEVEL", 0.2f }, { "NOISE_LEVEL", 0.18f }, { "CUTOFF", 2000.0f }, { "RESONANCE", 0.2f },
            { "F_ATTACK", 0.001f }, { "F_DECAY", 0.8f }, { "F_SUSTAIN", 0.0f }, { "F_AMOUNT", 0.7f },
            { "DRIVE", 0.3f }, { "ZIRK_CORE", 0.6f }, { "A_ATTACK", 0.001f }, { "A_DECAY", 4.0f },
            { "A_SUSTAIN", 0.0f }, { "A_RELEASE", 2.0f }, { "CHORUS_MIX", 0.0f }, { "DELAY_MIX", 0.1f },
            { "REVERB_SIZE", 0.9f }, { "REVERB_DAMP", 0.55f }, { "REVERB_MIX", 0.35f }
        } },
        { "Deep Sweep", "FX", {
            { "OSC1_WAVE", 1.0f }, { "OSC1_LEVEL", 0.42f }, { "OSC2_WAVE", 1.0f }, { "OSC2_FINE", -10.0f },
            { "OSC2_LEVEL", 0.32f }, { "SUB_LEVEL", 0.15f }, { "UNISON", 5.0f }, { "DETUNE", 0.3f },
            { "SPREAD", 0.9f }, { "CUTOFF", 200.0f }, { "RESONANCE", 0.55f }, { "F_ATTACK", 4.5f },
            { "F_DECAY", 4.0f }, { "F_SUSTAIN", 0.6f }, { "F_RELEASE", 2.0f }, { "F_AMOUNT", 0.75f },
            { "DRIVE", 0.2f }, { "ZIRK_CORE", 0.4f }, { "A_ATTACK", 0.5f }, { "A_SUSTAIN", 1.0f },
            { "A_RELEASE", 2.5f }, { "CHORUS_MIX", 0.15f }, { "DELAY_MIX", 0.2f }, { "REVERB_SIZE", 0.85f },
            { "REVERB_DAMP", 0.5f }, { "REVERB_MIX", 0.4f }
        } },
        { "Plasma Drone", "FX", {
            { "OSC1_WAVE", 1.0f }, { "OSC1_OCT", -1.0f }, { "OSC1_LEVEL", 0.4f }, { "OSC2_WAVE", 2.0f },
            { "OSC2_FINE", -13.0f }, { "OSC2_LEVEL", 0.32f }, { "SUB_LEVEL", 0.2f }, { "UNISON", 6.0f },
            { "DETUNE", 0.6f }, { "SPREAD", 1.0f }, { "CUTOFF", 900.0f }, { "RESONANCE", 0.45f },
            { "F_AMOUNT", 0.15f }, { "DRIVE", 0.35f }, { "ZIRK_CORE", 0.7f }, { "A_ATTACK", 1.2f },
            { "A_SUSTAIN", 1.0f }, { "A_RELEASE", 3.0f }, { "LFO1_RATE", 0.15f }, { "LFO1_AMT", 0.3f },
            { "LFO2_RATE", 0.9f }, { "LFO2_AMT", 0.1f }, { "CHORUS_MIX", 0.2f }, { "DELAY_MIX", 0.15f },
            { "REVERB_MIX", 0.35f }
        } },
        { "Radio Static", "FX", {
            { "OSC1_WAVE", 0.0f }, { "OSC1_LEVEL", 0.3f }, { "OSC2_ON", 0.0f }, { "SUB_LEVEL", 0.0f },
            { "NOISE_LEVEL", 0.45f }, { "FILTER_TYPE", 2.0f }, { "CUTOFF", 3500.0f }, { "RESONANCE", 0.6f },
            { "F_AMOUNT", 0.0f }, { "DRIVE", 0.2f }, { "ZIRK_CORE", 0.3f }, { "LFO1_RATE", 7.0f },
            { "LFO1_AMT", 0.4f }, { "A_ATTACK", 0.05f }, { "A_SUSTAIN", 1.0f }, { "A_RELEASE", 0.3f },
            { "CHORUS_MIX", 0.0f }, { "DELAY_MIX", 0.2f }, { "DELAY_RATE", 3.0f }, { "REVERB_MIX", 0.25f }
        } },

        // SIGNATURE
        { "QUELMA Prime", "SIGNATURE", {
            { "OSC1_WAVE", 1.0f }, { "OSC1_LEVEL", 0.6f }, { "OSC2_WAVE", 2.0f }, { "OSC2_FINE", 7.0f },
            { "OSC2_LEVEL", 0.36f }, { "SUB_LEVEL", 0.1f }, { "UNISON", 5.0f }, { "DETUNE", 0.16f },
            { "SPREAD", 0.75f }, { "CUTOFF", 1800.0f }, { "RESONANCE", 0.25f }, { "F_DECAY", 0.35f },
            { "F_SUSTAIN", 0.35f }, { "F_AMOUNT", 0.45f }, { "DRIVE", 0.3f }, { "ZIRK_CORE", 0.6f },
            { "A_ATTACK", 0.005f }, { "A_DECAY", 0.4f }, { "A_SUSTAIN", 0.8f }, { "A_RELEASE", 0.4f },
            { "CHORUS_MIX", 0.25f }, { "DELAY_MIX", 0.2f }, { "DELAY_RATE", 3.0f }, { "REVERB_SIZE", 0.55f },
            { "REVERB_MIX", 0.25f }
        } },
        { "Brisko Noir", "SIGNATURE", {
            { "OSC1_WAVE", 1.0f }, { "OSC1_OCT", -1.0f }, { "OSC1_LEVEL", 0.55f }, { "OSC2_WAVE", 2.0f },
            { "OSC2_FINE", -8.0f }, { "OSC2_LEVEL", 0.4f }, { "SUB_LEVEL", 0.2f }, { "UNISON", 4.0f },
            { "DETUNE", 0.22f }, { "SPREAD", 0.75f }, { "CUTOFF", 1000.0f }, { "RESONANCE", 0.3f },
            { "F_ATTACK", 0.02f }, { "F_DECAY", 0.7f }, { "F_SUSTAIN", 0.3f }, { "F_AMOUNT", 0.5f },
            { "DRIVE", 0.4f }, { "ZIRK_CORE", 0.65f }, { "A_ATTACK", 0.01f }, { "A_DECAY", 0.8f },
            { "A_SUSTAIN", 0.75f }, { "A_RELEASE", 0.6f }, { "CHORUS_MIX", 0.15f }, { "DELAY_MIX", 0.22f },
            { "DELAY_RATE", 2.0f }, { "DELAY_FB", 0.45f }, { "REVERB_SIZE", 0.7f }, { "REVERB_DAMP", 0.45f },
            { "REVERB_MIX", 0.3f }
        } },
        { "Brisko Motion", "SIGNATURE", {
            { "OSC1_WAVE", 1.0f }, { "OSC1_LEVEL", 0.6f }, { "OSC2_WAVE", 1.0f }, { "OSC2_FINE", 9.0f },
            { "OSC2_LEVEL", 0.4f }, { "SUB_LEVEL", 0.12f }, { "UNISON", 5.0f }, { "DETUNE", 0.25f },
            { "SPREAD", 0.85f }, { "CUTOFF", 1400.0f }, { "RESONANCE", 0.35f }, { "F_DECAY", 0.5f },
            { "F_SUSTAIN", 0.4f }, { "F_AMOUNT", 0.35f }, { "DRIVE", 0.2f }, { "ZIRK_CORE", 0.5f },
            { "A_ATTACK", 0.01f }, { "A_SUSTAIN", 0.85f }, { "A_RELEASE", 0.5f }, { "LFO1_AMT", 0.45f },
            { "LFO1_SYNC", 1.0f }, { "LFO1_SYNC_RATE", 2.0f }, { "CHORUS_MIX", 0.2f }, { "DELAY_MIX", 0.25f },
            { "DELAY_RATE", 3.0f }, { "REVERB_MIX", 0.25f }
        } },
        { "Vyrid Dream", "SIGNATURE", {
            { "OSC1_WAVE", 3.0f }, { "OSC1_LEVEL", 0.55f }, { "OSC2_WAVE", 1.0f }, { "OSC2_OCT", 1.0f },
            { "OSC2_FINE", 11.0f }, { "OSC2_LEVEL", 0.3f }, { "SUB_LEVEL", 0.1f }, { "UNISON", 5.0f },
            { "DETUNE", 0.2f }, { "SPREAD", 0.9f }, { "CUTOFF", 1700.0f }, { "RESONANCE", 0.15f },
            { "F_ATTACK", 1.0f }, { "F_DECAY", 2.0f }, { "F_SUSTAIN", 0.55f }, { "F_RELEASE", 1.5f },
            { "F_AMOUNT", 0.3f }, { "DRIVE", 0.05f }, { "ZIRK_CORE", 0.5f }, { "A_ATTACK", 0.7f },
            { "A_DECAY", 1.5f }, { "A_SUSTAIN", 0.85f }, { "A_RELEASE", 2.2f }, { "LFO2_RATE", 4.0f },
            { "LFO2_AMT", 0.04f }, { "CHORUS_MIX", 0.3f }, { "DELAY_MIX", 0.22f }, { "REVERB_SIZE", 0.85f },
            { "REVERB_MIX", 0.45f }
        } }
    };
    // clang-format on
    return bank;
}
