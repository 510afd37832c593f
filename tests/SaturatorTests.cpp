/*
 * Checks the saturator's static curve on its own and the same curve run inside a half-band
 * oversampler. The filter taps come first, then the oversampler with a neutral curve, where only
 * the filters act, then single points of the curve without filters. The last two tests render one
 * second of a sine at 48 kHz and read chosen frequencies from it, against a reference model and
 * against the curve applied at the base rate. The oversampler keeps history between calls, so each
 * signal is given an instance of its own.
 */
#include "TestSupport.h"
#include "VoiceRig.h"
#include "engine/ZirkCoreSaturator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace saturatorTests
{

using namespace quelma::test;

namespace
{
constexpr double rate = 48000.0;

// The phase is computed from the sample index rather than accumulated, so rounding does not build
// up over the buffer. The oversampled path also delays the signal, so results of the two paths
// compare by amplitude, not sample by sample.
juce::AudioBuffer<float> saturateSine (double frequency, float amplitude, float drive, float core, bool oversampled,
                                       int numSamples = 48000)
{
    HalfBandOversampler oversampler;
    const auto settings = makeCoreCurveSettings (drive, core);
    juce::AudioBuffer<float> out (1, numSamples);

    for (int i = 0; i < numSamples; ++i)
    {
        const auto x = (float) (amplitude * std::sin (juce::MathConstants<double>::twoPi * frequency * i / rate));
        out.setSample (
            0, i, oversampled ? processOversampledSaturator (oversampler, x, settings) : applyCoreCurve (settings, x));
    }

    return out;
}

// Skips the first 4800 samples, which hold the filters' start-up, so the buffer must be longer
// than that. Of 48000 samples 43200 remain, 0.9 s, in which each multiple of 1 kHz completes whole
// cycles: 900 at 1 kHz.
double harmonic (const juce::AudioBuffer<float>& b, double frequency)
{
    return amplitudeAt (b, 0, 4800, b.getNumSamples() - 4800, rate, frequency);
}
} // namespace

TEST (Saturator, HalfBandTapsHaveTheirDesignedShape)
{
    HalfBandOversampler a, b;

    double upSum = 0.0, downSum = 0.0;
    for (int n = 0; n < 47; ++n)
    {
        upSum += a.upCoefficients[n];
        downSum += a.downCoefficients[n];
        // Mirror symmetry about tap 23 delays every frequency equally. Comparing a with b shows
        // that each new instance gets identical taps.
        EXPECT_EQ (a.downCoefficients[n], a.downCoefficients[46 - n]) << n;
        EXPECT_EQ (a.upCoefficients[n], b.upCoefficients[n]) << n;
        EXPECT_EQ (a.downCoefficients[n], b.downCoefficients[n]) << n;

        // Taps an even distance from the centre vanish in a half-band filter, the centre excepted:
        // n = 21 is 2 away and must be about zero, n = 22 is 1 away and carries signal.
        const int distance = std::abs (n - 23);
        if (distance != 0 && distance % 2 == 0)
            EXPECT_LT (std::abs (a.downCoefficients[n]), 1.0e-9f) << n;
    }

    // A sum of 1 means a constant passes the down filter unchanged; the up filter has the same
    // shape at twice the gain.
    EXPECT_NEAR (downSum, 1.0, 1.0e-6);
    EXPECT_NEAR (upSum, 2.0, 2.0e-6);
    EXPECT_NEAR (a.downCoefficients[23], 0.5, 1.0e-5);
    EXPECT_NEAR (a.downCoefficients[22], 0.3161, 1.0e-4);
    EXPECT_NEAR (a.downCoefficients[0], -3.2e-5, 0.3e-5);
    EXPECT_FLOAT_EQ (a.upCoefficients[22], 2.0f * a.downCoefficients[22]);
}

TEST (Saturator, NeutralSettingsOnlyDelayTheSignal)
{
    const auto neutral = makeCoreCurveSettings (0.0f, 0.0f);

    // A constant settles at itself once the rings have filled.
    HalfBandOversampler constant;
    float y = 0.0f;
    for (int i = 0; i < 64; ++i)
        y = processOversampledSaturator (constant, 1.0f, neutral);
    EXPECT_NEAR (y, 1.0f, 1.0e-5f);

    // An impulse comes out symmetric about 22.5 samples later.
    HalfBandOversampler impulse;
    std::vector<float> response;
    for (int i = 0; i < 64; ++i)
        response.push_back (processOversampledSaturator (impulse, i == 0 ? 1.0f : 0.0f, neutral));

    // Pairs the samples around 22.5: k = 0 compares 22 with 23, k = 22 compares 0 with 45.
    for (int k = 0; k < 23; ++k)
        EXPECT_NEAR (response[(size_t) (22 - k)], response[(size_t) (23 + k)], 1.0e-7f) << k;
    EXPECT_GT (response[22], 0.45f);
    // The filters have finite length, so the tail must be exactly zero, not merely small.
    for (size_t i = 47; i < response.size(); ++i)
        EXPECT_EQ (response[i], 0.0f) << i;

    // Clearing forgets the history.
    impulse.clear();
    EXPECT_EQ (processOversampledSaturator (impulse, 0.0f, neutral), 0.0f);
}

TEST (Saturator, CurvePointsMatchTheShaper)
{
    struct Case
    {
        float drive, core, x, expected;
    };

    // The last row clamps to drive 1, core 0 and so repeats the 0.88 above it. The -2.5 row shows
    // that neutral settings do not clip beyond full scale.
    const Case cases[] {
        { 0.0f, 0.0f, 0.37f, 0.37f }, // both mixes 0: unchanged
        { 0.0f, 0.0f, -2.5f, -2.5f },
        { 1.0f, 0.0f, 1.0f, 1.0f }, // full scale maps to itself
        { 1.0f, 0.0f, -1.0f, -1.0f },
        { 1.0f, 0.0f, 0.5f, 0.88f },  // 0.5 + (1 - 0.5) * 0.76: smaller inputs are raised
        { 0.0f, 1.0f, 1.0f, 0.864f }, // core stage clamped at +3: 1 + (0.8 - 1) * 0.68
        { 0.0f, 1.0f, -1.0f, -0.864f },
        { 2.0f, -1.0f, 0.5f, 0.88f }, // amounts clamp to 0..1
    };

    for (const auto& c : cases)
        EXPECT_NEAR (applyCoreCurve (makeCoreCurveSettings (c.drive, c.core), c.x), c.expected, 1.0e-6f)
            << "drive " << c.drive << ", core " << c.core << ", x " << c.x;
}

TEST (Saturator, HarmonicsFollowTheCurveAndRiseWithDriveAndCore)
{
    // Odd harmonics from both stages; the core's bend adds a little of the even ones.
    struct Case
    {
        float drive, core;
    };

    const std::vector<Case> sweeps[] {
        { { 0.0f, 0.0f }, { 0.25f, 0.0f }, { 0.5f, 0.0f }, { 1.0f, 0.0f } },
        { { 0.0f, 0.0f }, { 0.0f, 0.25f }, { 0.0f, 0.5f }, { 0.0f, 1.0f } },
        { { 0.3f, 0.3f }, { 0.6f, 0.6f }, { 1.0f, 1.0f } },
    };
    // The 7th harmonic of 1 kHz is still only 7 kHz, so every harmonic measured stays in band.
    constexpr double f = 1000.0;
    constexpr float amplitude = 0.5f;

    for (const auto& sweep : sweeps)
    {
        // Starts below zero so that the first case passes even with no distortion at all.
        double previousDistortion = -1.0;
        for (const auto& c : sweep)
        {
            SCOPED_TRACE ("drive " + juce::String (c.drive) + ", core " + juce::String (c.core));
            const auto out = saturateSine (f, amplitude, c.drive, c.core, true);
            const double fundamental = harmonic (out, f);

            double distortion = 0.0;
            for (int h = 2; h <= 7; ++h)
            {
                const double measured = harmonic (out, h * f) / fundamental;
                const double expected = referenceHarmonic (c.drive, c.core, amplitude, h);
                // The relative tolerance shrinks to nothing where the reference is near zero; the
                // fixed 2.0e-6 leaves room for numerical noise there.
                EXPECT_NEAR (measured, expected, expected * 0.05 + 2.0e-6) << "harmonic " << h;
                distortion += measured * measured;
            }

            // Distortion is a sum of squares, so a factor of 1.5 asks for about 22 % more harmonic
            // amplitude at each step.
            EXPECT_GT (distortion, previousDistortion * 1.5);
            previousDistortion = distortion;
        }
    }

    EXPECT_GT (referenceHarmonic (0.0, 1.0, amplitude, 2), 1.0e-4); // even harmonics with core only
    EXPECT_LT (referenceHarmonic (1.0, 0.0, amplitude, 2), 1.0e-9);
}

TEST (Saturator, OversamplingKeepsAliasesFarBelowANaiveShaper)
{
    // A 7 kHz tone: shaped at the base rate, its 5th, 7th and 9th harmonics fold back to 13, 1 and
    // 15 kHz. At twice the rate they lie above the doubled band's half and the decimator removes them.
    constexpr double f = 7000.0;

    for (const float amount : { 0.3f, 0.6f, 1.0f })
    {
        SCOPED_TRACE (amount);
        const auto naive = saturateSine (f, 0.5f, amount, amount, false);
        const auto oversampled = saturateSine (f, 0.5f, amount, amount, true);

        for (const int k : { 5, 7, 9 })
        {
            // The remainder gives the signed distance to the nearest multiple of the rate: 5 *
            // 7000 = 35000 becomes -13000, heard at 13 kHz.
            const double alias = std::abs (std::remainder (k * f, rate));
            const double naiveAlias = harmonic (naive, alias);
            // The naive alias must be measurable itself, or the 1 % bound (40 dB) below would
            // prove nothing.
            EXPECT_GT (naiveAlias, 5.0e-5) << "harmonic " << k;
            EXPECT_LT (harmonic (oversampled, alias), naiveAlias * 0.01) << "harmonic " << k;
        }

        // The 3rd harmonic, at 21 kHz, is in band and stays.
        EXPECT_NEAR (harmonic (oversampled, 3 * f) / harmonic (naive, 3 * f), 1.0, 0.1);
    }
}

} // namespace saturatorTests
