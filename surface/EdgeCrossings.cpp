// Edge crossings: where the iso level crosses each grid edge, by linear interpolation
// between the edge's two nodes.
#include "surface/CellEdges.h"
#include "surface/SameBytes.h"
#include "view/FluidView.h"
#include "view/SimdLevel.h"

#include <cstring>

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

// How the densities of one row of nodes along x lie against the level, bit x per node. A NaN
// density is in none of the four sets.
struct RowSides {
    std::uint64_t above;   // d > iso
    std::uint64_t below;   // d < iso
    std::uint64_t atMost;  // d <= iso
    std::uint64_t atLeast; // d >= iso
};

// The test of EdgeCrossing, for the edges from the nodes of one row to those of another
// (or the same row shifted): the first node strictly on one side, the second on the other
// side or on the level.
std::uint64_t Crossed(const RowSides& first, std::uint64_t secondAtMost, std::uint64_t secondAtLeast)
{
    return (first.above & secondAtMost) | (first.below & secondAtLeast);
}

constexpr int ROWS = GRID_NY * GRID_NZ;

// The sides of every row of the grid.
void SidesScalar(const float* density, float iso, RowSides* sides)
{
    for (int r = 0; r < ROWS; ++r) {
        const float* d = density + r * GRID_NX;
        RowSides s = {0, 0, 0, 0};
        for (int x = 0; x < GRID_NX; ++x) {
            const std::uint64_t bit = std::uint64_t(1) << x;
            s.above |= d[x] > iso ? bit : 0;
            s.below |= d[x] < iso ? bit : 0;
            s.atMost |= d[x] <= iso ? bit : 0;
            s.atLeast |= d[x] >= iso ? bit : 0;
        }
        sides[r] = s;
    }
}

#if defined(__SSE2__)

// The other two sets from the strict ones: a density is at most the level unless it is above
// it or not a number (unordered against the level), likewise at least.
RowSides Completed(RowSides s, std::uint64_t unordered)
{
    constexpr std::uint64_t ROW = (std::uint64_t(1) << GRID_NX) - 1;
    s.atMost = ~(s.above | unordered) & ROW;
    s.atLeast = ~(s.below | unordered) & ROW;
    return s;
}

static_assert(GRID_NX % 8 == 0, "rows are whole runs of four and of eight nodes");

void SidesSSE2(const float* density, float iso, RowSides* sides)
{
    const __m128 level = _mm_set1_ps(iso);
    for (int r = 0; r < ROWS; ++r) {
        const float* d = density + r * GRID_NX;
        RowSides s = {0, 0, 0, 0};
        std::uint64_t unordered = 0;
        for (int x = 0; x < GRID_NX; x += 4) {
            const __m128 v = _mm_loadu_ps(d + x);
            s.above |= std::uint64_t(_mm_movemask_ps(_mm_cmpgt_ps(v, level))) << x;
            s.below |= std::uint64_t(_mm_movemask_ps(_mm_cmplt_ps(v, level))) << x;
            unordered |= std::uint64_t(_mm_movemask_ps(_mm_cmpunord_ps(v, level))) << x;
        }
        sides[r] = Completed(s, unordered);
    }
}

#endif

#ifdef AQUABOX_X86

__attribute__((target("avx2"))) void SidesAVX2(const float* density, float iso, RowSides* sides)
{
    const __m256 level = _mm256_set1_ps(iso);
    for (int r = 0; r < ROWS; ++r) {
        const float* d = density + r * GRID_NX;
        RowSides s = {0, 0, 0, 0};
        std::uint64_t unordered = 0;
        for (int x = 0; x < GRID_NX; x += 8) {
            const __m256 v = _mm256_loadu_ps(d + x);
            s.above |= std::uint64_t(_mm256_movemask_ps(_mm256_cmp_ps(v, level, _CMP_GT_OQ))) << x;
            s.below |= std::uint64_t(_mm256_movemask_ps(_mm256_cmp_ps(v, level, _CMP_LT_OQ))) << x;
            unordered |= std::uint64_t(_mm256_movemask_ps(_mm256_cmp_ps(v, level, _CMP_UNORD_Q))) << x;
        }
        sides[r] = Completed(s, unordered);
    }
}

