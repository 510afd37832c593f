#include "engine/ZirkCoreSaturator.h"

#include <cstring>

HalfBandOversampler::HalfBandOversampler()
{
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
    for (int n = 0; n < 47; ++n)
    {
        up[n] = 0.0f;
        down[n] = 0.0f;
    }
}

CoreCurveSettings makeCoreCurveSettings (float, float) noexcept { return {}; }

float applyCoreCurve (const CoreCurveSettings&, float x) noexcept { return x; }

float processOversampledSaturator (HalfBandOversampler&, float x, const CoreCurveSettings&) noexcept { return x; }
