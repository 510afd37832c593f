#pragma once

// The drive and ZIRK core waveshaper, run at twice the sample rate through a 47-tap half-band
// filter so that its harmonics do not fold back into the audible band.

struct HalfBandOversampler
{
    HalfBandOversampler();

    void clear() noexcept;

    float upCoefficients[47];
    float downCoefficients[47];
    float inputRing[64];
    float outputRing[64];
    int inputIndex = 0;
    int outputIndex = 0;
};

struct CoreCurveSettings
{
    float preGain = 1.0f;
    float normaliser = 1.0f;
    float driveMix = 0.0f;
    float asymmetry = 0.0f;
    float coreGain = 1.0f;
    float coreOutput = 1.0f;
    float coreMix = 0.0f;
};

// Fills the interpolation taps (twice the normalised half-band taps) and the decimation taps.
void designHalfBandFir (float (&upCoefficients)[47], float (&downCoefficients)[47]);

// Settings for a drive amount and a core amount, both clamped to 0..1.
CoreCurveSettings makeCoreCurveSettings (float drive, float core) noexcept;

float applyCoreCurve (const CoreCurveSettings& settings, float x) noexcept;

float processOversampledSaturator (HalfBandOversampler& oversampler, float x, const CoreCurveSettings& settings) noexcept;