#endif

using SidesOfGrid = void (*)(const float*, float, RowSides*);

SidesOfGrid SidesOf(SimdLevel level)
{
    switch (level) {
#ifdef AQUABOX_X86
    case SimdLevel::AVX2:
        return SidesAVX2;
#endif
#if defined(__SSE2__)
    case SimdLevel::SSE2:
        return SidesSSE2;
#endif
    default:
        break;
    }
    return SidesScalar;
}

// Bytes 0 and 1 for each bit of a byte, lowest bit first.
struct ByteFlags {
    std::uint8_t flag[256][8];
};

constexpr ByteFlags MakeByteFlags()
{
    ByteFlags t = {};
    for (int b = 0; b < 256; ++b)
        for (int k = 0; k < 8; ++k)
            t.flag[b][k] = std::uint8_t((b >> k) & 1);
    return t;
}

constexpr ByteFlags BYTE_FLAGS = MakeByteFlags();

// flags[x] = bit x of mask, for x < count. Most flags stay as they were from one frame to
// the next; reading them costs far less than writing them.
void WriteFlags(std::uint64_t mask, int count, std::uint8_t* flags)
{
    for (int x = 0; x < count; x += 8) {
        const size_t n = count - x < 8 ? size_t(count - x) : 8;
        const std::uint8_t* bytes = BYTE_FLAGS.flag[(mask >> x) & 0xFF];
        if (!SameBytes(flags + x, bytes, n))
            std::memcpy(flags + x, bytes, n);
    }
}

} // namespace

// The densities are sorted against the level a row of nodes at a time; the edges of all
// three axes are then bit operations between rows, and only the few crossed edges are
// interpolated. Each edge is independent of the others, so their order does not matter.
void CFluidView::FindCrossings()
{
    const float iso = m_isoLevel;
    RowSides sides[ROWS];
    SidesOf(ActiveSimdLevel())(m_density, iso, sides);

    const auto interpolate = [&](std::uint64_t mask, int row, int step, Float3* points) {
        ForEachBit(mask, [&](int x) {
            const int n = row + x;
            const int m = n + step;
            EdgeCrossing(m_nodePos[n], m_density[n], m_nodePos[m], m_density[m], iso, points[n]);
        });
    };

    constexpr std::uint64_t X_EDGES = (std::uint64_t(1) << (GRID_NX - 1)) - 1;
    for (int z = 0; z < GRID_NZ; ++z) {
        for (int y = 0; y < GRID_NY; ++y) {
            const int r = z * GRID_NY + y;
            const int row = r * GRID_NX;
            const RowSides& s = sides[r];

            const std::uint64_t x = Crossed(s, s.atMost >> 1, s.atLeast >> 1) & X_EDGES;
            WriteFlags(x, GRID_NX - 1, m_hasCrossX + row);
            interpolate(x, row, NODE_STEP_X, m_crossX);

            if (y < GRID_NY - 1) {
                const RowSides& next = sides[r + 1];
                const std::uint64_t e = Crossed(s, next.atMost, next.atLeast);
                WriteFlags(e, GRID_NX, m_hasCrossY + row);
                interpolate(e, row, NODE_STEP_Y, m_crossY);
            }
            if (z < GRID_NZ - 1) {
                const RowSides& next = sides[r + GRID_NY];
                const std::uint64_t e = Crossed(s, next.atMost, next.atLeast);
                WriteFlags(e, GRID_NX, m_hasCrossZ + row);
                interpolate(e, row, NODE_STEP_Z, m_crossZ);
            }
        }
    }
}
