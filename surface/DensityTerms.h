// The arithmetic of the density field's terms, shared by the one-thread stage and the big
// tanks' parts: a particle's window along an axis, and the terms 1/d - 1 added to the nodes
// one at a time or several at once. Several nodes at once, each lane one node: IEEE square
// root and division give the same bits packed as one at a time, and a lane outside the unit
// distance keeps its sum. Rows go along x in whole vectors; the nodes a row leaves over are
// gathered into a list and done in whole vectors too, since a lone square root and division
// take the divider as long as a full vector.
#pragma once

#include "view/SimdLevel.h"

#include <cmath>

namespace density {

constexpr int WINDOW_NODES = 9;
constexpr double WINDOW_HALF = 4.0;

// The window [lo, hi) along one axis from start = trunc(u), end = start + 9, both clamped
// to [0, limit]. It is empty exactly when u <= -9 or u >= limit; testing that first keeps
// non-finite and out-of-range values away from the conversion to int.
inline bool AxisWindow(double u, int limit, int& lo, int& hi)
{
    if (!(u > -double(WINDOW_NODES) && u < double(limit)))
        return false;
    const int start = static_cast<int>(u);
    lo = start < 0 ? 0 : start;
    hi = start + WINDOW_NODES > limit ? limit : start + WINDOW_NODES;
    return true;
}

// The term of one node: d = sqrt((dx^2 + dy^2) + dz^2); inside the unit distance it adds
// 1/d - 1 to the stored sum.
inline void AddTerm(float& density, double dx2, double dy2, double dz2)
{
    const double d = std::sqrt((dx2 + dy2) + dz2);
    if (d < 1.0)
        density = static_cast<float>((1.0 / d - 1.0) + double(density));
}

#if defined(__SSE2__)
constexpr int MAX_LEFTOVERS = 256;

// Nodes left over by the rows, each with its dx^2 + dy^2 and its dz^2.
struct Leftovers {
    int count;
    float* node[MAX_LEFTOVERS];
    alignas(32) double dxy[MAX_LEFTOVERS];
    alignas(32) double dz2[MAX_LEFTOVERS];
};

// A lane that pads the list: at distance 2 it adds nothing, to a node of its own.
constexpr double PAD_DXY = 4.0;

inline __m128d Terms2(__m128d s, __m128d old)
{
    const __m128d one = _mm_set1_pd(1.0);
    const __m128d d = _mm_sqrt_pd(s);
    const __m128d sum = _mm_add_pd(_mm_sub_pd(_mm_div_pd(one, d), one), old);
    const __m128d inside = _mm_cmplt_pd(d, one);
    return _mm_or_pd(_mm_and_pd(inside, sum), _mm_andnot_pd(inside, old));
}

// The first `whole` nodes of a row (a multiple of 2), two at a time.
inline void AddRowSse2(float* row, const double* dx2, int whole, double dy2, double dz2)
{
    const __m128d vy = _mm_set1_pd(dy2);
    const __m128d vz = _mm_set1_pd(dz2);
    for (int x = 0; x < whole; x += 2) {
        const __m128d s = _mm_add_pd(_mm_add_pd(_mm_loadu_pd(dx2 + x), vy), vz);
        const __m128d old = _mm_cvtps_pd(_mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + x))));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(row + x), _mm_castps_si128(_mm_cvtpd_ps(Terms2(s, old))));
    }
}

// A list of a multiple of 2 nodes.
inline void AddListSse2(Leftovers& l)
{
    for (int k = 0; k < l.count; k += 2) {
        const __m128d s = _mm_add_pd(_mm_load_pd(l.dxy + k), _mm_load_pd(l.dz2 + k));
        const __m128d old = _mm_cvtps_pd(_mm_setr_ps(*l.node[k], *l.node[k + 1], 0.0f, 0.0f));
        alignas(16) float out[4];
        _mm_store_ps(out, _mm_cvtpd_ps(Terms2(s, old)));
        *l.node[k] = out[0];
        *l.node[k + 1] = out[1];
    }
}
#endif

#ifdef AQUABOX_X86
__attribute__((target("avx2"))) inline __m128 Terms4(__m256d s, __m128 oldFloats)
{
    const __m256d one = _mm256_set1_pd(1.0);
    const __m256d d = _mm256_sqrt_pd(s);
    const __m256d old = _mm256_cvtps_pd(oldFloats);
    const __m256d sum = _mm256_add_pd(_mm256_sub_pd(_mm256_div_pd(one, d), one), old);
    return _mm256_cvtpd_ps(_mm256_blendv_pd(old, sum, _mm256_cmp_pd(d, one, _CMP_LT_OQ)));
}

// The first `whole` nodes of a row (a multiple of 4), four at a time.
__attribute__((target("avx2"))) inline void AddRowAvx2(float* row, const double* dx2, int whole, double dy2,
                                                       double dz2)
{
    const __m256d vy = _mm256_set1_pd(dy2);
    const __m256d vz = _mm256_set1_pd(dz2);
    for (int x = 0; x < whole; x += 4) {
        const __m256d s = _mm256_add_pd(_mm256_add_pd(_mm256_loadu_pd(dx2 + x), vy), vz);
        _mm_storeu_ps(row + x, Terms4(s, _mm_loadu_ps(row + x)));
    }
}

// A list of a multiple of 4 nodes.
__attribute__((target("avx2"))) inline void AddListAvx2(Leftovers& l)
{
    for (int k = 0; k < l.count; k += 4) {
        const __m256d s = _mm256_add_pd(_mm256_load_pd(l.dxy + k), _mm256_load_pd(l.dz2 + k));
        const __m128 old = _mm_setr_ps(*l.node[k], *l.node[k + 1], *l.node[k + 2], *l.node[k + 3]);
        alignas(16) float out[4];
        _mm_store_ps(out, Terms4(s, old));
        for (int j = 0; j < 4; ++j)
            *l.node[k + j] = out[j];
    }
}
#endif

} // namespace density
