// Which cells of a row hold part of the surface, sixteen or thirty-two cells at a time: the
// cell's twelve edge flags are ORed byte-wise, one load per edge of the cell for a whole run
// of cells along x.
#include "surface/CellEdges.h"
#include "view/SimdLevel.h"

namespace {

constexpr int ROW_CELLS = GRID_NX - 1;
constexpr std::uint64_t ROW_MASK = (std::uint64_t(1) << ROW_CELLS) - 1;

std::uint64_t ActiveScalar(const EdgeArrays& edges, int rowStart)
{
    std::uint64_t mask = 0;
    for (int x = 0; x < ROW_CELLS; ++x) {
        unsigned any = 0;
        for (const CellEdge& edge : CELL_EDGES)
            any |= edges.flags[edge.axis][rowStart + x + edge.offset];
        mask |= std::uint64_t(any != 0) << x;
    }
    return mask;
}

#if defined(__SSE2__)

// The runs start at 0, 16 and ROW_CELLS - 16: the last overlaps the second rather than
// reading past the row's last cell.
std::uint64_t ActiveSSE2(const EdgeArrays& edges, int rowStart)
{
    constexpr int STARTS[] = {0, 16, ROW_CELLS - 16};
    const __m128i zero = _mm_setzero_si128();
    std::uint64_t mask = 0;
    for (const int x0 : STARTS) {
        __m128i any = zero;
        for (const CellEdge& edge : CELL_EDGES) {
            const std::uint8_t* flags = edges.flags[edge.axis] + rowStart + x0 + edge.offset;
            any = _mm_or_si128(any, _mm_loadu_si128(reinterpret_cast<const __m128i*>(flags)));
        }
        const unsigned none = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(any, zero)));
        mask |= std::uint64_t(~none & 0xFFFFu) << x0;
    }
    return mask & ROW_MASK;
}

#endif

#ifdef AQUABOX_X86

__attribute__((target("avx2"))) std::uint64_t ActiveAVX2(const EdgeArrays& edges, int rowStart)
{
    constexpr int STARTS[] = {0, ROW_CELLS - 32};
    const __m256i zero = _mm256_setzero_si256();
    std::uint64_t mask = 0;
    for (const int x0 : STARTS) {
        __m256i any = zero;
        for (const CellEdge& edge : CELL_EDGES) {
            const std::uint8_t* flags = edges.flags[edge.axis] + rowStart + x0 + edge.offset;
            any = _mm256_or_si256(any, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(flags)));
        }
        const unsigned none = unsigned(_mm256_movemask_epi8(_mm256_cmpeq_epi8(any, zero)));
        mask |= std::uint64_t(~none) << x0;
    }
    return mask & ROW_MASK;
}

#endif

} // namespace

std::uint64_t ActiveCellsOfRow(const EdgeArrays& edges, int rowStart)
{
    switch (ActiveSimdLevel()) {
#ifdef AQUABOX_X86
    case SimdLevel::AVX2:
        return ActiveAVX2(edges, rowStart);
#endif
#if defined(__SSE2__)
    case SimdLevel::SSE2:
        return ActiveSSE2(edges, rowStart);
#endif
    default:
        break;
    }
    return ActiveScalar(edges, rowStart);
}
