// Edge crossings: where the iso level crosses each grid edge, by linear interpolation
// between the edge's two nodes.
#include "surface/CellEdges.h"
#include "surface/SameBytes.h"
#include "surface/TankGrid.h"
#include "scene/FluidScene.h"
#include "view/SimdLevel.h"

#include <cstring>

bool FluidScene::EdgeCrossing(const Float3& p1, float d1, const Float3& p2, float d2, float iso, Float3& out)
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

// How the densities of a run of nodes along x lie against the level, bit x per node. A NaN
// density is in none of the four sets.
struct RowSides {
    std::uint64_t above;   // d > iso
    std::uint64_t below;   // d < iso
    std::uint64_t atMost;  // d <= iso
    std::uint64_t atLeast; // d >= iso
};

// The test of EdgeCrossing, for the edges from the nodes of one run to those of another
// (or the same run shifted): the first node strictly on one side, the second on the other
// side or on the level.
std::uint64_t Crossed(const RowSides& first, std::uint64_t secondAtMost, std::uint64_t secondAtLeast)
{
    return (first.above & secondAtMost) | (first.below & secondAtLeast);
}

// The runs of one slab (a layer of nodes at one z), at most.
constexpr int MAX_SLAB_RUNS = GRID_NY * MAX_TANK * MAX_TANK;
static_assert(RUN_NODES % 8 == 0 && RUN_NODES + 8 <= 64, "whole vectors and the next node in one mask");

constexpr std::uint64_t Bits(int count)
{
    return (std::uint64_t(1) << count) - 1;
}

// The sides of every run of the slab whose first node is density[0], row by row.
template <class Grid>
void SidesScalar(const float* density, const Grid& g, float iso, RowSides* sides)
{
    for (int y = 0; y < g.ny; ++y) {
        for (int x0 = 0; x0 < g.nx; x0 += RUN_NODES) {
            const float* d = density + y * g.stepY + x0;
            const int count = g.RunNodes(x0);
            RowSides s = {0, 0, 0, 0};
            for (int x = 0; x < count; ++x) {
                const std::uint64_t bit = std::uint64_t(1) << x;
                s.above |= d[x] > iso ? bit : 0;
                s.below |= d[x] < iso ? bit : 0;
                s.atMost |= d[x] <= iso ? bit : 0;
                s.atLeast |= d[x] >= iso ? bit : 0;
            }
            *sides++ = s;
        }
    }
}

#if defined(__SSE2__)

// The other two sets from the strict ones: a density is at most the level unless it is above
// it or not a number (unordered against the level), likewise at least. A run that reads
// further than its nodes (whole vectors) keeps only their bits.
RowSides Completed(RowSides s, std::uint64_t unordered, int count)
{
    const std::uint64_t run = Bits(count);
    s.above &= run;
    s.below &= run;
    s.atMost = ~(s.above | unordered) & run;
    s.atLeast = ~(s.below | unordered) & run;
    return s;
}

template <class Grid>
void SidesSSE2(const float* density, const Grid& g, float iso, RowSides* sides)
{
    const __m128 level = _mm_set1_ps(iso);
    for (int y = 0; y < g.ny; ++y) {
        for (int x0 = 0; x0 < g.nx; x0 += RUN_NODES) {
            const float* d = density + y * g.stepY + x0;
            const int count = g.RunNodes(x0);
            RowSides s = {0, 0, 0, 0};
            std::uint64_t unordered = 0;
            for (int x = 0; x < count; x += 4) {
                const __m128 v = _mm_loadu_ps(d + x);
                s.above |= std::uint64_t(_mm_movemask_ps(_mm_cmpgt_ps(v, level))) << x;
                s.below |= std::uint64_t(_mm_movemask_ps(_mm_cmplt_ps(v, level))) << x;
                unordered |= std::uint64_t(_mm_movemask_ps(_mm_cmpunord_ps(v, level))) << x;
            }
            *sides++ = Completed(s, unordered, count);
        }
    }
}

#endif

#ifdef AQUABOX_X86

template <class Grid>
__attribute__((target("avx2"))) void SidesAVX2(const float* density, const Grid& g, float iso, RowSides* sides)
{
    const __m256 level = _mm256_set1_ps(iso);
    for (int y = 0; y < g.ny; ++y) {
        for (int x0 = 0; x0 < g.nx; x0 += RUN_NODES) {
            const float* d = density + y * g.stepY + x0;
            const int count = g.RunNodes(x0);
            RowSides s = {0, 0, 0, 0};
            std::uint64_t unordered = 0;
            for (int x = 0; x < count; x += 8) {
                const __m256 v = _mm256_loadu_ps(d + x);
                s.above |= std::uint64_t(_mm256_movemask_ps(_mm256_cmp_ps(v, level, _CMP_GT_OQ))) << x;
                s.below |= std::uint64_t(_mm256_movemask_ps(_mm256_cmp_ps(v, level, _CMP_LT_OQ))) << x;
                unordered |= std::uint64_t(_mm256_movemask_ps(_mm256_cmp_ps(v, level, _CMP_UNORD_Q))) << x;
            }
            *sides++ = Completed(s, unordered, count);
        }
    }
}

