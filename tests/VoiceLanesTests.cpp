// The voices rendered side by side in SIMD lanes against the same voices rendered one at a time through
// JUCE's own synthesiser, the plain render the lanes replaced: the golden scenes and a long scene of
// many notes with steals. Sample for sample just after each event; over seconds the lanes' float
// pitch drifts a little, so there the level and the pitch are compared.

#include "VoiceGoldenScenes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace voiceLanesTests
{

using namespace quelma::test;

namespace
{
constexpr int afterEvent = 2048;
constexpr float sampleTolerance = 1.0e-4f;
constexpr double levelToleranceDb = 0.01, pitchToleranceCents = 0.01;
constexpr float audibleRms = 1.0e-3f;

// Sixty notes of random keys, velocities and lengths over six seconds on the instrument's eight
// voices, with more keys held at once than there are voices and releases ringing on, so that voices
// are stolen throughout.
VoiceScene manyNotesWithSteals()
{
    VoiceScene scene;
    scene.numVoices = 8;
    scene.length = 6 * 48000;
    auto& p = scene.patch;
    p.unisonVoices = 3;
    p.noiseLevel = 0.05f;
    p.drive = 0.3f;
    p.coreAmount = 0.4f;
    p.resonance = 0.4f;
    p.cutoffHz = 3000.0f;
    p.lfo1Amount = 0.2f;
    p.modAmounts[0] = 0.3f;
    p.modAmounts[1] = 0.1f;
    p.ampRelease = 0.2f;

    juce::Random random (60);
    for (int i = 0; i < 60; ++i)
    {
        const int start = random.nextInt (scene.length - 48000);
        const int end = start + 2400 + random.nextInt (36000);
        const int note = 36 + random.nextInt (49);
        scene.events.push_back ({ start, note, 30 + random.nextInt (98) });
        scene.events.push_back ({ end, note, 0 });
    }
    return scene;
}

// The most keys held at once.
int mostHeld (std::vector<VoiceRig::Event> events)
{
    std::stable_sort (events.begin(), events.end(), [] (const auto& a, const auto& b) { return a.sample < b.sample; });
    int held = 0, most = 0;
    for (const auto& e : events)
        most = std::max (most, held += e.velocity > 0 ? 1 : -1);
    return most;
}

// The frequency of a window's strongest partial (Hann window of 2^order samples), placed between bins
// by a parabola through the log magnitudes.
double strongestPartialHz (const juce::AudioBuffer<float>& buffer, int channel, int start, int order, double sampleRate)
{
    juce::dsp::FFT fft (order);
    const int window = 1 << order;
    std::vector<float> data (2 * (size_t) window, 0.0f);
    for (int i = 0; i < window; ++i)
        data[(size_t) i] = buffer.getSample (channel, start + i) *
                           (0.5f - 0.5f * std::cos (juce::MathConstants<float>::twoPi * (float) i / (float) window));
    fft.performFrequencyOnlyForwardTransform (data.data());

    int best = 1;
    for (int k = 2; k < window / 2 - 1; ++k)
        if (data[(size_t) k] > data[(size_t) best])
            best = k;

    const double a = std::log (data[(size_t) best - 1] + 1.0e-30), b = std::log (data[(size_t) best] + 1.0e-30),
                 c = std::log (data[(size_t) best + 1] + 1.0e-30);
    const double denominator = a - 2.0 * b + c;
    const double shift = std::abs (denominator) > 1.0e-12 ? 0.5 * (a - c) / denominator : 0.0;
    return ((double) best + shift) * sampleRate / window;
}

struct Agreement
{
    float largestAfterEvent = 0.0f; // largest sample difference just after an event
    double largestLevelDb = 0.0;    // largest level difference in a window where the scene sounds
    double largestPitchCents = 0.0; // largest difference of the strongest partial in such a window
    int windows = 0;                // the windows compared, on both channels
};

// Sample by sample after each event that comes before sampledUntil; level and pitch in windows of
// up to 8192 samples over the whole scene.
Agreement compare (const VoiceScene& scene, int sampledUntil)
{
    const auto lanes = scene.render (VoiceRendering::lanes);
    const auto reference = scene.render (VoiceRendering::oneAtATime);

    Agreement agreement;
    for (const auto& e : scene.events)
        if (e.sample < sampledUntil)
            agreement.largestAfterEvent = std::max (
                agreement.largestAfterEvent,
                largestDifference (lanes, reference, e.sample, std::min (afterEvent, scene.length - e.sample)));

    const int order = std::min (13, juce::findHighestSetBit ((juce::uint32) scene.length));
    const int window = 1 << order;
    for (int start = 0; start + window <= scene.length; start += window)
        for (int c = 0; c < 2; ++c)
        {
            const float level = reference.getRMSLevel (c, start, window);
            if (level < audibleRms)
                continue;

            ++agreement.windows;
            agreement.largestLevelDb = std::max (
                agreement.largestLevelDb,
                std::abs (juce::Decibels::gainToDecibels ((double) lanes.getRMSLevel (c, start, window) / level)));
            agreement.largestPitchCents = std::max (
                agreement.largestPitchCents,
                std::abs (1200.0 * std::log2 (strongestPartialHz (lanes, c, start, order, scene.sampleRate) /
                                              strongestPartialHz (reference, c, start, order, scene.sampleRate))));
        }

    return agreement;
}
} // namespace

TEST (VoiceLanes, PlayTheScenesAsTheVoicesRenderedOneAtATime)
{
    struct Case
    {
        const char* name;
        VoiceScene scene;
        int sampledUntil;
    };

    std::vector<Case> cases;
    for (const auto& golden : golden::scenes)
        if (golden.synthesiserScene != nullptr)
            cases.push_back ({ golden.name, golden.synthesiserScene(), golden::length });

    // A stolen voice keeps its phases, so the drift of the lanes' float pitch adds up from note to
    // note; after a second it passes the sample tolerance, and only the level and pitch are compared.
    cases.push_back ({ "many notes with steals", manyNotesWithSteals(), 48000 });
    ASSERT_GT (mostHeld (cases.back().scene.events), cases.back().scene.numVoices);

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        const auto agreement = compare (c.scene, c.sampledUntil);

        EXPECT_LE (agreement.largestAfterEvent, sampleTolerance);
        EXPECT_GT (agreement.windows, 0);
        EXPECT_LE (agreement.largestLevelDb, levelToleranceDb);
        EXPECT_LE (agreement.largestPitchCents, pitchToleranceCents);
    }
}

} // namespace voiceLanesTests
