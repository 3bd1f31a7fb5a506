// Surface normals: one unit normal per cell the surface passes through, from the density
// differences across the cell, and per crossing the mean of the normals of the four cells
// that share its edge.
//
// Both stages go row by row along x, a run of cells at a time: the cells of a run that hold
// part of the surface are found at once from their edge flags, and only those few are
// computed one by one.
#include "surface/CellEdges.h"
#include "surface/CellNormal.h"
#include "surface/SameBytes.h"
#include "surface/TankGrid.h"
#include "scene/FluidScene.h"

#include <algorithm>
#include <cstring>

namespace {

using namespace normals;

// Most rows hold no surface and stay as they were from one frame to the next: a row is
// written only where it changes, since reading it costs far less than writing it.
void CopyRow(Float3* out, const Float3* in, int count)
{
    if (!SameBytes(out, in, sizeof(Float3) * size_t(count)))
        std::memcpy(out, in, sizeof(Float3) * size_t(count));
}

constexpr Float3 ZERO_RUN[RUN_NODES] = {};

// The cells' normals of layers [z0, z1) of cells. Where `held` is given, a row it says is
// zero and that holds no surface now is left alone, and the row's entry says afterwards
// whether the row holds any normal.
template <class Grid>
void NodeNormalsOfLayers(const Grid& g, const EdgeArrays& edges, const float* density, Float3* nodeNormal, int z0,
                         int z1, std::uint8_t* held)
{
    for (int z = z0; z < z1; ++z) {
        for (int y = 0; y < g.ny - 1; ++y) {
            const int r = z * g.ny + y;
            bool any = false;
            for (int x0 = 0; x0 < g.nx - 1; x0 += RUN_NODES) {
                const int run = g.Index(x0, y, z);
                const std::uint64_t active = ActiveCellsOfRun(edges, g, run, x0);
                if (held == nullptr || held[r])
                    CopyRow(nodeNormal + run, ZERO_RUN, g.RunCells(x0));
                ForEachBit(active, [&](int x) { nodeNormal[run + x] = CellNormal(density, g, run + x); });
                any = any || active != 0;
            }
            if (held != nullptr)
                held[r] = any;
        }
    }
}

// The crossings' normals of layers [z0, z1) of nodes. Where `cellHeld` and `held` are
// given, a row whose cells' row and own row are zero is not copied again, and the row's
// entry says afterwards whether it may hold other than zero.
template <class Grid>
void CrossingNormalsOfLayers(const Grid& g, const EdgeArrays& edges, const Float3* normal,
                             Float3* const crossNormal[3], int z0, int z1, const std::uint8_t* cellHeld,
                             std::uint8_t* held)
{
    const int sy = g.stepY;
    const int sz = g.stepZ;
    const int rowCells = g.nx - 1;
    for (int z = z0; z < z1; ++z) {
        for (int y = 0; y < g.ny; ++y) {
            const int row = g.Index(0, y, z);
            const int r = z * g.ny + y;
            // A node of a last layer takes the normal of the cell just below it.
            const int cy = std::min(y, g.ny - 2);
            const int cz = std::min(z, g.nz - 2);
            const bool cellsHeld = cellHeld == nullptr || cellHeld[cz * g.ny + cy];
            if (cellsHeld || held == nullptr || held[r]) {
                const Float3* cells = normal + g.Index(0, cy, cz);
                // The three arrays are the same copy with other means on it, so they change
                // together: all three are compared in one pass and written when any differs.
                Float3* const outs[3] = {crossNormal[0] + row, crossNormal[1] + row, crossNormal[2] + row};
                if (!SameBytesInAll(outs[0], outs[1], outs[2], cells, sizeof(Float3) * size_t(rowCells))) {
                    for (Float3* out : outs)
                        std::memcpy(out, cells, sizeof(Float3) * size_t(rowCells));
                }
                for (Float3* out : outs)
                    CopyRow(out + rowCells, cells + rowCells - 1, 1);
            }
            bool means = false;

            // The two outermost layers at every wall keep the copy.
            if (!(y < 2 || y > g.ny - 3 || z < 2 || z > g.nz - 3)) {
                for (int x0 = 0; x0 < rowCells; x0 += RUN_NODES) {
                    const int count = g.RunCells(x0);
                    // Along x too: the cells from 2 to nx - 3 of the row.
                    std::uint64_t inner = (std::uint64_t(1) << count) - 1;
                    if (x0 == 0)
                        inner &= ~std::uint64_t(3);
                    if (x0 + count == rowCells)
                        inner &= ~(std::uint64_t(1) << (count - 1));
                    const int run = row + x0;
                    const std::uint64_t active = ActiveCellsOfRun(edges, g, run, x0) & inner;
                    ForEachBit(active, [&](int x) {
                        const int n = run + x;
                        crossNormal[0][n] = MeanOfFour(normal[n], normal[n - sy], normal[n - sy - sz], normal[n - sz]);
                        crossNormal[1][n] = MeanOfFour(normal[n], normal[n - 1], normal[n - 1 - sz], normal[n - sz]);
                        crossNormal[2][n] = MeanOfFour(normal[n], normal[n - 1], normal[n - 1 - sy], normal[n - sy]);
                    });
                    means = means || active != 0;
                }
            }
            if (held != nullptr)
                held[r] = cellsHeld || means;
        }
    }
}

SceneGrid SceneGridOf(const TankGrid& t)
{
    return {t.nx, t.ny, t.nz, t.nx, t.nx * t.ny};
}

EdgeArrays EdgeArraysOf(const TankGrid& t)
{
    return {{t.flags[0], t.flags[1], t.flags[2]}, {t.points[0], t.points[1], t.points[2]},
            {t.normals[0], t.normals[1], t.normals[2]}};
}

} // namespace

void ComputeNodeNormalsOfLayers(const TankGrid& t, int z0, int z1)
{
    NodeNormalsOfLayers(SceneGridOf(t), EdgeArraysOf(t), t.density, t.nodeNormal, z0, z1, t.cellRowHeld);
}

void ComputeCrossingNormalsOfLayers(const TankGrid& t, int z0, int z1)
{
    CrossingNormalsOfLayers(SceneGridOf(t), EdgeArraysOf(t), t.nodeNormal, t.normals, z0, z1, t.cellRowHeld,
                            t.crossRowHeld);
}

void FluidScene::ComputeNodeNormals()
{
    if (SharesWork()) {
        ComputeTankNodeNormals(TankGridOf(*this));
        return;
    }
    WithGrid([&](auto g) {
        NodeNormalsOfLayers(g, EdgeArraysOf(*this), m_density, m_nodeNormal, 0, g.nz - 1, nullptr);
    });
    std::fill(m_cellRowHeld.begin(), m_cellRowHeld.end(), std::uint8_t(1));
}

void FluidScene::ComputeCrossingNormals()
{
    if (SharesWork()) {
        ComputeTankCrossingNormals(TankGridOf(*this));
        return;
    }
    WithGrid([&](auto g) {
        Float3* const crossNormal[3] = {m_crossNormalX, m_crossNormalY, m_crossNormalZ};
        CrossingNormalsOfLayers(g, EdgeArraysOf(*this), m_nodeNormal, crossNormal, 0, g.nz, nullptr, nullptr);
    });
    std::fill(m_crossRowHeld.begin(), m_crossRowHeld.end(), std::uint8_t(1));
}
