// The cells of a row of a grid of any size that hold part of the surface: how many of each
// cell's twelve edges are crossed, sixteen cells at a time.
#pragma once

#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The twelve edges of a cell in their fixed order (the z edges, the y edges, the x edges):
// the axis (0 x, 1 y, 2 z) and the step from the cell's lowest corner to the edge's lower
// node, in a grid whose steps along y and z are sy and sz.
struct CellEdgeSteps {
    static constexpr int COUNT = 12;
    int axis[COUNT];
    int offset[COUNT];

    CellEdgeSteps(int sy, int sz)
        : axis{2, 2, 2, 2, 1, 1, 1, 1, 0, 0, 0, 0}, offset{0, 1, 1 + sy, sy, 0, 1, 1 + sz, sz, 0, sy, sy + sz, sz}
    {
    }
};

// visit(cell, crossed) for each of the `cells` cells from node `row` on along x whose edges
// hold at least `least` crossings (least >= 1), x ascending; flags[axis] are the crossing
// flags, bytes 0 or 1.
template <class Visit>
void ForEachCellOfRow(const std::uint8_t* const* flags, const CellEdgeSteps& edges, int row, int cells, int least,
                      Visit visit)
{
#if defined(__SSE2__)
    // The last run overlaps the one before rather than reading past the row.
    constexpr int RUN = 16;
    if (cells >= RUN) {
        const __m128i below = _mm_set1_epi8(static_cast<char>(least - 1));
        for (int x0 = 0; x0 < cells; x0 += RUN) {
            const int start = x0 + RUN <= cells ? x0 : cells - RUN;
            __m128i sum = _mm_setzero_si128();
            for (int e = 0; e < CellEdgeSteps::COUNT; ++e) {
                const std::uint8_t* f = flags[edges.axis[e]] + row + start + edges.offset[e];
                sum = _mm_add_epi8(sum, _mm_loadu_si128(reinterpret_cast<const __m128i*>(f)));
            }
            unsigned mask = unsigned(_mm_movemask_epi8(_mm_cmpgt_epi8(sum, below))) >> (x0 - start);
            if (mask == 0)
                continue;
            alignas(16) std::uint8_t crossed[RUN];
            _mm_store_si128(reinterpret_cast<__m128i*>(crossed), sum);
            for (; mask != 0; mask &= mask - 1) {
                const int i = __builtin_ctz(mask) + (x0 - start);
                visit(row + start + i, int(crossed[i]));
            }
        }
        return;
    }
#endif
    for (int x = 0; x < cells; ++x) {
        int crossed = 0;
        for (int e = 0; e < CellEdgeSteps::COUNT; ++e)
            crossed += flags[edges.axis[e]][row + x + edges.offset[e]];
        if (crossed >= least)
            visit(row + x, crossed);
    }
}
