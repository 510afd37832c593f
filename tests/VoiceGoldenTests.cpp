// Pins stretches of the voice's output for a few patches, so that a change meant only to make the
// voice faster is proven to keep its sound. The values came from the plain per-sample voice; the
// disabled test below prints them again.

#include "TestSupport.h"
#include "VoiceRig.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <iterator>

namespace voiceGoldenTests
{

using namespace quelma::test;

namespace
{
constexpr int goldenLength = 2048;
constexpr int goldenStride = 8;
constexpr int goldenPoints = goldenLength / goldenStride;
constexpr float goldenTolerance = 1.0e-4f;

struct GoldenScene
{
    const char* name;
    juce::AudioBuffer<float> (*render)();
};

juce::AudioBuffer<float> defaultPatchOneNote()
{
    VoiceRig rig;
    return rig.render (goldenLength, { { 0, 60, 100 } });
}

juce::AudioBuffer<float> wideUnisonTwoNotes()
{
    VoiceRig rig (48000.0, 512, 2);
    auto& p = rig.patch;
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
    return rig.render (goldenLength, { { 0, 52, 127 }, { 700, 64, 70 } });
}

juce::AudioBuffer<float> monoGlideWithVibrato()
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

    juce::AudioBuffer<float> out (2, goldenLength);
    out.clear();
    voice.startMonoNote (60, 0.9f, true, 0.01f);
    voice.renderVoice (out, 0, 600, true);
    p.applyTo (voice);
    voice.startMonoNote (67, 0.5f, true, 0.01f);
    voice.renderVoice (out, 600, 700, true);
    voice.startMonoNote (55, 0.7f, false, 0.0f);
    p.applyTo (voice);
    voice.renderVoice (out, 1300, goldenLength - 1300, true);
    return out;
}

juce::AudioBuffer<float> fullModMatrixInPieces()
{
    // Prepared for 128 samples and rendered in blocks of 300 at 44.1 kHz.
    VoiceRig rig (44100.0, 128);
    auto& p = rig.patch;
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
    return rig.render (goldenLength, { { 0, 45, 80 } }, 300);
}

juce::AudioBuffer<float> movingParameters()
{
    VoiceRig rig (48000.0, 256);
    auto& p = rig.patch;
    p.unisonVoices = 4;
    p.osc2Octave = -1.0f;
    p.osc2Fine = 3.0f;
    return rig.render (goldenLength, { { 0, 67, 110 }, { 1536, 67, 0 } }, 0,
                       [&] (int start)
                       {
                           p.cutoffHz = 400.0f + 10.0f * (float) start;
                           p.osc1Level = start < 1024 ? 0.9f : 0.2f;
                           p.drive = start < 768 ? 0.0f : 0.9f;
                           p.spread = start < 512 ? 0.2f : 1.0f;
                           p.detune = start < 1280 ? 0.1f : 0.5f;
                           p.ampRelease = 0.01f;
                       });
}

// Five voices for seven notes, started, released and stolen in the middle of blocks.
juce::AudioBuffer<float> notesStartedAndStolenMidBlock()
{
    VoiceRig rig (48000.0, 512, 5);
    auto& p = rig.patch;
    p.unisonVoices = 2;
    p.ampRelease = 0.05f;
    p.noiseLevel = 0.1f;
    return rig.render (goldenLength, { { 37, 48, 100 },
                                       { 200, 55, 90 },
                                       { 333, 60, 110 },
                                       { 333, 64, 60 },
                                       { 611, 67, 127 },
                                       { 700, 55, 0 },
                                       { 901, 71, 80 },
                                       { 1100, 48, 0 },
                                       { 1234, 74, 100 },
                                       { 1601, 60, 0 },
                                       { 1750, 43, 70 } });
}

// Three voices sounding while the unison count moves between one and seven.
juce::AudioBuffer<float> unisonCountsTogether()
{
    VoiceRig rig (48000.0, 256, 3);
    auto& p = rig.patch;
    p.detune = 0.5f;
    p.spread = 0.9f;
    p.osc1Wave = 1;
    p.osc2Wave = 2;
    p.drive = 0.4f;
    return rig.render (goldenLength, { { 0, 50, 100 }, { 300, 57, 80 }, { 700, 62, 120 }, { 1500, 50, 0 } }, 0,
                       [&] (int start)
                       {
                           static constexpr int counts[]{ 1, 4, 7, 2, 5, 3, 6, 7 };
                           p.unisonVoices = counts[(start / 256) % 8];
                       });
}

// A mono voice gliding across several blocks, turned back halfway, then gliding without legato.
juce::AudioBuffer<float> monoGlideAcrossBlocks()
{
    VoiceRig rig;
    auto& p = rig.patch;
    p.unisonVoices = 2;
    p.osc2Wave = 0;
    p.coreAmount = 0.5f;
    auto& voice = rig.voice();
    p.applyTo (voice);

    juce::AudioBuffer<float> out (2, goldenLength);
    out.clear();
    voice.startMonoNote (48, 0.8f, true, 0.0f);
    voice.renderVoice (out, 0, 200, true);
    voice.startMonoNote (60, 0.8f, true, 0.02f);
    for (int start = 200; start < 800; start += 150)
    {
        p.applyTo (voice);
        voice.renderVoice (out, start, 150, true);
    }
    voice.startMonoNote (53, 0.6f, true, 0.015f);
    voice.renderVoice (out, 800, 500, true);
    voice.startMonoNote (65, 1.0f, false, 0.01f);
    voice.renderVoice (out, 1300, 400, true);
    voice.releaseEnvelopes();
    voice.renderVoice (out, 1700, goldenLength - 1700, true);
    return out;
}

// Each matrix destination driven by all three sources at once; two notes of different velocity.
template <int destination> juce::AudioBuffer<float> matrixRoutesTo()
{
    VoiceRig rig (48000.0, 512, 2);
    auto& p = rig.patch;
    const float amounts[]{ 0.6f, -0.45f, 0.7f, 0.0f };
    for (int slot = 0; slot < 4; ++slot)
    {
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
    return rig.render (goldenLength, { { 0, 57, 40 }, { 100, 64, 120 } });
}

// Four voices in different envelope stages (attack, decay, sustain, release, idle) while both
// envelopes' settings and both LFO rates change between blocks; noise and every matrix source on.
juce::AudioBuffer<float> envelopesAndLfosChangingAcrossStages()
{
    VoiceRig rig (48000.0, 256, 4);
    auto& p = rig.patch;
    const int sources[]{ 0, 1, 2, 1 };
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
    return rig.render (goldenLength,
                       { { 0, 48, 90 },
                         { 130, 55, 60 },
                         { 300, 48, 0 },
                         { 420, 62, 127 },
                         { 700, 67, 30 },
                         { 905, 55, 0 },
                         { 1111, 70, 100 },
                         { 1500, 62, 0 },
                         { 1800, 67, 0 } },
                       0,
                       [&] (int start)
                       {
                           p.ampAttack = start < 512 ? 0.004f : 0.02f;
                           p.ampDecay = start < 1024 ? 0.01f : 0.05f;
                           p.ampSustain = start < 768 ? 0.6f : 0.9f;
                           p.ampRelease = start < 1280 ? 0.008f : 0.03f;
                           p.filterAttack = start < 256 ? 0.0f : 0.006f;
                           p.filterDecay = start < 1536 ? 0.015f : 0.0f;
                           p.filterSustain = start < 1024 ? 0.3f : 0.7f;
                           p.filterRelease = start < 512 ? 0.02f : 0.0f;
                           p.lfo1RateHz = start < 768 ? 6.0f : 31.0f;
                           p.lfo2RateHz = start < 1280 ? 4.0f : 0.5f;
                           p.cutoffHz = start < 1024 ? 1500.0f : 600.0f;
                       });
}

const GoldenScene scenes[]{
    { "default patch, one note", defaultPatchOneNote },
    { "wide unison, two notes", wideUnisonTwoNotes },
    { "mono glide with vibrato", monoGlideWithVibrato },
    { "full mod matrix in pieces", fullModMatrixInPieces },
    { "moving parameters", movingParameters },
    { "notes started and stolen mid-block", notesStartedAndStolenMidBlock },
    { "unison counts together", unisonCountsTogether },
    { "mono glide across blocks", monoGlideAcrossBlocks },
    { "matrix routes to cutoff", matrixRoutesTo<0> },
    { "matrix routes to pitch", matrixRoutesTo<1> },
    { "matrix routes to level", matrixRoutesTo<2> },
    { "matrix routes to core", matrixRoutesTo<3> },
    { "envelopes and LFOs changing across stages", envelopesAndLfosChangingAcrossStages },
};

// clang-format off
const float golden[][2][goldenPoints] {
#include "VoiceGoldenValues.inc"
};
// clang-format on
} // namespace

TEST (VoiceGolden, OutputMatchesThePinnedSamples)
{
    static_assert (std::size (golden) == std::size (scenes));

    for (size_t s = 0; s < std::size (scenes); ++s)
    {
        SCOPED_TRACE (scenes[s].name);
        const auto out = scenes[s].render();

        int mismatches = 0;
        for (int c = 0; c < 2; ++c)
            for (int k = 0; k < goldenPoints; ++k)
            {
                const float expected = golden[s][c][k];
                const float actual = out.getSample (c, k * goldenStride);
                if (std::abs (actual - expected) > goldenTolerance && ++mismatches <= 5)
                    ADD_FAILURE() << "channel " << c << ", sample " << k * goldenStride << ": " << actual
                                  << " instead of " << expected;
            }

        EXPECT_EQ (mismatches, 0);
    }
}

// Prints the values of VoiceGoldenValues.inc (run with --gtest_also_run_disabled_tests).
TEST (VoiceGolden, DISABLED_PrintPinnedSamples)
{
    for (const auto& scene : scenes)
    {
        const auto out = scene.render();
        std::printf ("    // %s\n    {\n", scene.name);
        for (int c = 0; c < 2; ++c)
        {
            std::printf ("        {");
            for (int k = 0; k < goldenPoints; ++k)
                std::printf ("%s%.9ef,", k % 6 == 0 ? "\n            " : " ", out.getSample (c, k * goldenStride));
            std::printf ("\n        },\n");
        }
        std::printf ("    },\n");
    }
}

} // namespace voiceGoldenTests
