// Surface normals: one unit normal per cell the surface passes through, from the density
// differences across the cell, and per crossing the mean of the normals of the four cells
// that share its edge.
//
// Both stages go row by row along x: the cells of a row that hold part of the surface are
// found at once from their edge flags, and only those few are computed one by one.
#include "surface/CellEdges.h"
#include "surface/SameBytes.h"
#include "view/FluidView.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

constexpr int ROW_CELLS = GRID_NX - 1;

// Most rows hold no surface and stay as they were from one frame to the next: a row is
// written only where it changes, since reading it costs far less than writing it.
void CopyRow(Float3* out, const Float3* in, int count)
{
    if (!SameBytes(out, in, sizeof(Float3) * size_t(count)))
        std::memcpy(out, in, sizeof(Float3) * size_t(count));
}

constexpr Float3 ZERO_ROW[GRID_NX] = {};

// ((a + b) + c) + d, one float operation at a time, then scaled by a quarter.
Float3 MeanOfFour(const Float3& a, const Float3& b, const Float3& c, const Float3& d)
{
    constexpr float QUARTER = 0.25f;
    const float sx = ((a.x + b.x) + c.x) + d.x;
    const float sy = ((a.y + b.y) + c.y) + d.y;
    const float sz = ((a.z + b.z) + c.z) + d.z;
    return {QUARTER * sx, QUARTER * sy, QUARTER * sz};
}

// v, or the float of the default quiet NaN when v is a NaN.
float OneNaN(float v)
{
    return v == v ? v : std::numeric_limits<float>::quiet_NaN();
}

// The unit normal of the cell whose lowest corner is node n.
Float3 CellNormal(const float* density, int n)
{
    const double f000 = density[n];
    const double f100 = density[n + 1];
    const double f010 = density[n + 40];
    const double f110 = density[n + 41];
    const double f001 = density[n + 800];
    const double f101 = density[n + 801];
    const double f011 = density[n + 840];
    const double f111 = density[n + 841];
    // The negative gradient per grid step: it points out of the liquid.
    const Float3 g = {
        static_cast<float>((((f000 - f100) + (f011 - f111)) + (f010 - f110)) + (f001 - f101)),
        static_cast<float>((((f000 - f010) + (f100 - f110)) + (f101 - f111)) + (f001 - f011)),
        static_cast<float>((((f000 - f001) + (f100 - f101)) + (f110 - f111)) + (f010 - f011)),
    };
    // No test for a zero length: a cancelling cell gets a NaN normal. Which NaN 0 × ∞ makes
    // is the processor's (x86 sets the sign bit, Arm does not); the scene holds the same one
    // everywhere.
    const double s = 1.0 / Length3(g);
    return {OneNaN(static_cast<float>(double(g.x) * s)), OneNaN(static_cast<float>(double(g.y) * s)),
            OneNaN(static_cast<float>(double(g.z) * s))};
}

} // namespace

void CFluidView::ComputeNodeNormals()
{
    const EdgeArrays edges = EdgeArraysOf(*this);
    for (int z = 0; z < GRID_NZ - 1; ++z) {
        for (int y = 0; y < GRID_NY - 1; ++y) {
            const int row = NodeIndex(0, y, z);
            CopyRow(m_nodeNormal + row, ZERO_ROW, ROW_CELLS);
            ForEachBit(ActiveCellsOfRow(edges, row), [&](int x) { m_nodeNormal[row + x] = CellNormal(m_density, row + x); });
        }
    }
}

void CFluidView::ComputeCrossingNormals()
{
    const EdgeArrays edges = EdgeArraysOf(*this);
    const Float3* const normal = m_nodeNormal;
    // Inside the two outermost layers at every wall, along x too.
    constexpr std::uint64_t INNER_X = ((std::uint64_t(1) << (GRID_NX - 2)) - 1) & ~std::uint64_t(3);
    for (int z = 0; z < GRID_NZ; ++z) {
        for (int y = 0; y < GRID_NY; ++y) {
            const int row = NodeIndex(0, y, z);
            // A node of a last layer takes the normal of the cell just below it.
            const Float3* cells = normal + NodeIndex(0, std::min(y, GRID_NY - 2), std::min(z, GRID_NZ - 2));
            // The three arrays are the same copy with other means on it, so they change
            // together: all three are compared in one pass and written when any differs.
            Float3* const outs[3] = {m_crossNormalX + row, m_crossNormalY + row, m_crossNormalZ + row};
            if (!SameBytesInAll(outs[0], outs[1], outs[2], cells, sizeof(Float3) * ROW_CELLS)) {
                for (Float3* out : outs)
                    std::memcpy(out, cells, sizeof(Float3) * ROW_CELLS);
            }
            for (Float3* out : outs)
                CopyRow(out + ROW_CELLS, cells + ROW_CELLS - 1, 1);

            // The two outermost layers at every wall keep the copy.
            if (y < 2 || y > GRID_NY - 3 || z < 2 || z > GRID_NZ - 3)
                continue;
            ForEachBit(ActiveCellsOfRow(edges, row) & INNER_X, [&](int x) {
                const int n = row + x;
                m_crossNormalX[n] = MeanOfFour(normal[n], normal[n - 40], normal[n - 840], normal[n - 800]);
                m_crossNormalY[n] = MeanOfFour(normal[n], normal[n - 1], normal[n - 801], normal[n - 800]);
                m_crossNormalZ[n] = MeanOfFour(normal[n], normal[n - 1], normal[n - 41], normal[n - 40]);
            });
        }
    }
}
