// Which cells of a run hold part of the surface, sixteen or thirty-two cells at a time: the
// cell's twelve edge flags are ORed byte-wise, one load per edge of the cell for a whole run
// of cells along x.
#include "surface/CellEdges.h"
#include "view/SimdLevel.h"

namespace {

// The upper bound keeps the three SSE2 loads free of gaps: the first two cover cells 0 to 31, and
// one ending at the run's last cell starts at 32 or lower only while the run has at most 48 cells.
static_assert(RUN_NODES >= 33 && RUN_NODES <= 48, "three loads of sixteen cells, or two of thirty-two, cover a run");

template <class Grid>
std::uint64_t ActiveScalar(const EdgeArrays& edges, const Grid& g, int rowStart, int x0)
{
    // The reference binds to the fixed table for TankOneGrid and extends the life of the table
    // returned by value for SceneGrid.
    const auto& cellEdges = CellEdgesOn(g);
    const int count = g.RunCells(x0);
    std::uint64_t mask = 0;
    for (int x = 0; x < count; ++x) {
        unsigned any = 0;
        for (const CellEdge& edge : cellEdges)
            any |= edges.flags[edge.axis][rowStart + x + edge.offset];
        mask |= std::uint64_t(any != 0) << x;
    }
    return mask;
}

#if defined(__SSE2__)

std::uint64_t RunMask(int count)
{
    // Holds for counts below 64, since a shift by the full width is undefined; a count of 40 sets
    // bits 0 to 39.
    return (std::uint64_t(1) << count) - 1;
}

// The loads start at 0, 16 and count - 16: the last overlaps the second rather than
// reading past the run's last cell.
template <class Grid>
std::uint64_t ActiveSSE2(const EdgeArrays& edges, const Grid& g, int rowStart, int run)
{
    const auto& cellEdges = CellEdgesOn(g);
    const int count = g.RunCells(run);
    // With 40 cells the starts are 0, 16 and 24; cells 24 to 31 are tested twice, which the OR
    // into mask absorbs.
    const int STARTS[] = {0, 16, count - 16};
    const __m128i zero = _mm_setzero_si128();
    std::uint64_t mask = 0;
    for (const int x0 : STARTS) {
        __m128i any = zero;
        for (const CellEdge& edge : cellEdges) {
            const std::uint8_t* flags = edges.flags[edge.axis] + rowStart + x0 + edge.offset;
            any = _mm_or_si128(any, _mm_loadu_si128(reinterpret_cast<const __m128i*>(flags)));
        }
        const unsigned none = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(any, zero)));
        // The complement also sets the sixteen bits above the lanes; unmasked, they would mark
        // cells that this load never tested.
        mask |= std::uint64_t(~none & 0xFFFFu) << x0;
    }
    return mask & RunMask(count);
}

#endif

#ifdef AQUABOX_X86

template <class Grid>
__attribute__((target("avx2"))) std::uint64_t ActiveAVX2(const EdgeArrays& edges, const Grid& g, int rowStart,
                                                         int run)
{
    const auto& cellEdges = CellEdgesOn(g);
    const int count = g.RunCells(run);
    // Needs at least 32 cells, or the second start is negative; 40 cells give 0 and 8.
    const int STARTS[] = {0, count - 32};
    const __m256i zero = _mm256_setzero_si256();
    std::uint64_t mask = 0;
    for (const int x0 : STARTS) {
        __m256i any = zero;
        for (const CellEdge& edge : cellEdges) {
            const std::uint8_t* flags = edges.flags[edge.axis] + rowStart + x0 + edge.offset;
            any = _mm256_or_si256(any, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(flags)));
        }
        const unsigned none = unsigned(_mm256_movemask_epi8(_mm256_cmpeq_epi8(any, zero)));
        // All 32 bits are lanes here, so complementing before widening leaves no stray high bits.
        mask |= std::uint64_t(~none) << x0;
    }
    return mask & RunMask(count);
}

#endif

} // namespace

template <class Grid>
std::uint64_t ActiveCellsOfRun(const EdgeArrays& edges, const Grid& g, int runStart, int x0)
{
    // A level whose case is not compiled in falls to the scalar loop, which gives the same mask.
    switch (ActiveSimdLevel()) {
#ifdef AQUABOX_X86
    case SimdLevel::AVX2:
        return ActiveAVX2(edges, g, runStart, x0);
#endif
#if defined(__SSE2__)
    case SimdLevel::SSE2:
        return ActiveSSE2(edges, g, runStart, x0);
#endif
    default:
        break;
    }
    return ActiveScalar(edges, g, runStart, x0);
}

// The template's body is visible only here, so another grid type needs its own instantiation to
// link.
template std::uint64_t ActiveCellsOfRun(const EdgeArrays&, const TankOneGrid&, int, int);
template std::uint64_t ActiveCellsOfRun(const EdgeArrays&, const SceneGrid&, int, int);
