/*
 * Holds the built-in sound bank as one constant table and hands it out by reference. Each entry
 * gives a display name, a category and a list of parameter id and value pairs, with the ids taken
 * from the paramid constants. The values are plain floats in each parameter's own scale, so a
 * cutoff of 650.0f stands beside a drive of 0.08f, and switches and choices are written as whole
 * numbers such as 1.0f. An entry lists just some of the parameters and says nothing about the
 * rest, so the code that applies a preset has to settle those values itself.
 */
#include "presets/FactoryPresets.h"
#include "engine/ParameterIds.h"

const std::vector<FactoryPreset>& getFactoryPresets()
{
    // clang-format off
    static const std::vector<FactoryPreset> bank {
        // INIT
        { "Init QUELMA", "INIT", {
            { paramid::osc2On, 0.0f }, { paramid::subLevel, 0.0f }, { paramid::cutoff, 12000.0f },
            { paramid::drive, 0.0f }, { paramid::zirkCore, 0.0f }, { paramid::fAmount, 0.0f },
            { paramid::master, -8.0f }, { paramid::chorusMix, 0.0f }, { paramid::delayMix, 0.0f },
            { paramid::reverbMix, 0.0f }
        } },

        // BASS
        { "Sub Foundation", "BASS", {
            { paramid::osc1Wave, 0.0f }, { paramid::osc1Oct, -1.0f }, { paramid::osc1Level, 0.8f },
            { paramid::osc2Wave, 3.0f }, { paramid::osc2Fine, 3.0f }, { paramid::osc2Level, 0.22f },
            { paramid::subLevel, 0.35f }, { paramid::cutoff, 650.0f }, { paramid::resonance, 0.04f },
            { paramid::fDecay, 0.4f }, { paramid::fAmount, 0.12f }, { paramid::drive, 0.08f },
            { paramid::zirkCore, 0.12f }, { paramid::aAttack, 0.003f }, { paramid::aDecay, 0.5f },
            { paramid::aSustain, 0.9f }, { paramid::aRelease, 0.15f }, { paramid::monoMode, 1.0f },
            { paramid::glide, 0.04f }, { paramid::chorusMix, 0.0f }, { paramid::delayMix, 0.0f },
            { paramid::reverbMix, 0.0f }
        } },
        { "Reese Cartel", "BASS", {
            { paramid::osc1Wave, 1.0f }, { paramid::osc1Oct, -1.0f }, { paramid::osc1Level, 0.6f },
            { paramid::osc2Wave, 1.0f }, { paramid::osc2Fine, 18.0f }, { paramid::osc2Level, 0.55f },
            { paramid::subLevel, 0.25f }, { paramid::unison, 3.0f }, { paramid::detune, 0.35f },
            { paramid::spread, 0.6f }, { paramid::cutoff, 900.0f }, { paramid::resonance, 0.2f },
            { paramid::fDecay, 0.6f }, { paramid::fSustain, 0.4f }, { paramid::fAmount, 0.25f },
            { paramid::drive, 0.35f }, { paramid::zirkCore, 0.45f }, { paramid::aAttack, 0.005f },
            { paramid::aDecay, 0.8f }, { paramid::aSustain, 0.85f }, { paramid::aRelease, 0.2f },
            { paramid::lfo1Rate, 0.1f }, { paramid::lfo1Amt, 0.15f }, { paramid::monoMode, 1.0f },
            { paramid::glide, 0.06f }, { paramid::chorusMix, 0.1f }, { paramid::delayMix, 0.0f },
            { paramid::reverbMix, 0.08f }
        } },
        { "Acid Squelch", "BASS", {
            { paramid::osc1Wave, 1.0f }, { paramid::osc1Oct, -1.0f }, { paramid::osc1Level, 0.75f },
            { paramid::osc2On, 0.0f }, { paramid::subLevel, 0.1f }, { paramid::cutoff, 320.0f },
            { paramid::resonance, 0.82f }, { paramid::fAttack, 0.001f }, { paramid::fDecay, 0.22f },
            { paramid::fSustain, 0.0f }, { paramid::fAmount, 0.9f }, { paramid::drive, 0.4f },
            { paramid::zirkCore, 0.5f }, { paramid::aAttack, 0.002f }, { paramid::aDecay, 0.3f },
            { paramid::aSustain, 0.7f }, { paramid::aRelease, 0.12f }, { paramid::monoMode, 1.0f },
            { paramid::glide, 0.07f }, { paramid::chorusMix, 0.0f }, { paramid::delayMix, 0.12f },
            { paramid::delayRate, 3.0f }, { paramid::reverbMix, 0.06f }
        } },
        { "Wobble Dealer", "BASS", {
            { paramid::osc1Wave, 1.0f }, { paramid::osc1Oct, -1.0f }, { paramid::osc1Level, 0.65f },
            { paramid::osc2Wave, 2.0f }, { paramid::osc2Fine, -10.0f }, { paramid::osc2Level, 0.4f },
            { paramid::subLevel, 0.3f }, { paramid::cutoff, 500.0f }, { paramid::resonance, 0.35f },
            { paramid::fAmount, 0.1f }, { paramid::drive, 0.45f }, { paramid::zirkCore, 0.55f },
            { paramid::aAttack, 0.004f }, { paramid::aDecay, 0.5f }, { paramid::aSustain, 1.0f },
            { paramid::aRelease, 0.15f }, { paramid::lfo1Amt, 0.75f }, { paramid::lfo1Sync, 1.0f },
            { paramid::lfo1SyncRate, 3.0f }, { paramid::monoMode, 1.0f }, { paramid::glide, 0.05f },
            { paramid::chorusMix, 0.0f }, { paramid::delayMix, 0.0f }, { paramid::reverbMix, 0.0f }
        } },
        { "Growl Machine", "BASS", {
            { paramid::osc1Wave, 1.0f }, { paramid::osc1Oct, -1.0f }, { paramid::osc1Level, 0.42f },
            { paramid::osc2Wave, 2.0f }, { paramid::osc2Fine, 12.0f }, { paramid::osc2Level, 0.3f },
            { paramid::subLevel, 0.12f }, { paramid::unison, 3.0f }, { paramid::detune, 0.22f },
            { paramid::spread, 0.5f }, { paramid::cutoff, 550.0f }, { paramid::resonance, 0.4f },
            { paramid::fDecay, 0.3f }, { paramid::fSustain, 0.3f }, { paramid::fAmount, 0.35f },
            { paramid::drive, 0.65f }, { paramid::zirkCore, 0.8f }, { paramid::aAttack, 0.003f },
            { paramid::aDecay, 0.4f }, { paramid::aSustain, 0.9f }, { paramid::aRelease, 0.15f },
            { paramid::lfo1Amt, 0.5f }, { paramid::lfo1Sync, 1.0f }, { paramid::lfo1SyncRate, 2.0f },
            { paramid::monoMode, 1.0f }, { paramid::glide, 0.05f }, { paramid::chorusMix, 0.0f },
            { paramid::delayMix, 0.0f }, { paramid::reverbMix, 0.0f }
        } },
        { "Rubber Pluck Bass", "BASS", {
            { paramid::osc1Wave, 2.0f }, { paramid::osc1Oct, -1.0f }, { paramid::osc1Level, 0.7f },
            { paramid::osc2On, 0.0f }, { paramid::subLevel, 0.3f }, { paramid::cutoff, 380.0f },
            { paramid::resonance, 0.3f }, { paramid::fAttack, 0.001f }, { paramid::fDecay, 0.18f },
            { paramid::fSustain, 0.05f }, { paramid::fAmount, 0.6f }, { paramid::drive, 0.2f },
            { paramid::zirkCore, 0.3f }, { paramid::aAttack, 0.001f }, { paramid::aDecay, 0.35f },
            { paramid::aSustain, 0.3f }, { paramid::aRelease, 0.1f }, { paramid::monoMode, 1.0f },
            { paramid::glide, 0.02f }, { paramid::chorusMix, 0.0f }, { paramid::delayMix, 0.0f },
            { paramid::reverbMix, 0.04f }
        } },
        { "Dark Analog Mono", "BASS", {
            { paramid::osc1Wave, 1.0f }, { paramid::osc1Oct, -1.0f }, { paramid::osc1Level, 0.65f },
            { paramid::osc2Wave, 1.0f }, { paramid::osc2Oct, -1.0f }, { paramid::osc2Fine, -9.0f },
            { paramid::osc2Level, 0.4f }, { paramid::subLevel, 0.25f }, { paramid::cutoff, 450.0f },
            { paramid::resonance, 0.25f }, { paramid::fDecay, 0.45f }, { paramid::fSustain, 0.2f },
            { paramid::fAmount, 0.4f }, { paramid::drive, 0.25f }, { paramid::zirkCore, 0.35f },
            { paramid::aAttack, 0.003f }, { paramid::aSustain, 0.85f }, { paramid::aRelease, 0.18f },
            { paramid::monoMode, 1.0f }, { paramid::glide, 0.08f }, { paramid::chorusMix, 0.0f },
            { paramid::delayMix, 0.0f }, { paramid::reverbMix, 0.06f }
        } },
        { "808 Sub Slide", "BASS", {
            { paramid::osc1Wave, 0.0f }, { paramid::osc1Oct, -1.0f }, { paramid::osc1Level, 0.8f },
            { paramid::osc2On, 0.0f }, { paramid::subLevel, 0.35f }, { paramid::cutoff, 1400.0f },
            { paramid::resonance, 0.02f }, { paramid::fAmount, 0.0f }, { paramid::drive, 0.3f },
            { paramid::zirkCore, 0.35f }, { paramid::aAttack, 0.001f }, { paramid::aDecay, 1.6f },
            { paramid::aSustain, 0.12f }, { paramid::aRelease, 0.25f }, { paramid::monoMode, 1.0f },
            { paramid::legato, 0.0f }, { paramid::glide, 0.12f }, { paramid::chorusMix, 0.0f },
            { paramid::delayMix, 0.0f }, { paramid::reverbMix, 0.0f }
        } },
        { "Neon Saw Bass", "BASS", {
            { paramid::osc1Wave, 1.0f }, { paramid::osc1Oct, -1.0f }, { paramid::osc1Level, 0.6f },
            { paramid::osc2Wave, 1.0f }, { paramid::osc2Oct, -1.0f }, { paramid::osc2Fine, 7.0f },
            { paramid::osc2Level, 0.45f }, { paramid::subLevel, 0.2f }, { paramid::unison, 3.0f },
            { paramid::detune, 0.18f }, { paramid::spread, 0.55f }, { paramid::cutoff, 1100.0f },
            { paramid::resonance, 0.22f }, { paramid::fDecay, 0.25f }, { paramid::fSustain, 0.35f },
            { paramid::fAmount, 0.45f }, { paramid::drive, 0.3f }, { paramid::zirkCore, 0.4f },
            { paramid::aAttack, 0.002f }, { paramid::aDecay, 0.3f }, { paramid::aSustain, 0.85f },
            { paramid::aRelease, 0.15f }, { paramid::monoMode, 1.0f }, { paramid::glide, 0.05f },
            { paramid::chorusMix, 0.05f }, { paramid::delayMix, 0.0f }, { paramid::reverbMix, 0.08f }
        } },

        // LEAD
        { "Neon Lead", "LEAD", {
            { paramid::osc1Wave, 1.0f }, { paramid::osc1Level, 0.6f }, { paramid::osc2Wave, 2.0f },
            { paramid::osc2Fine, 9.0f }, { paramid::osc2Level, 0.35f }, { paramid::subLevel, 0.05f },
            { paramid::unison, 3.0f }, { paramid::detune, 0.16f }, { paramid::spread, 0.6f },
            { paramid::cutoff, 2800.0f }, { paramid::resonance, 0.25f }, { paramid::fDecay, 0.4f },
            { paramid::fSustain, 0.5f }, { paramid::fAmount, 0.35f }, { paramid::drive, 0.2f },
            { paramid::zirkCore, 0.4f }, { paramid::aAttack, 0.005f }, { paramid::aDecay, 0.3f },
            { paramid::aSustain, 0.85f }, { paramid::aRelease, 0.25f }, { paramid::lfo2Rate, 5.5f },
            { paramid::lfo2Amt, 0.04f }, { paramid::monoMode, 1.0f }, { paramid::glide, 0.06f },
            { paramid::chorusMix, 0.1f }, { paramid::delayMix, 0.2f }, { paramid::reverbMix, 0.2f }
        } },
        { "Hyper Saw Lead", "LEAD", {
            { paramid::osc1Wave, 1.0f }, { paramid::osc1Level, 0.6f }, { paramid::osc2Wave, 1.0f },
            { paramid::osc2Semi, 12.0f }, { paramid::osc2Fine, -6.0f }, { paramid::osc2Level, 0.28f },
            { paramid::subLevel, 0.0f }, { paramid::unison, 7.0f }, { paramid::detune, 0.3f },
            { paramid::spread, 0.9f }, { paramid::cutoff, 3200.0f }, { paramid::resonance, 0.15f },
            { paramid::fDecay, 0.35f }, { paramid::fSustain, 0.55f }, { paramid::fAmount, 0.3f },
            { paramid::drive, 0.18f }, { paramid::zirkCore, 0.35f }, { paramid::aAttack, 0.004f },
            { paramid::aSustain, 0.88f }, { paramid::aRelease, 0.3f }, { paramid::chorusMix, 0.12f },
            { paramid::delayMix, 0.15f }, { paramid::delayRate, 3.0f }, { paramid::reverbMix, 0.25f }
        } },
        { "Glass Square", "LEAD", {
            { paramid::osc1Wave, 2.0f }, { paramid::osc1Level, 0.7f }, { paramid::osc2Wave, 2.0f },
            { paramid::osc2Oct, 1.0f }, { paramid::osc2Fine, 4.0f }, { paramid::osc2Level, 0.28f },
            { paramid::subLevel, 0.08f }, { paramid::cutoff, 3800.0f }, { paramid::resonance, 0.18f },
            { paramid::fDecay, 0.5f }, { paramid::fSustain, 0.6f }, { paramid::fAmount, 0.25f },
            { paramid::drive, 0.1f }, { paramid::zirkCore, 0.25f }, { paramid::aAttack, 0.004f },
            { paramid::aSustain, 0.8f }, { paramid::aRelease, 0.3f }, { paramid::lfo2Rate, 5.5f },
            { paramid::lfo2Amt, 0.05f }, { paramid::monoMode, 1.0f }, { paramid::glide, 0.04f },
            { paramid::chorusMix, 0.12f }, { paramid::delayMix, 0.22f }, { paramid::delayRate, 2.0f },
            { paramid::reverbSize, 0.6f }, { paramid::reverbMix, 0.22f }
        } },
        { "Screamer", "LEAD", {
            { paramid::osc1Wave, 1.0f }, { paramid::osc1Level, 0.65f }, { paramid::osc2Wave, 1.0f },
            { paramid::osc2Fine, -12.0f }, { paramid::osc2Level, 0.4f }, { paramid::subLevel, 0.1f },
            { paramid::unison, 2.0f }, { paramid::detune, 0.1f }, { paramid::spread, 0.35f },
            { paramid::cutoff, 3000.0f }, { paramid::resonance, 0.5f }, { paramid::fDecay, 0.3f },
            { paramid::fSustain, 0.6f }, { paramid::fAmount, 0.4f }, { paramid::drive, 0.55f },
            { paramid::zirkCore, 0.7f }, { paramid::aAttack, 0.003f }, { paramid::aSustain, 0.9f },
            { paramid::aRelease, 0.2f }, { paramid::lfo2Rate, 6.0f }, { paramid::lfo2Amt, 0.06f },
            { paramid::monoMode, 1.0f }, { paramid::glide, 0.05f }, { paramid::chorusMix, 0.0f },
            { paramid::delayMix, 0.18f }, { paramid::delayRate, 3.0f }, { paramid::reverbMix, 0.15f }
        } },
        { "Ethereal Whistle", "LEAD", {
            { paramid::osc1Wave, 0.0f }, { paramid::osc1Level, 0.78f }, { paramid::osc2Wave, 0.0f },
            { paramid::osc2Oct, 1.0f }, { paramid::osc2Fine, 3.0f }, { paramid::osc2Level, 0.14f },
            { paramid::subLevel, 0.0f }, { paramid::cutoff, 5000.0f }, { paramid::resonance, 0.1f },
            { paramid::fAmount, 0.0f }, { paramid::drive, 0.02f }, { paramid::zirkCore, 0.1f },
            { paramid::aAttack, 0.12f }, { paramid::aSustain, 0.9f }, { paramid::aRelease, 0.6f },
            { paramid::lfo2Rate, 5.0f }, { paramid::lfo2Amt, 0.08f }, { paramid::monoMode, 1.0f },
            { paramid::glide, 0.1f }, { paramid::chorusMix, 0.15f }, { paramid::delayMix, 0.25f },
            { paramid::delayRate, 2.0f }, { paramid::reverbSize, 0.8f }, { paramid::reverbMix, 0.35f }
        } },
        { "Hollow Reed", "LEAD", {
            { paramid::osc1Wave, 2.0f }, { paramid::osc1Level, 0.55f }, { paramid::osc2Wave, 3.0f },
            { paramid::osc2Oct, 1.0f }, { paramid::osc2Fine, -3.0f }, { paramid::osc2Level, 0.25f },
            { paramid::subLevel, 0.0f }, { paramid::cutoff, 1600.0f }, { paramid::resonance, 0.3f },
            { paramid::fAmount, 0.15f }, { paramid::drive, 0.1f }, { paramid::zirkCore, 0.2f },
            { paramid::aAttack, 0.04f }, { paramid::aSustain, 0.85f }, { paramid::aRelease, 0.25f },
            { paramid::lfo2Rate, 4.5f }, { paramid::lfo2Amt, 0.05f }, { paramid::monoMode, 1.0f },
            { paramid::glide, 0.07f }, { paramid::chorusMix, 0.0f }, { paramid::delayMix, 0.1f },
            { paramid::reverbSize, 0.4f }, { paramid::reverbMix, 0.2f }
        } },
        { "Trance Anthem", "LEAD", {
            { paramid::osc1Wave, 1.0f }, { paramid::osc1Level, 0.55f }, { paramid::osc2Wave, 1.0f },
            { paramid::osc2Fine, -8.0f }, { paramid::osc2Level, 0.4f }, { paramid::subLevel, 0.05f },
            { paramid::unison, 7.0f }, { paramid::detune, 0.4f }, { paramid::spread, 1.0f },
            { paramid::cutoff, 5000.0f }, { paramid::resonance, 0.1f }, { paramid::fAmount, 0.15f },
            { paramid::drive, 0.12f }, { paramid::zirkCore, 0.3f }, { paramid::aAttack, 0.01f },
            { paramid::aDecay, 0.6f }, { paramid::aSustain, 0.85f }, { paramid::aRelease, 0.45f },
            { paramid::chorusMix, 0.15f }, { paramid::delayMix, 0.25f }, { paramid::delayFb, 0.45f },
            { paramid::reverbSize, 0.75f }, { paramid::reverbMix, 0.3f }
        } },
        { "Soft Triangle Lead", "LEAD", {
            { paramid::osc1Wave, 3.0f }, { paramid::osc1Level, 0.8f }, { paramid::osc2Wave, 0.0f },
            { paramid::osc2Oct, -1.0f }, { paramid::osc2Fine, 5.0f }, { paramid::osc2Level, 0.3f },
            { paramid::subLevel, 0.05f }, { paramid::cutoff, 2400.0f }, { paramid::resonance, 0.08f },
            { paramid::fAmount, 0.1f }, { paramid::drive, 0.05f }, { paramid::zirkCore, 0.2f },
            { paramid::aAttack, 0.02f }, { paramid::aSustain, 0.85f }, { paramid::aRelease, 0.35f },
            { paramid::lfo2Rate, 5.0f }, { paramid::lfo2Amt, 0.04f }, { paramid::monoMode, 1.0f },
            { paramid::glide, 0.09f }, { paramid::chorusMix, 0.1f }, { paramid::delayMix, 0.18f },
            { paramid::delayRate, 2.0f }, { paramid::reverbMix, 0.22f }
        } },
        { "Cyber Brass", "LEAD", {
            { paramid::osc1Wave, 1.0f }, { paramid::osc1Level, 0.6f }, { paramid::osc2Wave, 1.0f },
            { paramid::osc2Fine, 6.0f }, { paramid::osc2Level, 0.45f }, { paramid::subLevel, 0.1f },
            { paramid::unison, 3.0f }, { paramid::detune, 0.12f }, { paramid::spread, 0.5f },
            { paramid::cutoff, 1200.0f }, { paramid::resonance, 0.15f }, { paramid::fAttack, 0.06f },
            { paramid::fAmount, 0.4f }, { paramid::drive, 0.25f }, { paramid::zirkCore, 0.4f },
            { paramid::aAttack, 0.03f }, { paramid::aDecay, 0.4f }, { paramid::aSustain, 0.8f },
            { paramid::aRelease, 0.25f }, { paramid::lfo2Rate, 5.0f }, { paramid::lfo2Amt, 0.04f },
            { paramid::chorusMix, 0.1f }, { paramid::delayMix, 0.08f }, { paramid::reverbMix, 0.2f }
        } },

        // PAD
        { "Aurora Pad", "PAD", {
            { paramid::osc1Wave, 1.0f }, { paramid::osc1Level, 0.5f }, { paramid::osc2Wave, 3.0f },
            { paramid::osc2Oct, 1.0f }, { paramid::osc2Fine, 6.0f }, { paramid::osc2Level, 0.3f },
            { paramid::subLevel, 0.1f }, { paramid::unison, 5.0f }, { paramid::detune, 0.25f },
            { paramid::spread, 0.85f }, { paramid::cutoff, 1500.0f }, { paramid::resonance, 0.12f },
            { paramid::fAttack, 1.5f }, { paramid::fDecay, 2.0f }, { paramid::fSustain, 0.6f },
            { paramid::fAmount, 0.3f }, { paramid::drive, 0.05f }, { paramid::zirkCore, 0.25f },
            { paramid::aAttack, 1.2f }, { paramid::aDecay, 1.5f }, { paramid::aSustain, 0.9f },
            { paramid::aRelease, 2.5f }, { paramid::lfo1Rate, 0.2f }, { paramid::lfo1Amt, 0.12f },
            { paramid::chorusMix, 0.25f }, { paramid::delayMix, 0.2f }, { paramid::delayRate, 2.0f },
            { paramid::reverbSize, 0.85f }, { paramid::reverbMix, 0.4f }
        } },
        { "Midnight Strings", "PAD", {
            { paramid::osc1Wave, 1.0f }, { paramid::osc1Level, 0.55f }, { paramid::osc2Wave, 1.0f },
            { paramid::osc2Fine, -11.0f }, { paramid::osc2Level, 0.45f }, { paramid::subLevel, 0.05f },
            { paramid::unison, 4.0f }, { paramid::detune, 0.2f }, { paramid::spread, 0.8f },
            { paramid::cutoff, 2200.0f }, { paramid::resonance, 0.08f }, { paramid::fAttack, 0.6f },
            { paramid::fSustain, 0.7f }, { paramid::fRelease, 1.2f }, { paramid::fAmount, 0.2f },
            { paramid::drive, 0.03f }, { paramid::zirkCore, 0.2f }, { paramid::aAttack, 0.6f },
            { paramid::aDecay, 1.0f }, { paramid::aSustain, 0.9f }, { paramid::aRelease, 1.4f },
            { paramid::chorusRate, 0.6f }, { paramid::chorusDepth, 0.4f }, { paramid::chorusMix, 0.3f },
            { paramid::delayMix, 0.1f }, { paramid::reverbSize, 0.8f }, { paramid::reverbMix, 0.35f }
        } },
        { "Glass Choir", "PAD", {
            { paramid::osc1Wave, 3.0f }, { paramid::osc1Level, 0.72f }, { paramid::osc2Wave, 0.0f },
            { paramid::osc2Oct, 1.0f }, { paramid::osc2Fine, 10.0f }, { paramid::osc2Level, 0.42f },
            { paramid::subLevel, 0.0f }, { paramid::unison, 5.0f }, { paramid::detune, 0.14f },
            { paramid::spread, 0.9f }, { paramid::cutoff, 3000.0f }, { paramid::resonance, 0.2f },
            { paramid::fAttack, 0.8f }, { paramid::fDecay, 1.5f }, { paramid::fSustain, 0.8f },
            { paramid::fAmount, 0.15f }, { paramid::drive, 0.04f }, { paramid::zirkCore, 0.15f },
            { paramid::aAttack, 0.9f }, { paramid::aSustain, 0.9f }, { paramid::aRelease, 2.0f },
            { paramid::chorusMix, 0.2f }, { paramid::delayMix, 0.15f }, { paramid::reverbSize, 0.88f },
            { paramid::reverbDamp, 0.4f }, { paramid::reverbMix, 0.45f }
        } },
        { "Dark Cathedral", "PAD", {
            { paramid::osc1Wave, 1.0f }, { paramid::osc1Oct, -1.0f }, { paramid::osc1Level, 0.5f },
            { paramid::osc2Wave, 2.0f }, { paramid::osc2Fine, -14.0f }, { paramid::osc2Level, 0.4f },
            { paramid::subLevel, 0.2f }, { paramid::unison, 5.0f }, { paramid::detune, 0.3f },
            { paramid::spread, 0.8f }, { paramid::cutoff, 700.0f }, { paramid::resonance, 0.2f },
            { paramid::fAttack, 2.0f }, { paramid::fDecay, 3.0f }, { paramid::fSustain, 0.5f },
            { paramid::fAmount, 0.3f }, { paramid::drive, 0.1f }, { paramid::zirkCore, 0.35f },
            { paramid::aAttack, 1.5f }, { paramid::aDecay, 2.0f }, { paramid::aSustain, 0.85f },
            { paramid::aRelease, 3.0f }, { paramid::chorusMix, 0.1f }, { paramid::delayMix, 0.2f },
            { paramid::delayRate, 1.0f }, { paramid::reverbSize, 0.9f }, { paramid::reverbDamp, 0.6f },
            { paramid::reverbMix, 0.5f }
        } },
        { "Warm Analog Pad", "PAD", {
            { paramid::osc1Wave, 1.0f }, { paramid::osc1Level, 0.55f }, { paramid::osc2Wave, 1.0f },
            { paramid::osc2Fine, 11.0f }, { paramid::osc2Level, 0.45f }, { paramid::subLevel, 0.12f },
            { paramid::unison, 2.0f }, { paramid::detune, 0.1f }, { paramid::spread, 0.7f },
            { paramid::cutoff, 1400.0f }, { paramid::resonance, 0.1f }, { paramid::fAttack, 0.5f },
            { paramid::fAmount, 0.25f }, { paramid::drive, 0.1f }, { paramid::zirkCore, 0.3f },
            { paramid::aAttack, 0.5f }, { paramid::aSustain, 0.85f }, { paramid::aRelease, 1.2f },
            { paramid::lfo1Rate, 0.4f }, { paramid::lfo1Amt, 0.08f }, { paramid::chorusMix, 0.3f },
            { paramid::delayMix, 0.1f }, { paramid::reverbSize, 0.7f }, { paramid::reverbMix, 0.3f }
        } },
        { "Frozen Air", "PAD", {
            { paramid::osc1Wave, 0.0f }, { paramid::osc1Level, 0.45f }, { paramid::osc2Wave, 3.0f },
            { paramid::osc2Oct, 1.0f }, { paramid::osc2Fine, 14.0f }, { paramid::osc2Level, 0.3f },
            { paramid::subLevel, 0.0f }, { paramid::noiseLevel, 0.08f }, { paramid::cutoff, 2500.0f },
            { paramid::resonance, 0.3f }, { paramid::fAttack, 3.0f }, { paramid::fDecay, 4.0f },
            { paramid::fSustain, 0.7f }, { paramid::fAmount, 0.3f }, { paramid::drive, 0.0f },
            { paramid::zirkCore, 0.1f }, { paramid::aAttack, 4.0f }, { paramid::aDecay, 3.0f },
            { paramid::aSustain, 1.0f }, { paramid::aRelease, 3.5f }, { paramid::chorusMix, 0.2f },
            { paramid::delayMix, 0.15f }, { paramid::reverbSize, 0.92f }, { paramid::reverbMix, 0.5f }
        } },
        { "Vyrid Haze", "PAD", {
            { paramid::osc1Wave, 1.0f }, { paramid::osc1Level, 0.5f }, { paramid::osc2Wave, 3.0f },
            { paramid::osc2Fine, -6.0f }, { paramid::osc2Level, 0.4f }, { paramid::subLevel, 0.1f },
            { paramid::unison, 6.0f }, { paramid::detune, 0.45f }, { paramid::spread, 1.0f },
            { paramid::cutoff, 1200.0f }, { paramid::resonance, 0.18f }, { paramid::fAmount, 0.2f },
            { paramid::drive, 0.08f }, { paramid::zirkCore, 0.45f }, { paramid::aAttack, 1.0f },
            { paramid::aSustain, 0.9f }, { paramid::aRelease, 2.2f }, { paramid::lfo1Rate, 0.3f },
            { paramid::lfo1Amt, 0.2f }, { paramid::chorusMix, 0.35f }, { paramid::delayMix, 0.25f },
            { paramid::delayRate, 1.0f }, { paramid::reverbSize, 0.85f }, { paramid::reverbMix, 0.4f }
        } },
        { "Soft Synth Wash", "PAD", {
            { paramid::osc1Wave, 3.0f }, { paramid::osc1Level, 0.6f }, { paramid::osc2Wave, 1.0f },
            { paramid::osc2Oct, -1.0f }, { paramid::osc2Fine, 7.0f }, { paramid::osc2Level, 0.3f },
            { paramid::subLevel, 0.08f }, { paramid::cutoff, 1800.0f }, { paramid::resonance, 0.06f },
            { paramid::fAttack, 1.2f }, { paramid::fDecay, 2.5f }, { paramid::fSustain, 0.6f },
            { paramid::fAmount, 0.2f }, { paramid::drive, 0.03f }, { paramid::zirkCore, 0.2f },
            { paramid::aAttack, 0.8f }, { paramid::aDecay, 2.0f }, { paramid::aSustain, 0.8f },
            { paramid::aRelease, 2.0f }, { paramid::chorusMix, 0.3f }, { paramid::delayMix, 0.2f },
            { paramid::delayRate, 2.0f }, { paramid::reverbSize, 0.8f }, { paramid::reverbMix, 0.4f }
        } },
        { "Deep Space", "PAD", {
            { paramid::osc1Wave, 0.0f }, { paramid::osc1Oct, -1.0f }, { paramid::osc1Level, 0.45f },
            { paramid::osc2Wave, 1.0f }, { paramid::osc2Fine, -7.0f }, { paramid::osc2Level, 0.38f },
            { paramid::subLevel, 0.3f }, { paramid::unison, 5.0f }, { paramid::detune, 0.28f },
            { paramid::spread, 0.9f }, { paramid::cutoff, 900.0f }, { paramid::resonance, 0.12f },
            { paramid::fAttack, 2.5f }, { paramid::fDecay, 3.0f }, { paramid::fSustain, 0.5f },
            { paramid::fRelease, 2.5f }, { paramid::fAmount, 0.35f }, { paramid::drive, 0.1f },
            { paramid::zirkCore, 0.35f }, { paramid::aAttack, 2.5f }, { paramid::aDecay, 1.5f },
            { paramid::aSustain, 0.85f }, { paramid::aRelease, 3.5f }, { paramid::chorusMix, 0.15f },
            { paramid::delayMix, 0.25f }, { paramid::delayRate, 1.0f }, { paramid::delayFb, 0.5f },
            { paramid::reverbSize, 0.92f }, { paramid::reverbDamp, 0.5f }, { paramid::reverbMix, 0.5f }
        } },

        // PLUCK
        { "Crystal Pluck", "PLUCK", {
            { paramid::osc1Wave, 3.0f }, { paramid::osc1Level, 0.6f }, { paramid::osc2Wave, 0.0f },
            { paramid::osc2Oct, 1.0f }, { paramid::osc2Fine, 4.0f }, { paramid::osc2Level, 0.35f },
            { paramid::subLevel, 0.0f }, { paramid::unison, 2.0f }, { paramid::detune, 0.08f },
            { paramid::spread, 0.7f }, { paramid::cutoff, 2000.0f }, { paramid::resonance, 0.22f },
            { paramid::fAttack, 0.001f }, { paramid::fSustain, 0.0f }, { paramid::fAmount, 0.5f },
            { paramid::drive, 0.05f }, { paramid::zirkCore, 0.2f }, { paramid::aAttack, 0.001f },
            { paramid::aDecay, 0.6f }, { paramid::aSustain, 0.0f }, { paramid::aRelease, 0.4f },
            { paramid::chorusMix, 0.1f }, { paramid::delayMix, 0.22f }, { paramid::reverbMix, 0.3f }
        } },
        { "Saw Pluck", "PLUCK", {
            { paramid::osc1Wave, 1.0f }, { paramid::osc1Level, 0.6f }, { paramid::osc2Wave, 1.0f },
            { paramid::osc2Fine, 10.0f }, { paramid::osc2Level, 0.4f }, { paramid::subLevel, 0.1f },
            { paramid::unison, 3.0f }, { paramid::detune, 0.15f }, { paramid::spread, 0.65f },
            { paramid::cutoff, 700.0f }, { paramid::resonance, 0.25f }, { paramid::fAttack, 0.001f },
            { paramid::fDecay, 0.2f }, { paramid::fSustain, 0.0f }, { paramid::fAmount, 0.65f },
            { paramid::drive, 0.15f }, { paramid::zirkCore, 0.3f }, { paramid::aAttack, 0.001f },
            { paramid::aDecay, 0.45f }, { paramid::aSustain, 0.0f }, { paramid::aRelease, 0.3f },
            { paramid::chorusMix, 0.08f }, { paramid::delayMix, 0.2f }, { paramid::delayRate, 3.0f },
            { paramid::reverbMix, 0.2f }
        } },
        { "Neon Bell", "PLUCK", {
            { paramid::osc1Wave, 0.0f }, { paramid::osc1Level, 0.6f }, { paramid::osc2Wave, 0.0f },
            { paramid::osc2Oct, 1.0f }, { paramid::osc2Semi, 12.0f }, { paramid::osc2Level, 0.3f },
            { paramid::subLevel, 0.0f }, { paramid::cutoff, 6000.0f }, { paramid::resonance, 0.05f },
            { paramid::fAmount, 0.0f }, { paramid::drive, 0.02f }, { paramid::zirkCore, 0.35f },
            { paramid::aAttack, 0.001f }, { paramid::aDecay, 1.8f }, { paramid::aSustain, 0.0f },
            { paramid::aRelease, 1.5f }, { paramid::chorusMix, 0.15f }, { paramid::delayMix, 0.25f },
            { paramid::delayRate, 2.0f }, { paramid::reverbSize, 0.7f }, { paramid::reverbMix, 0.35f }
        } },
        { "Digital Marimba", "PLUCK", {
            { paramid::osc1Wave, 0.0f }, { paramid::osc1Level, 0.7f }, { paramid::osc2Wave, 3.0f },
            { paramid::osc2Oct, 1.0f }, { paramid::osc2Fine, -2.0f }, { paramid::osc2Level, 0.2f },
            { paramid::subLevel, 0.05f }, { paramid::cutoff, 2600.0f }, { paramid::resonance, 0.1f },
            { paramid::fDecay, 0.12f }, { paramid::fSustain, 0.0f }, { paramid::fAmount, 0.3f },
            { paramid::drive, 0.04f }, { paramid::zirkCore, 0.15f }, { paramid::aAttack, 0.001f },
            { paramid::aDecay, 0.35f }, { paramid::aSustain, 0.0f }, { paramid::aRelease, 0.25f },
            { paramid::chorusMix, 0.0f }, { paramid::delayMix, 0.1f }, { paramid::reverbSize, 0.5f },
            { paramid::reverbMix, 0.2f }
        } },
        { "Wire Pizzicato", "PLUCK", {
            { paramid::osc1Wave, 1.0f }, { paramid::osc1Level, 0.55f }, { paramid::osc2Wave, 2.0f },
            { paramid::osc2Fine, -5.0f }, { paramid::osc2Level, 0.3f }, { paramid::subLevel, 0.0f },
            { paramid::cutoff, 1100.0f }, { paramid::resonance, 0.35f }, { paramid::fAttack, 0.001f },
            { paramid::fDecay, 0.1f }, { paramid::fSustain, 0.0f }, { paramid::fAmount, 0.55f },
            { paramid::drive, 0.1f }, { paramid::zirkCore, 0.25f }, { paramid::aAttack, 0.001f },
            { paramid::aDecay, 0.2f }, { paramid::aSustain, 0.0f }, { paramid::aRelease, 0.15f },
            { paramid::chorusMix, 0.0f }, { paramid::delayMix, 0.15f }, { paramid::delayRate, 3.0f },
            { paramid::reverbMix, 0.18f }
        } },
        { "Koto Echo", "PLUCK", {
            { paramid::osc1Wave, 1.0f }, { paramid::osc1Level, 0.55f }, { paramid::osc2Wave, 3.0f },
            { paramid::osc2Fine, 5.0f }, { paramid::osc2Level, 0.4f }, { paramid::subLevel, 0.0f },
            { paramid::cutoff, 800.0f }, { paramid::resonance, 0.2f }, { paramid::fAttack, 0.001f },
            { paramid::fDecay, 0.3f }, { paramid::fSustain, 0.0f }, { paramid::fAmount, 0.6f },
            { paramid::drive, 0.1f }, { paramid::zirkCore, 0.3f }, { paramid::aAttack, 0.001f },
            { paramid::aDecay, 0.7f }, { paramid::aSustain, 0.0f }, { paramid::aRelease, 0.35f },
            { paramid::chorusMix, 0.08f }, { paramid::delayMix, 0.25f }, { paramid::delayRate, 3.0f },
            { paramid::delayFb, 0.35f }, { paramid::reverbSize, 0.5f }, { paramid::reverbMix, 0.3f }
        } },
        { "Soft Mallet", "PLUCK", {
            { paramid::osc1Wave, 3.0f }, { paramid::osc1Level, 0.65f }, { paramid::osc2Wave, 0.0f },
            { paramid::osc2Oct, 1.0f }, { paramid::osc2Fine, 2.0f }, { paramid::osc2Level, 0.25f },
            { paramid::subLevel, 0.1f }, { paramid::cutoff, 1300.0f }, { paramid::resonance, 0.05f },
            { paramid::fDecay, 0.3f }, { paramid::fSustain, 0.1f }, { paramid::fAmount, 0.25f },
            { paramid::drive, 0.0f }, { paramid::zirkCore, 0.1f }, { paramid::aAttack, 0.002f },
            { paramid::aDecay, 0.9f }, { paramid::aSustain, 0.0f }, { paramid::aRelease, 0.5f },
            { paramid::chorusMix, 0.1f }, { paramid::delayMix, 0.08f }, { paramid::reverbSize, 0.6f },
            { paramid::reverbMix, 0.28f }
        } },
        { "Digital Harp", "PLUCK", {
            { paramid::osc1Wave, 3.0f }, { paramid::osc1Level, 0.55f }, { paramid::osc2Wave, 1.0f },
            { paramid::osc2Oct, 1.0f }, { paramid::osc2Fine, 6.0f }, { paramid::osc2Level, 0.2f },
            { paramid::subLevel, 0.05f }, { paramid::unison, 2.0f }, { paramid::detune, 0.06f },
            { paramid::spread, 0.6f }, { paramid::cutoff, 1800.0f }, { paramid::resonance, 0.15f },
            { paramid::fAttack, 0.001f }, { paramid::fDecay, 0.4f }, { paramid::fSustain, 0.1f },
            { paramid::fAmount, 0.45f }, { paramid::drive, 0.03f }, { paramid::zirkCore, 0.2f },
            { paramid::aAttack, 0.001f }, { paramid::aDecay, 1.2f }, { paramid::aSustain, 0.0f },
            { paramid::aRelease, 0.8f }, { paramid::chorusMix, 0.12f }, { paramid::delayMix, 0.2f },
            { paramid::delayRate, 2.0f }, { paramid::reverbMix, 0.35f }
        } },

        // KEYS
        { "Neon EP", "KEYS", {
            { paramid::osc1Wave, 0.0f }, { paramid::osc1Level, 0.7f }, { paramid::osc2Wave, 3.0f },
            { paramid::osc2Oct, 1.0f }, { paramid::osc2Fine, 3.0f }, { paramid::osc2Level, 0.25f },
            { paramid::subLevel, 0.05f }, { paramid::cutoff, 3000.0f }, { paramid::resonance, 0.05f },
            { paramid::fAttack, 0.001f }, { paramid::fDecay, 0.6f }, { paramid::fSustain, 0.2f },
            { paramid::fAmount, 0.3f }, { paramid::drive, 0.08f }, { paramid::zirkCore, 0.3f },
            { paramid::aAttack, 0.002f }, { paramid::aDecay, 1.5f }, { paramid::aSustain, 0.4f },
            { paramid::aRelease, 0.45f }, { paramid::chorusDepth, 0.5f }, { paramid::chorusMix, 0.35f },
            { paramid::delayMix, 0.12f }, { paramid::delayRate, 2.0f }, { paramid::reverbSize, 0.55f },
            { paramid::reverbMix, 0.22f }
        } },
        { "Velvet Organ", "KEYS", {
            { paramid::osc1Wave, 0.0f }, { paramid::osc1Level, 0.65f }, { paramid::osc2Wave, 0.0f },
            { paramid::osc2Oct, 1.0f }, { paramid::osc2Level, 0.4f }, { paramid::subLevel, 0.3f },
            { paramid::cutoff, 4000.0f }, { paramid::resonance, 0.0f }, { paramid::fAmount, 0.0f },
            { paramid::drive, 0.06f }, { paramid::zirkCore, 0.2f }, { paramid::aAttack, 0.005f },
            { paramid::aDecay, 0.1f }, { paramid::aSustain, 1.0f }, { paramid::aRelease, 0.08f },
            { paramid::lfo2Rate, 6.0f }, { paramid::lfo2Amt, 0.03f }, { paramid::chorusDepth, 0.55f },
            { paramid::chorusMix, 0.4f }, { paramid::delayMix, 0.0f }, { paramid::reverbSize, 0.5f },
            { paramid::reverbMix, 0.2f }
        } },
        { "Analog Clav", "KEYS", {
            { paramid::osc1Wave, 2.0f }, { paramid::osc1Level, 0.6f }, { paramid::osc2Wave, 1.0f },
            { paramid::osc2Fine, 5.0f }, { paramid::osc2Level, 0.3f }, { paramid::subLevel, 0.0f },
            { paramid::cutoff, 1500.0f }, { paramid::resonance, 0.4f }, { paramid::fAttack, 0.001f },
            { paramid::fDecay, 0.15f }, { paramid::fSustain, 0.1f }, { paramid::fAmount, 0.5f },
            { paramid::drive, 0.2f }, { paramid::zirkCore, 0.3f }, { paramid::aAttack, 0.001f },
            { paramid::aDecay, 0.4f }, { paramid::aSustain, 0.2f }, { paramid::aRelease, 0.1f },
            { paramid::chorusMix, 0.0f }, { paramid::delayMix, 0.05f }, { paramid::reverbMix, 0.12f }
        } },
        { "Soft Piano Synth", "KEYS", {
            { paramid::osc1Wave, 3.0f }, { paramid::osc1Level, 0.65f }, { paramid::osc2Wave, 1.0f },
            { paramid::osc2Oct, 1.0f }, { paramid::osc2Fine, 4.0f }, { paramid::osc2Level, 0.15f },
            { paramid::subLevel, 0.1f }, { paramid::cutoff, 1600.0f }, { paramid::resonance, 0.05f },
            { paramid::fDecay, 0.8f }, { paramid::fSustain, 0.15f }, { paramid::fAmount, 0.35f },
            { paramid::drive, 0.05f }, { paramid::zirkCore, 0.2f }, { paramid::aAttack, 0.002f },
            { paramid::aDecay, 2.5f }, { paramid::aSustain, 0.1f }, { paramid::aRelease, 0.6f },
            { paramid::chorusMix, 0.12f }, { paramid::delayMix, 0.06f }, { paramid::reverbSize, 0.6f },
            { paramid::reverbMix, 0.25f }
        } },
        { "Dream Keys", "KEYS", {
            { paramid::osc1Wave, 3.0f }, { paramid::osc1Level, 0.6f }, { paramid::osc2Wave, 0.0f },
            { paramid::osc2Oct, 1.0f }, { paramid::osc2Fine, 7.0f }, { paramid::osc2Level, 0.3f },
            { paramid::subLevel, 0.08f }, { paramid::unison, 3.0f }, { paramid::detune, 0.12f },
            { paramid::spread, 0.8f }, { paramid::cutoff, 2400.0f }, { paramid::resonance, 0.1f },
            { paramid::fDecay, 1.0f }, { paramid::fSustain, 0.4f }, { paramid::fAmount, 0.25f },
            { paramid::drive, 0.04f }, { paramid::zirkCore, 0.3f }, { paramid::aAttack, 0.01f },
            { paramid::aDecay, 1.8f }, { paramid::aSustain, 0.5f }, { paramid::aRelease, 1.2f },
            { paramid::chorusMix, 0.3f }, { paramid::delayMix, 0.25f }, { paramid::delayRate, 2.0f },
            { paramid::reverbSize, 0.8f }, { paramid::reverbMix, 0.4f }
        } },
        { "Vyrid Keys", "KEYS", {
            { paramid::osc1Wave, 2.0f }, { paramid::osc1Level, 0.55f }, { paramid::osc2Wave, 3.0f },
            { paramid::osc2Fine, -7.0f }, { paramid::osc2Level, 0.35f }, { paramid::subLevel, 0.1f },
            { paramid::unison, 3.0f }, { paramid::detune, 0.1f }, { paramid::spread, 0.6f },
            { paramid::cutoff, 2000.0f }, { paramid::resonance, 0.2f }, { paramid::fAmount, 0.3f },
            { paramid::drive, 0.12f }, { paramid::zirkCore, 0.5f }, { paramid::aAttack, 0.003f },
            { paramid::aDecay, 1.2f }, { paramid::aSustain, 0.45f }, { paramid::aRelease, 0.5f },
            { paramid::chorusMix, 0.25f }, { paramid::delayMix, 0.15f }, { paramid::reverbMix, 0.25f }
        } },
        { "Lofi Tape Keys", "KEYS", {
            { paramid::osc1Wave, 3.0f }, { paramid::osc1Level, 0.6f }, { paramid::osc2Wave, 0.0f },
            { paramid::osc2Fine, -4.0f }, { paramid::osc2Level, 0.3f }, { paramid::subLevel, 0.0f },
            { paramid::noiseLevel, 0.04f }, { paramid::cutoff, 2200.0f }, { paramid::resonance, 0.05f },
            { paramid::fAmount, 0.1f }, { paramid::drive, 0.18f }, { paramid::zirkCore, 0.6f },
            { paramid::aAttack, 0.004f }, { paramid::aDecay, 1.0f }, { paramid::aSustain, 0.5f },
            { paramid::aRelease, 0.4f }, { paramid::lfo2Rate, 0.8f }, { paramid::lfo2Amt, 0.12f },
            { paramid::chorusRate, 0.35f }, { paramid::chorusDepth, 0.6f }, { paramid::chorusMix, 0.5f },
            { paramid::delayMix, 0.12f }, { paramid::reverbMix, 0.25f }
        } },

        // ARP
        { "Neon Runner", "ARP", {
            { paramid::osc1Wave, 1.0f }, { paramid::osc1Level, 0.55f }, { paramid::osc2Wave, 2.0f },
            { paramid::osc2Fine, 9.0f }, { paramid::osc2Level, 0.35f }, { paramid::subLevel, 0.05f },
            { paramid::unison, 3.0f }, { paramid::detune, 0.15f }, { paramid::spread, 0.7f },
            { paramid::cutoff, 1800.0f }, { paramid::resonance, 0.3f }, { paramid::fAttack, 0.001f },
            { paramid::fDecay, 0.15f }, { paramid::fSustain, 0.2f }, { paramid::fAmount, 0.45f },
            { paramid::drive, 0.15f }, { paramid::zirkCore, 0.35f }, { paramid::aAttack, 0.001f },
            { paramid::aDecay, 0.2f }, { paramid::aSustain, 0.4f }, { paramid::aRelease, 0.12f },
            { paramid::arpOn, 1.0f }, { paramid::arpMode, 0.0f }, { paramid::arpRate, 4.0f }, { paramid::arpOct, 2.0f },
            { paramid::chorusMix, 0.1f }, { paramid::delayMix, 0.25f }, { paramid::delayRate, 3.0f },
            { paramid::reverbMix, 0.2f }
        } },
        { "Crystal Steps", "ARP", {
            { paramid::osc1Wave, 3.0f }, { paramid::osc1Level, 0.75f }, { paramid::osc2Wave, 0.0f },
            { paramid::osc2Oct, 1.0f }, { paramid::osc2Fine, 5.0f }, { paramid::osc2Level, 0.36f },
            { paramid::subLevel, 0.0f }, { paramid::cutoff, 3500.0f }, { paramid::resonance, 0.15f },
            { paramid::fDecay, 0.2f }, { paramid::fSustain, 0.1f }, { paramid::fAmount, 0.3f },
            { paramid::drive, 0.03f }, { paramid::zirkCore, 0.2f }, { paramid::aAttack, 0.001f },
            { paramid::aDecay, 0.3f }, { paramid::aSustain, 0.2f }, { paramid::aRelease, 0.25f },
            { paramid::arpOn, 1.0f }, { paramid::arpMode, 2.0f }, { paramid::arpRate, 4.0f }, { paramid::arpOct, 3.0f },
            { paramid::chorusMix, 0.1f }, { paramid::delayMix, 0.3f }, { paramid::delayRate, 2.0f },
            { paramid::delayFb, 0.45f }, { paramid::reverbSize, 0.7f }, { paramid::reverbMix, 0.3f }
        } },
        { "Dark Sequence", "ARP", {
            { paramid::osc1Wave, 1.0f }, { paramid::osc1Oct, -1.0f }, { paramid::osc1Level, 0.6f },
            { paramid::osc2Wave, 2.0f }, { paramid::osc2Fine, -6.0f }, { paramid::osc2Level, 0.4f },
            { paramid::subLevel, 0.2f }, { paramid::cutoff, 600.0f }, { paramid::resonance, 0.4f },
            { paramid::fAttack, 0.001f }, { paramid::fDecay, 0.18f }, { paramid::fSustain, 0.1f },
            { paramid::fAmount, 0.55f }, { paramid::drive, 0.3f }, { paramid::zirkCore, 0.5f },
            { paramid::aAttack, 0.001f }, { paramid::aDecay, 0.25f }, { paramid::aSustain, 0.3f },
            { paramid::aRelease, 0.1f }, { paramid::arpOn, 1.0f }, { paramid::arpMode, 1.0f },
            { paramid::arpRate, 3.0f }, { paramid::arpOct, 1.0f }, { paramid::chorusMix, 0.0f },
            { paramid::delayMix, 0.2f }, { paramid::delayRate, 1.0f }, { paramid::delayFb, 0.4f },
            { paramid::reverbMix, 0.15f }
        } },
        { "Trance Gate Arp", "ARP", {
            { paramid::osc1Wave, 1.0f }, { paramid::osc1Level, 0.55f }, { paramid::osc2Wave, 1.0f },
            { paramid::osc2Fine, -7.0f }, { paramid::osc2Level, 0.35f }, { paramid::subLevel, 0.0f },
            { paramid::unison, 3.0f }, { paramid::detune, 0.14f }, { paramid::spread, 0.7f },
            { paramid::cutoff, 2500.0f }, { paramid::resonance, 0.18f }, { paramid::fAttack, 0.001f },
            { paramid::fDecay, 0.1f }, { paramid::fSustain, 0.3f }, { paramid::fAmount, 0.2f },
            { paramid::drive, 0.15f }, { paramid::zirkCore, 0.3f }, { paramid::aAttack, 0.002f },
            { paramid::aDecay, 0.15f }, { paramid::aSustain, 0.3f }, { paramid::aRelease, 0.1f },
            { paramid::arpOn, 1.0f }, { paramid::arpMode, 0.0f }, { paramid::arpRate, 4.0f }, { paramid::arpOct, 2.0f },
            { paramid::chorusMix, 0.1f }, { paramid::delayMix, 0.3f }, { paramid::delayRate, 3.0f },
            { paramid::delayFb, 0.4f }, { paramid::reverbMix, 0.25f }
        } },
        { "Pulse Cascade", "ARP", {
            { paramid::osc1Wave, 2.0f }, { paramid::osc1Level, 0.55f }, { paramid::osc2Wave, 2.0f },
            { paramid::osc2Oct, 1.0f }, { paramid::osc2Level, 0.3f }, { paramid::subLevel, 0.05f },
            { paramid::unison, 2.0f }, { paramid::detune, 0.1f }, { paramid::spread, 0.6f },
            { paramid::cutoff, 2200.0f }, { paramid::resonance, 0.2f }, { paramid::fAmount, 0.35f },
            { paramid::drive, 0.1f }, { paramid::zirkCore, 0.3f }, { paramid::aAttack, 0.001f },
            { paramid::aDecay, 0.15f }, { paramid::aSustain, 0.25f }, { paramid::aRelease, 0.1f },
            { paramid::arpOn, 1.0f }, { paramid::arpMode, 1.0f }, { paramid::arpRate, 4.0f }, { paramid::arpOct, 2.0f },
            { paramid::chorusMix, 0.12f }, { paramid::delayMix, 0.3f }, { paramid::delayFb, 0.5f },
            { paramid::reverbMix, 0.25f }
        } },
        { "Random Sparks", "ARP", {
            { paramid::osc1Wave, 0.0f }, { paramid::osc1Level, 0.75f }, { paramid::osc2Wave, 3.0f },
            { paramid::osc2Oct, 1.0f }, { paramid::osc2Fine, 15.0f }, { paramid::osc2Level, 0.36f },
            { paramid::subLevel, 0.0f }, { paramid::cutoff, 4500.0f }, { paramid::resonance, 0.3f },
            { paramid::fAttack, 0.001f }, { paramid::fDecay, 0.1f }, { paramid::fSustain, 0.2f },
            { paramid::fAmount, 0.4f }, { paramid::drive, 0.05f }, { paramid::zirkCore, 0.45f },
            { paramid::aAttack, 0.001f }, { paramid::aDecay, 0.18f }, { paramid::aSustain, 0.1f },
            { paramid::aRelease, 0.2f }, { paramid::arpOn, 1.0f }, { paramid::arpMode, 3.0f },
            { paramid::arpRate, 4.0f }, { paramid::arpOct, 3.0f }, { paramid::chorusMix, 0.15f },
            { paramid::delayMix, 0.35f }, { paramid::delayRate, 3.0f }, { paramid::delayFb, 0.55f },
            { paramid::reverbSize, 0.75f }, { paramid::reverbMix, 0.3f }
        } },
        { "Bass Arp Machine", "ARP", {
            { paramid::osc1Wave, 1.0f }, { paramid::osc1Oct, -1.0f }, { paramid::osc1Level, 0.7f },
            { paramid::osc2On, 0.0f }, { paramid::subLevel, 0.3f }, { paramid::cutoff, 500.0f },
            { paramid::resonance, 0.35f }, { paramid::fAttack, 0.001f }, { paramid::fDecay, 0.15f },
            { paramid::fSustain, 0.1f }, { paramid::fAmount, 0.5f }, { paramid::drive, 0.35f },
            { paramid::zirkCore, 0.45f }, { paramid::aAttack, 0.001f }, { paramid::aDecay, 0.2f },
            { paramid::aSustain, 0.5f }, { paramid::aRelease, 0.08f }, { paramid::arpOn, 1.0f },
            { paramid::arpMode, 0.0f }, { paramid::arpRate, 4.0f }, { paramid::arpOct, 1.0f },
            { paramid::chorusMix, 0.0f }, { paramid::delayMix, 0.1f }, { paramid::delayRate, 3.0f },
            { paramid::reverbMix, 0.05f }
        } },
        { "Brisko Pulse", "ARP", {
            { paramid::osc1Wave, 2.0f }, { paramid::osc1Level, 0.55f }, { paramid::osc2Wave, 1.0f },
            { paramid::osc2Fine, -9.0f }, { paramid::osc2Level, 0.35f }, { paramid::subLevel, 0.1f },
            { paramid::unison, 4.0f }, { paramid::detune, 0.2f }, { paramid::spread, 0.8f },
            { paramid::cutoff, 1500.0f }, { paramid::resonance, 0.28f }, { paramid::fAttack, 0.001f },
            { paramid::fDecay, 0.2f }, { paramid::fSustain, 0.25f }, { paramid::fAmount, 0.5f },
            { paramid::drive, 0.2f }, { paramid::zirkCore, 0.55f }, { paramid::aAttack, 0.001f },
            { paramid::aDecay, 0.25f }, { paramid::aSustain, 0.35f }, { paramid::aRelease, 0.15f },
            { paramid::arpOn, 1.0f }, { paramid::arpMode, 2.0f }, { paramid::arpRate, 3.0f }, { paramid::arpOct, 2.0f },
            { paramid::chorusMix, 0.15f }, { paramid::delayMix, 0.25f }, { paramid::delayRate, 2.0f },
            { paramid::reverbMix, 0.2f }
        } },

        // FX
        { "Noise Riser", "FX", {
            { paramid::osc1Wave, 1.0f }, { paramid::osc1Level, 0.3f }, { paramid::osc2On, 0.0f },
            { paramid::subLevel, 0.0f }, { paramid::noiseLevel, 0.45f }, { paramid::cutoff, 300.0f },
            { paramid::resonance, 0.5f }, { paramid::fAttack, 4.0f }, { paramid::fDecay, 1.0f },
            { paramid::fSustain, 1.0f }, { paramid::fRelease, 0.6f }, { paramid::fAmount, 0.8f },
            { paramid::drive, 0.1f }, { paramid::zirkCore, 0.2f }, { paramid::aAttack, 1.5f },
            { paramid::aSustain, 1.0f }, { paramid::aRelease, 1.0f }, { paramid::chorusMix, 0.0f },
            { paramid::delayMix, 0.2f }, { paramid::delayRate, 2.0f }, { paramid::reverbSize, 0.8f },
            { paramid::reverbMix, 0.35f }
        } },
        { "Alien Signal", "FX", {
            { paramid::osc1Wave, 2.0f }, { paramid::osc1Level, 0.42f }, { paramid::osc2Wave, 0.0f },
            { paramid::osc2Oct, 1.0f }, { paramid::osc2Fine, 18.0f }, { paramid::osc2Level, 0.3f },
            { paramid::subLevel, 0.0f }, { paramid::cutoff, 1800.0f }, { paramid::resonance, 0.65f },
            { paramid::fAttack, 0.3f }, { paramid::fDecay, 0.5f }, { paramid::fAmount, 0.2f },
            { paramid::drive, 0.25f }, { paramid::zirkCore, 0.6f }, { paramid::aAttack, 0.2f },
            { paramid::aSustain, 0.9f }, { paramid::aRelease, 1.2f }, { paramid::lfo1Rate, 3.5f },
            { paramid::lfo1Amt, 0.35f }, { paramid::lfo2Rate, 9.0f }, { paramid::lfo2Amt, 0.6f },
            { paramid::chorusMix, 0.2f }, { paramid::delayMix, 0.3f }, { paramid::delayRate, 3.0f },
            { paramid::reverbSize, 0.8f }, { paramid::reverbMix, 0.35f }
        } },
        { "Impact Dust", "FX", {
            { paramid::osc1Wave, 0.0f }, { paramid::osc1Oct, -2.0f }, { paramid::osc1Level, 0.42f },
            { paramid::osc2On, 0.0f }, { paramid::subLevel, 0.2f }, { paramid::noiseLevel, 0.18f },
            { paramid::cutoff, 2000.0f }, { paramid::resonance, 0.2f }, { paramid::fAttack, 0.001f },
            { paramid::fDecay, 0.8f }, { paramid::fSustain, 0.0f }, { paramid::fAmount, 0.7f },
            { paramid::drive, 0.3f }, { paramid::zirkCore, 0.6f }, { paramid::aAttack, 0.001f },
            { paramid::aDecay, 4.0f }, { paramid::aSustain, 0.0f }, { paramid::aRelease, 2.0f },
            { paramid::chorusMix, 0.0f }, { paramid::delayMix, 0.1f }, { paramid::reverbSize, 0.9f },
            { paramid::reverbDamp, 0.55f }, { paramid::reverbMix, 0.35f }
        } },
        { "Deep Sweep", "FX", {
            { paramid::osc1Wave, 1.0f }, { paramid::osc1Level, 0.42f }, { paramid::osc2Wave, 1.0f },
            { paramid::osc2Fine, -10.0f }, { paramid::osc2Level, 0.32f }, { paramid::subLevel, 0.15f },
            { paramid::unison, 5.0f }, { paramid::detune, 0.3f }, { paramid::spread, 0.9f },
            { paramid::cutoff, 200.0f }, { paramid::resonance, 0.55f }, { paramid::fAttack, 4.5f },
            { paramid::fDecay, 4.0f }, { paramid::fSustain, 0.6f }, { paramid::fRelease, 2.0f },
            { paramid::fAmount, 0.75f }, { paramid::drive, 0.2f }, { paramid::zirkCore, 0.4f },
            { paramid::aAttack, 0.5f }, { paramid::aSustain, 1.0f }, { paramid::aRelease, 2.5f },
            { paramid::chorusMix, 0.15f }, { paramid::delayMix, 0.2f }, { paramid::reverbSize, 0.85f },
            { paramid::reverbDamp, 0.5f }, { paramid::reverbMix, 0.4f }
        } },
        { "Plasma Drone", "FX", {
            { paramid::osc1Wave, 1.0f }, { paramid::osc1Oct, -1.0f }, { paramid::osc1Level, 0.4f },
            { paramid::osc2Wave, 2.0f }, { paramid::osc2Fine, -13.0f }, { paramid::osc2Level, 0.32f },
            { paramid::subLevel, 0.2f }, { paramid::unison, 6.0f }, { paramid::detune, 0.6f },
            { paramid::spread, 1.0f }, { paramid::cutoff, 900.0f }, { paramid::resonance, 0.45f },
            { paramid::fAmount, 0.15f }, { paramid::drive, 0.35f }, { paramid::zirkCore, 0.7f },
            { paramid::aAttack, 1.2f }, { paramid::aSustain, 1.0f }, { paramid::aRelease, 3.0f },
            { paramid::lfo1Rate, 0.15f }, { paramid::lfo1Amt, 0.3f }, { paramid::lfo2Rate, 0.9f },
            { paramid::lfo2Amt, 0.1f }, { paramid::chorusMix, 0.2f }, { paramid::delayMix, 0.15f },
            { paramid::reverbMix, 0.35f }
        } },
        { "Radio Static", "FX", {
            { paramid::osc1Wave, 0.0f }, { paramid::osc1Level, 0.3f }, { paramid::osc2On, 0.0f },
            { paramid::subLevel, 0.0f }, { paramid::noiseLevel, 0.45f }, { paramid::filterType, 2.0f },
            { paramid::cutoff, 3500.0f }, { paramid::resonance, 0.6f }, { paramid::fAmount, 0.0f },
            { paramid::drive, 0.2f }, { paramid::zirkCore, 0.3f }, { paramid::lfo1Rate, 7.0f },
            { paramid::lfo1Amt, 0.4f }, { paramid::aAttack, 0.05f }, { paramid::aSustain, 1.0f },
            { paramid::aRelease, 0.3f }, { paramid::chorusMix, 0.0f }, { paramid::delayMix, 0.2f },
            { paramid::delayRate, 3.0f }, { paramid::reverbMix, 0.25f }
        } },

        // SIGNATURE
        { "QUELMA Prime", "SIGNATURE", {
            { paramid::osc1Wave, 1.0f }, { paramid::osc1Level, 0.6f }, { paramid::osc2Wave, 2.0f },
            { paramid::osc2Fine, 7.0f }, { paramid::osc2Level, 0.36f }, { paramid::subLevel, 0.1f },
            { paramid::unison, 5.0f }, { paramid::detune, 0.16f }, { paramid::spread, 0.75f },
            { paramid::cutoff, 1800.0f }, { paramid::resonance, 0.25f }, { paramid::fDecay, 0.35f },
            { paramid::fSustain, 0.35f }, { paramid::fAmount, 0.45f }, { paramid::drive, 0.3f },
            { paramid::zirkCore, 0.6f }, { paramid::aAttack, 0.005f }, { paramid::aDecay, 0.4f },
            { paramid::aSustain, 0.8f }, { paramid::aRelease, 0.4f }, { paramid::chorusMix, 0.25f },
            { paramid::delayMix, 0.2f }, { paramid::delayRate, 3.0f }, { paramid::reverbSize, 0.55f },
            { paramid::reverbMix, 0.25f }
        } },
        { "Brisko Noir", "SIGNATURE", {
            { paramid::osc1Wave, 1.0f }, { paramid::osc1Oct, -1.0f }, { paramid::osc1Level, 0.55f },
            { paramid::osc2Wave, 2.0f }, { paramid::osc2Fine, -8.0f }, { paramid::osc2Level, 0.4f },
            { paramid::subLevel, 0.2f }, { paramid::unison, 4.0f }, { paramid::detune, 0.22f },
            { paramid::spread, 0.75f }, { paramid::cutoff, 1000.0f }, { paramid::resonance, 0.3f },
            { paramid::fAttack, 0.02f }, { paramid::fDecay, 0.7f }, { paramid::fSustain, 0.3f },
            { paramid::fAmount, 0.5f }, { paramid::drive, 0.4f }, { paramid::zirkCore, 0.65f },
            { paramid::aAttack, 0.01f }, { paramid::aDecay, 0.8f }, { paramid::aSustain, 0.75f },
            { paramid::aRelease, 0.6f }, { paramid::chorusMix, 0.15f }, { paramid::delayMix, 0.22f },
            { paramid::delayRate, 2.0f }, { paramid::delayFb, 0.45f }, { paramid::reverbSize, 0.7f },
            { paramid::reverbDamp, 0.45f }, { paramid::reverbMix, 0.3f }
        } },
        { "Brisko Motion", "SIGNATURE", {
            { paramid::osc1Wave, 1.0f }, { paramid::osc1Level, 0.6f }, { paramid::osc2Wave, 1.0f },
            { paramid::osc2Fine, 9.0f }, { paramid::osc2Level, 0.4f }, { paramid::subLevel, 0.12f },
            { paramid::unison, 5.0f }, { paramid::detune, 0.25f }, { paramid::spread, 0.85f },
            { paramid::cutoff, 1400.0f }, { paramid::resonance, 0.35f }, { paramid::fDecay, 0.5f },
            { paramid::fSustain, 0.4f }, { paramid::fAmount, 0.35f }, { paramid::drive, 0.2f },
            { paramid::zirkCore, 0.5f }, { paramid::aAttack, 0.01f }, { paramid::aSustain, 0.85f },
            { paramid::aRelease, 0.5f }, { paramid::lfo1Amt, 0.45f }, { paramid::lfo1Sync, 1.0f },
            { paramid::lfo1SyncRate, 2.0f }, { paramid::chorusMix, 0.2f }, { paramid::delayMix, 0.25f },
            { paramid::delayRate, 3.0f }, { paramid::reverbMix, 0.25f }
        } },
        { "Vyrid Dream", "SIGNATURE", {
            { paramid::osc1Wave, 3.0f }, { paramid::osc1Level, 0.55f }, { paramid::osc2Wave, 1.0f },
            { paramid::osc2Oct, 1.0f }, { paramid::osc2Fine, 11.0f }, { paramid::osc2Level, 0.3f },
            { paramid::subLevel, 0.1f }, { paramid::unison, 5.0f }, { paramid::detune, 0.2f },
            { paramid::spread, 0.9f }, { paramid::cutoff, 1700.0f }, { paramid::resonance, 0.15f },
            { paramid::fAttack, 1.0f }, { paramid::fDecay, 2.0f }, { paramid::fSustain, 0.55f },
            { paramid::fRelease, 1.5f }, { paramid::fAmount, 0.3f }, { paramid::drive, 0.05f },
            { paramid::zirkCore, 0.5f }, { paramid::aAttack, 0.7f }, { paramid::aDecay, 1.5f },
            { paramid::aSustain, 0.85f }, { paramid::aRelease, 2.2f }, { paramid::lfo2Rate, 4.0f },
            { paramid::lfo2Amt, 0.04f }, { paramid::chorusMix, 0.3f }, { paramid::delayMix, 0.22f },
            { paramid::reverbSize, 0.85f }, { paramid::reverbMix, 0.45f }
        } }
    };
    // clang-format on
    return bank;
}
