// The crossings of a big tank's grid, five rows of nodes a part (TankGrid.h). EdgeCrossing's
// own test is made first, four edges at a time where the processor has vectors: most edges
// are not crossed, and a flag is written only where it changes (reading it costs far less
// than writing it). Only the crossed edges are interpolated.
#include "surface/TankGrid.h"

#include "parallel/Workers.h"
#include "scene/FluidScene.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr int BAND_ROWS = 5;

struct Edges {
    const TankGrid& g;
    std::uint8_t* flags;
    Float3* points;
    int step;

    // The edge from node n to node n + step.
    void One(int n) const
    {
        const float d1 = g.density[n];
        const float d2 = g.density[n + step];
        const std::uint8_t crossed = (d1 > g.iso && d2 <= g.iso) || (d1 < g.iso && d2 >= g.iso);
        if (flags[n] != crossed)
            flags[n] = crossed;
        if (crossed)
            FluidScene::EdgeCrossing(g.nodePos[n], d1, g.nodePos[n + step], d2, g.iso, points[n]);
    }

    // The edges of nodes [begin, end) of one row.
    void Run(int begin, int end) const
    {
        int n = begin;
#if defined(__SSE2__)
        const __m128 level = _mm_set1_ps(g.iso);
        for (; n + 4 <= end; n += 4) {
            const __m128 v1 = _mm_loadu_ps(g.density + n);
            const __m128 v2 = _mm_loadu_ps(g.density + n + step);
            const __m128 crossed = _mm_or_ps(_mm_and_ps(_mm_cmpgt_ps(v1, level), _mm_cmple_ps(v2, level)),
                                             _mm_and_ps(_mm_cmplt_ps(v1, level), _mm_cmpge_ps(v2, level)));
            unsigned mask = unsigned(_mm_movemask_ps(crossed));
            std::uint32_t bytes = 0;
            for (int k = 0; k < 4; ++k)
                bytes |= std::uint32_t((mask >> k) & 1u) << (8 * k);
            std::uint32_t old;
            std::memcpy(&old, flags + n, sizeof old);
            if (old != bytes)
                std::memcpy(flags + n, &bytes, sizeof bytes);
            for (; mask != 0; mask &= mask - 1) {
                const int m = n + __builtin_ctz(mask);
                FluidScene::EdgeCrossing(g.nodePos[m], g.density[m], g.nodePos[m + step], g.density[m + step], g.iso,
                                         points[m]);
            }
        }
#endif
        for (; n < end; ++n)
            One(n);
    }
};

} // namespace

void FindTankCrossings(const TankGrid& g)
{
    const int sy = g.nx;
    const int sz = g.nx * g.ny;
    const int bands = (g.ny + BAND_ROWS - 1) / BAND_ROWS;
    const Edges x = {g, g.flags[0], g.points[0], 1};
    const Edges y = {g, g.flags[1], g.points[1], sy};
    const Edges z = {g, g.flags[2], g.points[2], sz};
    auto part = [&](int p) {
        const int layer = p / bands;
        const int y0 = (p % bands) * BAND_ROWS;
        const int y1 = y0 + BAND_ROWS < g.ny ? y0 + BAND_ROWS : g.ny;
        for (int row = layer * sz + y0 * sy; row < layer * sz + y1 * sy; row += sy) {
            // x edges but at the row's last node, y and z edges but in the last layer.
            x.Run(row, row + g.nx - 1);
            if (row - layer * sz < (g.ny - 1) * sy)
                y.Run(row, row + g.nx);
            if (layer < g.nz - 1)
                z.Run(row, row + g.nx);
        }
    };
    workers::ForEachPart(g.nz * bands, part);
}
