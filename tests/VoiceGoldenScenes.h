/*
 * Builds fixed inputs for the voice and lists them by name in one table. A scene either describes
 * a patch and timed notes for the synthesiser to play, or drives a single voice directly and
 * returns the finished audio; Scene::render hides the difference. An event holds a sample
 * position, a note and a velocity, where velocity 0 releases the note. Fields a scene leaves unset
 * keep their VoicePatch or VoiceScene defaults, so changing a default, like changing a number
 * here, can change pinned output.
 */
#pragma once

// The scenes whose output the golden tests pin: patches, notes and changes chosen to reach every
// part of the voice, polyphonic ones through the synthesiser and mono ones through the voice's own calls.

#include "VoiceRig.h"

namespace quelma::test::golden
{
// The mono renders fill exactly this many samples, and all event times and switching points below
// lie inside it.
constexpr int length = 2048;

inline VoiceScene defaultPatchOneNote()
{
    VoiceScene scene;
    scene.events = { { 0, 60, 100 } };
    return scene;
}

inline VoiceScene wideUnisonTwoNotes()
{
    VoiceScene scene;
    scene.numVoices = 2;
    auto& p = scene.patch;
    p.unisonVoices = 7;
    p.detune = 0.6f;
    p.spread = 0.8f;
    p.osc1Wave = 2;
    p.osc2Wave = 3;
    p.osc2Semitone = 7.0f;
    p.noiseLevel = 0.15f;
    p.coreAmount = 0.6f;
    p.drive = 0.5f;
    p.resonance = 0.7f;
    p.filterType = 1;
    p.cutoffHz = 300.0f;
    // The second note enters while the first is still held; with two voices neither is stolen.
    scene.events = { { 0, 52, 127 }, { 700, 64, 70 } };
    return scene;
}

// Three segments of 600, 700 and 748 samples fill the buffer, one note each.
inline juce::AudioBuffer<float> monoGlideWithVibrato()
{
    VoiceRig rig;
    auto& p = rig.patch;
    p.unisonVoices = 3;
    p.osc1Wave = 0;
    p.osc1Octave = 1.0f;
    p.osc2Wave = 1;
    p.lfo2Amount = 0.5f;
    p.lfo2RateHz = 20.0f;
    p.lfo1Amount = 0.6f;
    p.lfo1RateHz = 13.0f;
    p.filterType = 2;
    p.cutoffHz = 1200.0f;
    p.resonance = 0.5f;
    p.coreAmount = 0.0f;
    auto& voice = rig.voice();
    p.applyTo (voice);

    juce::AudioBuffer<float> out (2, length);
    out.clear();
    voice.startMonoNote (60, 0.9f, true, 0.01f);
    voice.renderVoice (out, 0, 600, true);
    p.applyTo (voice);
    voice.startMonoNote (67, 0.5f, true, 0.01f);
    voice.renderVoice (out, 600, 700, true);
    // Here the note starts before the patch is applied, the reverse of the second note, so both
    // orders are covered. It also starts without legato or glide, where the others glide.
    voice.startMonoNote (55, 0.7f, false, 0.0f);
    p.applyTo (voice);
    voice.renderVoice (out, 1300, length - 1300, true);
    return out;
}

inline VoiceScene fullModMatrixInPieces()
{
    // Prepared for 128 samples and rendered in blocks of 300 at 44.1 kHz.
    VoiceScene scene;
    scene.sampleRate = 44100.0;
    // A render block of 300 samples does not fit into the 128 the voice is prepared for; it spans
    // two full prepared blocks and 44 samples more.
    scene.preparedBlockSize = 128;
    scene.renderBlockSize = 300;
    auto& p = scene.patch;
    // Source 1 feeds two slots with different amounts. Destinations are not set here and stay at
    // the patch's defaults.
    const int sources[]{ 0, 1, 2, 1 };
    const float amounts[]{ 0.7f, -0.5f, 0.8f, 0.9f };
    for (int slot = 0; slot < 4; ++slot)
    {
        p.modSources[slot] = sources[slot];
        p.modAmounts[slot] = amounts[slot];
    }
    p.lfo1RateHz = 17.0f;
    p.lfo2RateHz = 9.0f;
    p.unisonVoices = 5;
    p.detune = 0.35f;
    p.osc1Wave = 3;
    p.osc1Fine = -12.0f;
    p.subLevel = 0.5f;
    p.resonance = 0.4f;
    p.filterEnvAmount = -0.6f;
    p.cutoffHz = 5000.0f;
    scene.events = { { 0, 45, 80 } };
    return scene;
}

inline VoiceScene movingParameters()
{
    VoiceScene scene;
    scene.preparedBlockSize = 256;
    auto& p = scene.patch;
    p.unisonVoices = 4;
    p.osc2Octave = -1.0f;
    p.osc2Fine = 3.0f;
    scene.events = { { 0, 67, 110 }, { 1536, 67, 0 } };
    // Runs with the first sample of each block. The switching points are different multiples of
    // 256, the prepared size, so the level, drive, spread and detune jumps fall in separate blocks
    // while the cutoff climbs throughout: 400 Hz at 0, 2960 Hz at 256.
    scene.beforeBlock = [] (VoicePatch& patch, int start)
    {
        patch.cutoffHz = 400.0f + 10.0f * (float) start;
        patch.osc1Level = start < 1024 ? 0.9f : 0.2f;
        patch.drive = start < 768 ? 0.0f : 0.9f;
        patch.spread = start < 512 ? 0.2f : 1.0f;
        patch.detune = start < 1280 ? 0.1f : 0.5f;
        patch.ampRelease = 0.01f;
    };
    return scene;
}

// Five voices for seven notes, started, released and stolen in the middle of blocks.
inline VoiceScene notesStartedAndStolenMidBlock()
{
    VoiceScene scene;
    scene.numVoices = 5;
    auto& p = scene.patch;
    p.unisonVoices = 2;
    // At 44.1 kHz 0.05 s is 2205 samples, longer than the whole scene, so released voices can
    // still be sounding when a new note needs one.
    p.ampRelease = 0.05f;
    p.noiseLevel = 0.1f;
    // The notes at 37, 200, 333 (two) and 611 occupy all five voices, so the note at 901 finds
    // only the released 55 and held ones to take over.
    scene.events = { { 37, 48, 100 },   { 200, 55, 90 }, { 333, 60, 110 }, { 333, 64, 60 },
                     { 611, 67, 127 },  { 700, 55, 0 },  { 901, 71, 80 },  { 1100, 48, 0 },
                     { 1234, 74, 100 }, { 1601, 60, 0 }, { 1750, 43, 70 } };
    return scene;
}

// Three voices sounding while the unison count moves between one and seven.
inline VoiceScene unisonCountsTogether()
{
    VoiceScene scene;
    scene.preparedBlockSize = 256;
    scene.numVoices = 3;
    auto& p = scene.patch;
    p.detune = 0.5f;
    p.spread = 0.9f;
    p.osc1Wave = 1;
    p.osc2Wave = 2;
    p.drive = 0.4f;
    scene.events = { { 0, 50, 100 }, { 300, 57, 80 }, { 700, 62, 120 }, { 1500, 50, 0 } };
    scene.beforeBlock = [] (VoicePatch& patch, int start)
    {
        // Indexed by block: start 512 gives entry 2, seven unison voices. Neighbouring entries
        // differ, so the count changes at every block, and the three notes begin under counts of
        // 1, 4 and 7.
        static constexpr int counts[]{ 1, 4, 7, 2, 5, 3, 6, 7 };
        patch.unisonVoices = counts[(start / 256) % 8];
    };
    return scene;
}

// A mono voice gliding across several blocks, turned back halfway, then gliding without legato.
inline juce::AudioBuffer<float> monoGlideAcrossBlocks()
{
    VoiceRig rig;
    auto& p = rig.patch;
    p.unisonVoices = 2;
    p.osc2Wave = 0;
    p.coreAmount = 0.5f;
    auto& voice = rig.voice();
    p.applyTo (voice);

    juce::AudioBuffer<float> out (2, length);
    out.clear();
    voice.startMonoNote (48, 0.8f, true, 0.0f);
    voice.renderVoice (out, 0, 200, true);
    // A glide of 0.02 s is 882 samples at 44.1 kHz and more at higher rates, but only 600 are
    // rendered before the next note, which therefore interrupts it.
    voice.startMonoNote (60, 0.8f, true, 0.02f);
    // Four pieces of 150 samples, from 200 to 800, with the patch reapplied before each, so the
    // glide has to carry on across patch updates.
    for (int start = 200; start < 800; start += 150)
    {
        p.applyTo (voice);
        voice.renderVoice (out, start, 150, true);
    }
    // Note 53 lies below the target of 60, so the pitch turns back from wherever the glide has got
    // to.
    voice.startMonoNote (53, 0.6f, true, 0.015f);
    voice.renderVoice (out, 800, 500, true);
    voice.startMonoNote (65, 1.0f, false, 0.01f);
    voice.renderVoice (out, 1300, 400, true);
    voice.releaseEnvelopes();
    // The last 348 samples hold the release.
    voice.renderVoice (out, 1700, length - 1700, true);
    return out;
}

// Each matrix destination driven by all three sources at once; two notes of different velocity.
template <int destination> VoiceScene matrixRoutesTo()
{
    VoiceScene scene;
    scene.numVoices = 2;
    auto& p = scene.patch;
    const float amounts[]{ 0.6f, -0.45f, 0.7f, 0.0f };
    for (int slot = 0; slot < 4; ++slot)
    {
        // Slots take sources 0, 1, 2 and 0 again; the fourth has amount 0, so each source
        // contributes once.
        p.modSources[slot] = slot % 3;
        p.modDestinations[slot] = destination;
        p.modAmounts[slot] = amounts[slot];
    }
    p.lfo1RateHz = 11.0f;
    p.lfo2RateHz = 7.0f;
    p.unisonVoices = 3;
    p.resonance = 0.5f;
    p.cutoffHz = 2000.0f;
    p.drive = 0.3f;
    scene.events = { { 0, 57, 40 }, { 100, 64, 120 } };
    return scene;
}

// Four voices in different envelope stages (attack, decay, sustain, release, idle) while both
// envelopes' settings and both LFO rates change between blocks; noise and every matrix source on.
inline VoiceScene envelopesAndLfosChangingAcrossStages()
{
    VoiceScene scene;
    scene.preparedBlockSize = 256;
    scene.numVoices = 4;
    auto& p = scene.patch;
    const int sources[]{ 0, 1, 2, 1 };
    // Each of the four destinations is used once, so no two slots add up on the same one.
    const int destinations[]{ 1, 0, 3, 2 };
    const float amounts[]{ 0.3f, 0.6f, -0.5f, 0.4f };
    for (int slot = 0; slot < 4; ++slot)
    {
        p.modSources[slot] = sources[slot];
        p.modDestinations[slot] = destinations[slot];
        p.modAmounts[slot] = amounts[slot];
    }
    p.unisonVoices = 2;
    p.noiseLevel = 0.2f;
    p.lfo1Amount = 0.3f;
    p.lfo2Amount = 0.2f;
    p.resonance = 0.6f;
    p.cutoffHz = 1500.0f;
    scene.events = { { 0, 48, 90 },  { 130, 55, 60 },   { 300, 48, 0 },  { 420, 62, 127 }, { 700, 67, 30 },
                     { 905, 55, 0 }, { 1111, 70, 100 }, { 1500, 62, 0 }, { 1800, 67, 0 } };
    // Settings switch while notes are in the stage concerned. Note 48 is released at 300 with a
    // filter release of 0.02 s, at least 882 samples from 44.1 kHz up, and at 512 that time drops
    // to 0 in mid-release. The zero times for attack, decay and release also cover stages without
    // length.
    scene.beforeBlock = [] (VoicePatch& patch, int start)
    {
        patch.ampAttack = start < 512 ? 0.004f : 0.02f;
        patch.ampDecay = start < 1024 ? 0.01f : 0.05f;
        patch.ampSustain = start < 768 ? 0.6f : 0.9f;
        patch.ampRelease = start < 1280 ? 0.008f : 0.03f;
        patch.filterAttack = start < 256 ? 0.0f : 0.006f;
        patch.filterDecay = start < 1536 ? 0.015f : 0.0f;
        patch.filterSustain = start < 1024 ? 0.3f : 0.7f;
        patch.filterRelease = start < 512 ? 0.02f : 0.0f;
        patch.lfo1RateHz = start < 768 ? 6.0f : 31.0f;
        patch.lfo2RateHz = start < 1280 ? 4.0f : 0.5f;
        patch.cutoffHz = start < 1024 ? 1500.0f : 600.0f;
    };
    return scene;
}

// Exactly one of the two function pointers is set in each entry; render looks only at the first
// and calls the second when that is null.
struct Scene
{
    const char* name;
    VoiceScene (*synthesiserScene)();         // notes through the synthesiser, or
    juce::AudioBuffer<float> (*monoRender)(); // the voice's own mono calls, which no synthesiser renders

