#include "engine/ZirkCoreSaturator.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#if defined(__SSE2__) || defined(_M_X64) || defined(_M_AMD64)
#include <xmmintrin.h>
#define QUELMA_SATURATOR_USES_SSE 1
#else
#define QUELMA_SATURATOR_USES_SSE 0
#endif

namespace
{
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

    for (int k = 0; k < numOddTaps; ++k)
    {
        upOddTaps[k] = upCoefficients[2 * k];
        downOddTaps[k] = downCoefficients[2 * k];
    }

    upOddTaps[numOddTaps] = 0.0f;
    downOddTaps[numOddTaps] = 0.0f;

    clear();
}

void HalfBandOversampler::clear() noexcept
{
    std::memset (inputHistory, 0, sizeof (inputHistory));
    std::memset (evenPhaseHistory, 0, sizeof (evenPhaseHistory));
    std::memset (oddPhaseHistory, 0, sizeof (oddPhaseHistory));
    historyPosition = 0;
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

void makeCoreCurveSettings (CoreCurveSettings& s, float drive, float core) noexcept
{
    const float d = std::clamp (drive, 0.0f, 1.0f);

    s.preGain = 1.0f + 5.6f * d;
    s.normaliser = std::max (rationalTanh (std::clamp (s.preGain, -3.0f, 3.0f)), 0.001f);
    s.inverseNormaliser = 1.0f / s.normaliser;
    s.driveMix = 0.76f * d;
    setCoreCurveCore (s, core);
}

void setCoreCurveCore (CoreCurveSettings& s, float core) noexcept
{
    const float c = std::clamp (core, 0.0f, 1.0f);

    s.asymmetry = c;
    s.coreGain = 1.0f + 2.25f * c;
    s.coreOutput = std::max (1.0f - 0.2f * c, 0.35f);
    s.coreMix = 0.68f * c;
}

CoreCurveSettings makeCoreCurveSettings (float drive, float core) noexcept
{
    CoreCurveSettings s;
    makeCoreCurveSettings (s, drive, core);
    return s;
}

namespace
{
inline float limit3 (float x) noexcept
{
    return std::min (std::max (x, -3.0f), 3.0f);
}

// The shaper on several samples at once, written without branches so that it runs in parallel.
template <size_t count> inline void applyCoreCurve (const CoreCurveSettings& s, float (&x)[count]) noexcept
{
    for (size_t i = 0; i < count; ++i)
    {
        const float in = x[i];
        const float y = in + (rationalTanh (limit3 (in * s.preGain)) * s.inverseNormaliser - in) * s.driveMix;

        // Positive half-waves bend up more than negative ones bend down: even harmonics.
        const float k = y >= 0.0f ? 1.0f : -0.48f;
        const float b = limit3 ((y + s.asymmetry * 0.075f * y * y * k) * s.coreGain);
        x[i] = y + (rationalTanh (b) * s.coreOutput - y) * s.coreMix;
    }
}
#if QUELMA_SATURATOR_USES_SSE
// The same steps on four samples in one register.
inline __m128 applyCoreCurve (const CoreCurveSettings& s, __m128 in) noexcept
{
    const auto limit = [] (__m128 v) { return _mm_min_ps (_mm_max_ps (v, _mm_set1_ps (-3.0f)), _mm_set1_ps (3.0f)); };
    const auto tanhApproximation = [] (__m128 v)
    {
        const __m128 squared = _mm_mul_ps (v, v);
        return _mm_div_ps (_mm_mul_ps (v, _mm_add_ps (_mm_set1_ps (27.0f), squared)),
                           _mm_add_ps (_mm_set1_ps (27.0f), _mm_mul_ps (_mm_set1_ps (9.0f), squared)));
    };

    const __m128 driven = _mm_mul_ps (tanhApproximation (limit (_mm_mul_ps (in, _mm_set1_ps (s.preGain)))),
                                      _mm_set1_ps (s.inverseNormaliser));
    const __m128 y = _mm_add_ps (in, _mm_mul_ps (_mm_sub_ps (driven, in), _mm_set1_ps (s.driveMix)));

    const __m128 positive = _mm_cmpge_ps (y, _mm_setzero_ps());
    const __m128 k =
        _mm_or_ps (_mm_and_ps (positive, _mm_set1_ps (1.0f)), _mm_andnot_ps (positive, _mm_set1_ps (-0.48f)));
    const __m128 bend = _mm_mul_ps (_mm_mul_ps (_mm_mul_ps (_mm_set1_ps (s.asymmetry * 0.075f), y), y), k);
    const __m128 b = limit (_mm_mul_ps (_mm_add_ps (y, bend), _mm_set1_ps (s.coreGain)));
    const __m128 shaped = _mm_mul_ps (tanhApproximation (b), _mm_set1_ps (s.coreOutput));
    return _mm_add_ps (y, _mm_mul_ps (_mm_sub_ps (shaped, y), _mm_set1_ps (s.coreMix)));
}
#endif
} // namespace

float applyCoreCurve (const CoreCurveSettings& s, float x) noexcept
{
    float value[1]{ x };
    applyCoreCurve (s, value);
    return value[0];
}

namespace
{
inline void push (float* history, int position, float value) noexcept
{
    history[position] = value;
    history[position + HalfBandOversampler::historyLength] = value;
}

// The newest value times the first tap, plus the older values (from history + 1) times the
// others. The newest value was only just stored, so it is not read back from memory.
inline float dot (const float* taps, float newest, const float* history) noexcept
{
    // Four running sums, so that the products can be added in parallel.
    float sums[4]{ taps[0] * newest, 0.0f, 0.0f, 0.0f };
    for (int k = 1; k <= HalfBandOversampler::numOddTaps; k += 4)
        for (int lane = 0; lane < 4; ++lane)
            sums[lane] += taps[k + lane] * history[k + lane];

    return (sums[0] + sums[1]) + (sums[2] + sums[3]);
}

inline int advance (HalfBandOversampler& o) noexcept
{
    o.historyPosition = o.historyPosition == 0 ? HalfBandOversampler::historyLength - 1 : o.historyPosition - 1;
    return o.historyPosition;
}

// Zero-stuffing the input to twice the rate and low-passing it gives two phases: the even one
// through the taps at odd distances from the centre, the odd one through the centre tap alone.
inline void interpolate (HalfBandOversampler& o, int position, float x, float& even, float& odd) noexcept
{
    push (o.inputHistory, position, x);
    const float* input = o.inputHistory + position;
    even = dot (o.upOddTaps, x, input);
    odd = o.upCoefficients[23] * input[HalfBandOversampler::centreDelay];
}

// The decimator keeps every second double-rate sample: the odd phase meets the taps at odd
// distances, the even phase only the centre tap.
inline float decimate (HalfBandOversampler& o, int position, float even, float odd) noexcept
{
    push (o.evenPhaseHistory, position, even);
    push (o.oddPhaseHistory, position, odd);
    return dot (o.downOddTaps, odd, o.oddPhaseHistory + position) +
           o.downCoefficients[23] * o.evenPhaseHistory[position + HalfBandOversampler::centreDelay];
}
} // namespace

float processOversampledSaturator (HalfBandOversampler& o, float x, const CoreCurveSettings& s) noexcept
{
    const int position = advance (o);
    float phases[2];
    interpolate (o, position, x, phases[0], phases[1]);
    applyCoreCurve (s, phases);
    return decimate (o, position, phases[0], phases[1]);
}

void processOversampledSaturator (HalfBandOversampler& leftOversampler, HalfBandOversampler& rightOversampler,
                                  float& left, float& right, const CoreCurveSettings& s) noexcept
{
    const int leftPosition = advance (leftOversampler);
    const int rightPosition = advance (rightOversampler);
    float phases[4];
    interpolate (leftOversampler, leftPosition, left, phases[0], phases[1]);
    interpolate (rightOversampler, rightPosition, right, phases[2], phases[3]);
#if QUELMA_SATURATOR_USES_SSE
    // Built in registers: four separate stores read back as one vector would stall.
    const __m128 shaped = applyCoreCurve (s, _mm_setr_ps (phases[0], phases[1], phases[2], phases[3]));
    phases[0] = _mm_cvtss_f32 (shaped);
    phases[1] = _mm_cvtss_f32 (_mm_shuffle_ps (shaped, shaped, _MM_SHUFFLE (1, 1, 1, 1)));
    phases[2] = _mm_cvtss_f32 (_mm_shuffle_ps (shaped, shaped, _MM_SHUFFLE (2, 2, 2, 2)));
    phases[3] = _mm_cvtss_f32 (_mm_shuffle_ps (shaped, shaped, _MM_SHUFFLE (3, 3, 3, 3)));
#else
    applyCoreCurve (s, phases);
#endif
    left = decimate (leftOversampler, leftPosition, phases[0], phases[1]);
    right = decimate (rightOversampler, rightPosition, phases[2], phases[3]);
}