#endif

template <class Grid>
using SidesOfSlab = void (*)(const float*, const Grid&, float, RowSides*);

template <class Grid>
SidesOfSlab<Grid> SidesOf(SimdLevel level)
{
    switch (level) {
#ifdef AQUABOX_X86
    case SimdLevel::AVX2:
        return SidesAVX2<Grid>;
#endif
#if defined(__SSE2__)
    case SimdLevel::SSE2:
        return SidesSSE2<Grid>;
#endif
    default:
        break;
    }
    return SidesScalar<Grid>;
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

// The crossings of layers [z0, z1) of nodes: their x and y edges, and their z edges to the
// next layer. The densities are sorted against the level a run of nodes at a time, a slab
// ahead of the edges; the edges of all three axes are then bit operations between runs, and
// only the few crossed edges are interpolated. Each edge is independent of the others, so
// their order does not matter, nor which layers a call takes.
template <class Grid>
void CrossLayers(const Grid& g, float iso, const float* density, const Float3* nodePos,
                 std::uint8_t* const hasCross[3], Float3* const cross[3], int z0, int z1)
{
    const SidesOfSlab<Grid> sidesOf = SidesOf<Grid>(ActiveSimdLevel());
    const int runs = g.nx / RUN_NODES;
    RowSides slabs[2][MAX_SLAB_RUNS];
    const auto sidesOfSlab = [&](int z) { sidesOf(density + z * g.stepZ, g, iso, slabs[z & 1]); };

    const auto interpolate = [&](std::uint64_t mask, int start, int step, Float3* points) {
        ForEachBit(mask, [&](int x) {
            const int n = start + x;
            const int m = n + step;
            FluidScene::EdgeCrossing(nodePos[n], density[n], nodePos[m], density[m], iso, points[n]);
        });
    };

    sidesOfSlab(z0);
    for (int z = z0; z < z1; ++z) {
        if (z < g.nz - 1)
            sidesOfSlab(z + 1);
        const RowSides* here = slabs[z & 1];
        const RowSides* above = slabs[(z + 1) & 1];
        for (int y = 0; y < g.ny; ++y) {
            for (int r = 0; r < runs; ++r) {
                const int x0 = r * RUN_NODES;
                const int start = g.Index(x0, y, z);
                const int k = y * runs + r;
                const RowSides& s = here[k];

                // The x edges of the run's nodes, but the last node of the row.
                const int xEdges = g.RunNodes(x0) - 1;
                const std::uint64_t x = Crossed(s, s.atMost >> 1, s.atLeast >> 1) & Bits(xEdges);
                WriteFlags(x, xEdges, hasCross[EDGE_X] + start);
                interpolate(x, start, 1, cross[EDGE_X]);

                if (y < g.ny - 1) {
                    const RowSides& next = here[k + runs];
                    const std::uint64_t e = Crossed(s, next.atMost, next.atLeast) & Bits(RUN_NODES);
                    WriteFlags(e, RUN_NODES, hasCross[EDGE_Y] + start);
                    interpolate(e, start, g.stepY, cross[EDGE_Y]);
                }
                if (z < g.nz - 1) {
                    const RowSides& next = above[k];
                    const std::uint64_t e = Crossed(s, next.atMost, next.atLeast) & Bits(RUN_NODES);
                    WriteFlags(e, RUN_NODES, hasCross[EDGE_Z] + start);
                    interpolate(e, start, g.stepZ, cross[EDGE_Z]);
                }
            }
        }
    }
}

} // namespace

void FindCrossingsOfLayers(const TankGrid& t, int z0, int z1)
{
    const SceneGrid g = {t.nx, t.ny, t.nz, t.nx, t.nx * t.ny};
    CrossLayers(g, t.iso, t.density, t.nodePos, t.flags, t.points, z0, z1);
}

void FluidScene::FindCrossings()
{
    if (SharesWork()) {
        FindTankCrossings(TankGridOf(*this));
        return;
    }
    WithGrid([&](auto g) {
        // The arrays as plain pointers: the flags are bytes, which may alias anything.
        std::uint8_t* const hasCross[3] = {m_hasCrossX, m_hasCrossY, m_hasCrossZ};
        Float3* const cross[3] = {m_crossX, m_crossY, m_crossZ};
        CrossLayers(g, m_isoLevel, m_density, m_nodePos, hasCross, cross, 0, g.nz);
    });
}
