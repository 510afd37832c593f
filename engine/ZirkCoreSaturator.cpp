#include "engine/ZirkCoreSaturator.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
constexpr int ringMask = 63;

// Rational tanh approximation; exact ±1 at ±3, so callers clamp to that range.
inline float rationalTanh (float x) noexcept
{
    const float x2 = x * x;
    return x * (27.0f + x2) / (27.0f + 9.0f * x2);
}

// Modified Bessel function of the first kind, order 0, by its power series.
double besselI0 (double z) noexcept
{
    const double half = z * 0.5;
    double term = 1.0;
    double sum = 1.0;

    for (int k = 1; k < 40; ++k)
    {
        const double factor = half / (double) k;
        term *= factor * factor;
        sum += term;
    }

    return sum;
}
} // namespace

HalfBandOversampler::HalfBandOversampler()
{
    std::memset (upCoefficients, 0, sizeof (upCoefficients));
    std::memset (downCoefficients, 0, sizeof (downCoefficients));
    designHalfBandFir (upCoefficients, downCoefficients);
    clear();
}

void HalfBandOversampler::clear() noexcept
{
    std::memset (inputRing, 0, sizeof (inputRing));
    std::memset (outputRing, 0, sizeof (outputRing));
    inputIndex = 0;
    outputIndex = 0;
}

void designHalfBandFir (float (&up)[47], float (&down)[47])
{
    constexpr double pi = 3.14159265358979323846;
    constexpr double beta = 8.0;
    const double windowNorm = besselI0 (beta);

    double taps[47];
    double sum = 0.0;

    for (int n = 0; n < 47; ++n)
    {
        const int m = n - 23;
        const double ideal = m == 0 ? 0.5 : std::sin ((double) m * pi / 2.0) / ((double) m * pi);
        const double ratio = (double) m / 23.0;
        const double window = besselI0 (beta * std::sqrt (std::max (1.0 - ratio * ratio, 0.0))) / windowNorm;
        taps[n] = ideal * window;
        sum += taps[n];
    }

    for (int n = 0; n < 47; ++n)
    {
        down[n] = (float) (taps[n] / sum);
        up[n] = (float) (2.0 * taps[n] / sum);
    }
}

CoreCurveSettings makeCoreCurveSettings (float drive, float core) noexcept
{
    const float d = std::clamp (drive, 0.0f, 1.0f);
    const float c = std::clamp (core, 0.0f, 1.0f);

    CoreCurveSettings s;
    s.preGain = 1.0f + 5.6f * d;
    s.normaliser = std::max (rationalTanh (std::clamp (s.preGain, -3.0f, 3.0f)), 0.001f);
    s.driveMix = 0.76f * d;
    s.asymmetry = c;
    s.coreGain = 1.0f + 2.25f * c;
    s.coreOutput = std::max (1.0f - 0.2f * c, 0.35f);
    s.coreMix = 0.68f * c;
    return s;
}

float applyCoreCurve (const CoreCurveSettings& s, float x) noexcept
{
    const float a = std::clamp (x * s.preGain, -3.0f, 3.0f);
    const float y = x + (rationalTanh (a) / s.normaliser - x) * s.driveMix;

    // Positive half-waves bend up more than negative ones bend down: even harmonics.
    const float k = y >= 0.0f ? 1.0f : -0.48f;
    const float b = std::clamp ((y + s.asymmetry * 0.075f * y * y * k) * s.coreGain, -3.0f, 3.0f);
    return y + (rationalTanh (b) * s.coreOutput - y) * s.coreMix;
}

float processOversampledSaturator (HalfBandOversampler& o, float x, const CoreCurveSettings& s) noexcept
{
    o.inputIndex = (o.inputIndex + 1) & ringMask;
    o.inputRing[o.inputIndex] = x;

    // The two polyphase branches of zero-stuffing to twice the rate and low-passing.
    float even = 0.0f;
    for (int k = 0; k < 24; ++k)
        even += o.inputRing[(o.inputIndex - k) & ringMask] * o.upCoefficients[2 * k];

    float odd = 0.0f;
    for (int k = 0; k < 23; ++k)
        odd += o.inputRing[(o.inputIndex - k) & ringMask] * o.upCoefficients[2 * k + 1];

    even = applyCoreCurve (s, even);
    odd = applyCoreCurve (s, odd);

    o.outputIndex = (o.outputIndex + 2) & ringMask;
    o.outputRing[(o.outputIndex - 1) & ringMask] = even;
    o.outputRing[o.outputIndex] = odd;

    float y = 0.0f;
    for (int i = 0; i < 47; ++i)
        y += o.outputRing[(o.outputIndex - i) & ringMask] * o.downCoefficients[i];

    return y;
}