    // The choice of rendering reaches synthesiser scenes only; mono renders ignore it.
    juce::AudioBuffer<float> render (VoiceRendering rendering = VoiceRendering::lanes) const
    {
        return synthesiserScene != nullptr ? synthesiserScene().render (rendering) : monoRender();
    }
};

// A new scene has to be entered here to be found by name. Being inline, the table is one object
// shared by every source file that includes it.
inline const Scene scenes[]{
    { "default patch, one note", defaultPatchOneNote, nullptr },
    { "wide unison, two notes", wideUnisonTwoNotes, nullptr },
    { "mono glide with vibrato", nullptr, monoGlideWithVibrato },
    { "full mod matrix in pieces", fullModMatrixInPieces, nullptr },
    { "moving parameters", movingParameters, nullptr },
    { "notes started and stolen mid-block", notesStartedAndStolenMidBlock, nullptr },
    { "unison counts together", unisonCountsTogether, nullptr },
    { "mono glide across blocks", nullptr, monoGlideAcrossBlocks },
    { "matrix routes to cutoff", matrixRoutesTo<0>, nullptr },
    { "matrix routes to pitch", matrixRoutesTo<1>, nullptr },
    { "matrix routes to level", matrixRoutesTo<2>, nullptr },
    { "matrix routes to core", matrixRoutesTo<3>, nullptr },
    { "envelopes and LFOs changing across stages", envelopesAndLfosChangingAcrossStages, nullptr },
};
} // namespace quelma::test::golden
