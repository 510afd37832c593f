#pragma once

// Maths on four floats at once in SSE registers, shared by the voice and the voice lanes.

#if defined(__SSE2__) || defined(_M_X64) || defined(_M_AMD64)
#include <emmintrin.h>
#define QUELMA_USES_SSE 1
#else
#define QUELMA_USES_SSE 0
#endif

#if QUELMA_USES_SSE
namespace lanes
{
// Short names for the arithmetic that the lane code is mostly made of.
inline __m128 load (const float* p) noexcept
{
    return _mm_load_ps (p);
}
inline __m128 set (float v) noexcept
{
    return _mm_set1_ps (v);
}
inline __m128 add (__m128 a, __m128 b) noexcept
{
    return _mm_add_ps (a, b);
}
inline __m128 sub (__m128 a, __m128 b) noexcept
{
    return _mm_sub_ps (a, b);
}
inline __m128 mul (__m128 a, __m128 b) noexcept
{
    return _mm_mul_ps (a, b);
}

// The band-limited step correction on four phases at once, for the few samples next to a step.
inline __m128 polyBlep4 (__m128 t, __m128 dt) noexcept
{
    const __m128 one = _mm_set1_ps (1.0f), two = _mm_set1_ps (2.0f);
    const __m128 afterStep = _mm_cmplt_ps (t, dt);
    const __m128 beforeStep = _mm_andnot_ps (afterStep, _mm_cmpgt_ps (t, _mm_sub_ps (one, dt)));

    if (_mm_movemask_ps (_mm_or_ps (afterStep, beforeStep)) == 0)
        return _mm_setzero_ps();

    const __m128 x1 = _mm_div_ps (t, dt);
    const __m128 after = _mm_sub_ps (_mm_sub_ps (_mm_mul_ps (two, x1), _mm_mul_ps (x1, x1)), one);
    const __m128 x2 = _mm_div_ps (_mm_sub_ps (t, one), dt);
    const __m128 before = _mm_add_ps (_mm_add_ps (_mm_mul_ps (x2, x2), _mm_mul_ps (two, x2)), one);
    return _mm_or_ps (_mm_and_ps (afterStep, after), _mm_and_ps (beforeStep, before));
}

inline __m128 select (__m128 mask, __m128 ifTrue, __m128 ifFalse) noexcept
{
    return _mm_or_ps (_mm_and_ps (mask, ifTrue), _mm_andnot_ps (mask, ifFalse));
}

// The band-limited saw and square of phases p (0..1) that move dt per sample.
inline __m128 saw (__m128 p, __m128 dt) noexcept
{
    return _mm_sub_ps (_mm_sub_ps (_mm_mul_ps (_mm_set1_ps (2.0f), p), _mm_set1_ps (1.0f)), polyBlep4 (p, dt));
}

inline __m128 square (__m128 p, __m128 dt) noexcept
{
    const __m128 one = _mm_set1_ps (1.0f);
    __m128 halfCycleLater = _mm_add_ps (p, _mm_set1_ps (0.5f));
    halfCycleLater = _mm_sub_ps (halfCycleLater, _mm_and_ps (_mm_cmpge_ps (halfCycleLater, one), one));
    const __m128 naive = select (_mm_cmplt_ps (p, _mm_set1_ps (0.5f)), one, _mm_set1_ps (-1.0f));
    return _mm_mul_ps (_mm_sub_ps (_mm_add_ps (naive, polyBlep4 (p, dt)), polyBlep4 (halfCycleLater, dt)),
                       _mm_set1_ps (0.82f));
}

// 2 to the power x, relative error about 2e-7: a polynomial on the fraction in -0.5..0.5 and
// the integer part put straight into the exponent. x is held within -126..126.
inline __m128 exp2 (__m128 x) noexcept
{
    x = _mm_min_ps (_mm_max_ps (x, _mm_set1_ps (-126.0f)), _mm_set1_ps (126.0f));
    const __m128i whole = _mm_cvtps_epi32 (x);
    const __m128 f = _mm_sub_ps (x, _mm_cvtepi32_ps (whole));

    __m128 p = _mm_set1_ps (1.535336188319500e-4f);
    p = _mm_add_ps (_mm_mul_ps (p, f), _mm_set1_ps (1.339887440266574e-3f));
    p = _mm_add_ps (_mm_mul_ps (p, f), _mm_set1_ps (9.618437357674640e-3f));
    p = _mm_add_ps (_mm_mul_ps (p, f), _mm_set1_ps (5.550332471162809e-2f));
    p = _mm_add_ps (_mm_mul_ps (p, f), _mm_set1_ps (2.402264791363012e-1f));
    p = _mm_add_ps (_mm_mul_ps (p, f), _mm_set1_ps (6.931472028550421e-1f));
    p = _mm_add_ps (_mm_mul_ps (p, f), _mm_set1_ps (1.0f));

    const __m128 scale = _mm_castsi128_ps (_mm_slli_epi32 (_mm_add_epi32 (whole, _mm_set1_epi32 (127)), 23));
    return _mm_mul_ps (p, scale);
}

// tan x for 0 <= x <= 1.45 (a filter's prewarped cutoff below 0.46 of the rate), from the Taylor
// series of sine and cosine, which are exact there to about 1e-8.
inline __m128 tan (__m128 x) noexcept
{
    const __m128 x2 = _mm_mul_ps (x, x);
    const auto term = [] (float c) { return _mm_set1_ps (c); };

    __m128 s = term (-1.0f / 39916800.0f);
    s = _mm_add_ps (_mm_mul_ps (s, x2), term (1.0f / 362880.0f));
    s = _mm_add_ps (_mm_mul_ps (s, x2), term (-1.0f / 5040.0f));
    s = _mm_add_ps (_mm_mul_ps (s, x2), term (1.0f / 120.0f));
    s = _mm_add_ps (_mm_mul_ps (s, x2), term (-1.0f / 6.0f));
    s = _mm_add_ps (_mm_mul_ps (s, x2), term (1.0f));
    s = _mm_mul_ps (s, x);

    __m128 c = term (1.0f / 479001600.0f);
    c = _mm_add_ps (_mm_mul_ps (c, x2), term (-1.0f / 3628800.0f));
    c = _mm_add_ps (_mm_mul_ps (c, x2), term (1.0f / 40320.0f));
    c = _mm_add_ps (_mm_mul_ps (c, x2), term (-1.0f / 720.0f));
    c = _mm_add_ps (_mm_mul_ps (c, x2), term (1.0f / 24.0f));
    c = _mm_add_ps (_mm_mul_ps (c, x2), term (-0.5f));
    c = _mm_add_ps (_mm_mul_ps (c, x2), term (1.0f));

    return _mm_div_ps (s, c);
}
} // namespace lanes
#endif
