// Edge crossings: where the iso level crosses each grid edge, by linear interpolation
// between the edge's two nodes.
#include "surface/CellEdges.h"
#include "view/FluidView.h"
#include "view/SimdLevel.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define AQUABOX_X86 1
#endif

bool CFluidView::EdgeCrossing(const Float3& p1, float d1, const Float3& p2, float d2, float iso, Float3& out)
{
    // The first node must lie strictly on one side; the second may lie on the level itself.
    const Float3* high;
    const Float3* low;
    float dHigh, dLow;
    if (d1 > iso && d2 <= iso) {
        high = &p1;
        dHigh = d1;
        low = &p2;
        dLow = d2;
    } else if (d1 < iso && d2 >= iso) {
        high = &p2;
        dHigh = d2;
        low = &p1;
        dLow = d1;
    } else {
        return false;
    }
    const double t = (double(iso) - double(dLow)) / (double(dHigh) - double(dLow));
    const Float3 h = *high;
    const Float3 l = *low;
    out.x = static_cast<float>(t * double(h.x) + (1.0 - t) * double(l.x));
    out.y = static_cast<float>(t * double(h.y) + (1.0 - t) * double(l.y));
    out.z = static_cast<float>(t * double(h.z) + (1.0 - t) * double(l.z));
    return true;
}

namespace {

// The crossing test of EdgeCrossing for a run of edges along x: edge x goes from node
// first[x] to node second[x]. Sets flags[x] to 1 or 0 for x < count and returns the same as
// bits; only comparisons, so every level gives the same answer, NaN included.
std::uint64_t CrossedScalar(const float* first, const float* second, float iso, int count, std::uint8_t* flags)
{
    std::uint64_t mask = 0;
    for (int x = 0; x < count; ++x) {
        const float a = first[x];
        const float b = second[x];
        const bool crossed = (a > iso && b <= iso) || (a < iso && b >= iso);
        flags[x] = crossed;
        mask |= std::uint64_t(crossed) << x;
    }
    return mask;
}

#ifdef AQUABOX_X86

// Runs of sixteen edges start at 0, 16 and count - 16: the last overlaps rather than
// reading past the row.
std::uint64_t CrossedSSE2(const float* first, const float* second, float iso, int count, std::uint8_t* flags)
{
    const int starts[] = {0, 16, count - 16};
    const __m128 level = _mm_set1_ps(iso);
    const __m128i one = _mm_set1_epi8(1);
    std::uint64_t mask = 0;
    for (const int x0 : starts) {
        __m128i crossed[4];
        for (int k = 0; k < 4; ++k) {
            const __m128 a = _mm_loadu_ps(first + x0 + 4 * k);
            const __m128 b = _mm_loadu_ps(second + x0 + 4 * k);
            const __m128 down = _mm_and_ps(_mm_cmpgt_ps(a, level), _mm_cmple_ps(b, level));
            const __m128 up = _mm_and_ps(_mm_cmplt_ps(a, level), _mm_cmpge_ps(b, level));
            crossed[k] = _mm_castps_si128(_mm_or_ps(down, up));
        }
        const __m128i bytes =
            _mm_packs_epi16(_mm_packs_epi32(crossed[0], crossed[1]), _mm_packs_epi32(crossed[2], crossed[3]));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(flags + x0), _mm_and_si128(bytes, one));
        mask |= std::uint64_t(unsigned(_mm_movemask_epi8(bytes))) << x0;
    }
    return mask;
}

// Runs of thirty-two edges start at 0 and count - 32.
__attribute__((target("avx2"))) std::uint64_t CrossedAVX2(const float* first, const float* second, float iso,
                                                          int count, std::uint8_t* flags)
{
    const int starts[] = {0, count - 32};
    const __m256 level = _mm256_set1_ps(iso);
    const __m256i one = _mm256_set1_epi8(1);
    // The packs work within 128-bit lanes; this puts the groups of four back in order.
    const __m256i order = _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7);
    std::uint64_t mask = 0;
    for (const int x0 : starts) {
        __m256i crossed[4];
        for (int k = 0; k < 4; ++k) {
            const __m256 a = _mm256_loadu_ps(first + x0 + 8 * k);
            const __m256 b = _mm256_loadu_ps(second + x0 + 8 * k);
            const __m256 down = _mm256_and_ps(_mm256_cmp_ps(a, level, _CMP_GT_OQ), _mm256_cmp_ps(b, level, _CMP_LE_OQ));
            const __m256 up = _mm256_and_ps(_mm256_cmp_ps(a, level, _CMP_LT_OQ), _mm256_cmp_ps(b, level, _CMP_GE_OQ));
            crossed[k] = _mm256_castps_si256(_mm256_or_ps(down, up));
        }
        const __m256i packed = _mm256_packs_epi16(_mm256_packs_epi32(crossed[0], crossed[1]),
                                                  _mm256_packs_epi32(crossed[2], crossed[3]));
        const __m256i bytes = _mm256_permutevar8x32_epi32(packed, order);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(flags + x0), _mm256_and_si256(bytes, one));
        mask |= std::uint64_t(unsigned(_mm256_movemask_epi8(bytes))) << x0;
    }
    return mask;
}

#endif

using CrossedRun = std::uint64_t (*)(const float*, const float*, float, int, std::uint8_t*);

CrossedRun CrossedRunOf(SimdLevel level)
{
#ifdef AQUABOX_X86
    switch (level) {
    case SimdLevel::AVX2:
        return CrossedAVX2;
    case SimdLevel::SSE2:
        return CrossedSSE2;
    case SimdLevel::Scalar:
        break;
    }
#else
    (void)level;
#endif
    return CrossedScalar;
}

} // namespace

// Row by row along x for all three axes: the test runs over a whole row at once, and only
// the few crossed edges are interpolated. Each edge is independent of the others, so the
// order of the rows does not matter.
void CFluidView::FindCrossings()
{
    const float iso = m_isoLevel;
    const CrossedRun crossed = CrossedRunOf(ActiveSimdLevel());

    struct Axis {
        std::uint8_t* flags;
        Float3* points;
        int step;
    };
    const Axis axes[3] = {{m_hasCrossX, m_crossX, NODE_STEP_X},
                          {m_hasCrossY, m_crossY, NODE_STEP_Y},
                          {m_hasCrossZ, m_crossZ, NODE_STEP_Z}};

    for (int z = 0; z < GRID_NZ; ++z) {
        for (int y = 0; y < GRID_NY; ++y) {
            const int row = NodeIndex(0, y, z);
            for (const Axis& axis : axes) {
                // The last node of each line along the axis has no edge in its direction.
                int count = GRID_NX;
                if (axis.step == NODE_STEP_X)
                    count = GRID_NX - 1;
                else if ((axis.step == NODE_STEP_Y && y == GRID_NY - 1) || (axis.step == NODE_STEP_Z && z == GRID_NZ - 1))
                    continue;
                const std::uint64_t mask =
                    crossed(m_density + row, m_density + row + axis.step, iso, count, axis.flags + row);
                ForEachBit(mask, [&](int x) {
                    const int n = row + x;
                    const int m = n + axis.step;
                    EdgeCrossing(m_nodePos[n], m_density[n], m_nodePos[m], m_density[m], iso, axis.points[n]);
                });
            }
        }
    }
}
