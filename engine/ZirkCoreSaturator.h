#pragma once

// The drive and ZIRK core waveshaper, run at twice the sample rate through a 47-tap half-band
// filter so that its harmonics do not fold back into the audible band.

struct HalfBandOversampler
{
    HalfBandOversampler();

    void clear() noexcept;

    // The taps of the interpolator (twice the normalised half-band taps) and of the decimator.
    float upCoefficients[47];
    float downCoefficients[47];

    // A half-band filter's taps at an even distance from its centre are zero, so each rate change
    // needs only its 24 taps at odd distances and the centre tap: these are those taps in order.
    // They are padded with zeros to a whole number of four-tap groups after the first tap.
    static constexpr int numOddTaps = 24;
    float upOddTaps[numOddTaps + 1];
    float downOddTaps[numOddTaps + 1];

    // Newest first from historyPosition, each value stored twice (at i and i + historyLength) so
    // that the taps read one unbroken run: the base-rate input, and the shaped samples of the
    // two double-rate phases. The run of older values never overlaps the newest one's two copies.
    static constexpr int historyLength = 28;
    static constexpr int centreDelay = 11; // the centre tap, 23 double-rate samples back
    float inputHistory[2 * historyLength];
    float evenPhaseHistory[2 * historyLength];
    float oddPhaseHistory[2 * historyLength];
    int historyPosition = 0;
};

struct CoreCurveSettings
{
    float preGain = 1.0f;
    float normaliser = 1.0f;
    float inverseNormaliser = 1.0f;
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
void makeCoreCurveSettings (CoreCurveSettings& settings, float drive, float core) noexcept;

// Changes only the core part of the settings (the modulation matrix moves it every sample).
void setCoreCurveCore (CoreCurveSettings& settings, float core) noexcept;

float applyCoreCurve (const CoreCurveSettings& settings, float x) noexcept;

float processOversampledSaturator (HalfBandOversampler& oversampler, float x,
                                   const CoreCurveSettings& settings) noexcept;

// Both channels of a voice at once; left and right are replaced by their saturated samples.
void processOversampledSaturator (HalfBandOversampler& leftOversampler, HalfBandOversampler& rightOversampler,
                                  float& left, float& right, const CoreCurveSettings& settings) noexcept;
