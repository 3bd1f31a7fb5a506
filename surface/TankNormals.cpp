// The normals of a big tank's grid: the cells' normals, five rows of cells a part, then the
// crossings', five rows of nodes a part (TankGrid.h).
#include "surface/TankGrid.h"

#include "parallel/Workers.h"
#include "surface/CellCounts.h"
#include "surface/CellNormal.h"
#include "surface/SameBytes.h"

#include <cstring>

namespace {

using namespace normals;

constexpr int BAND_ROWS = 5;
constexpr Float3 ZERO_ROW[MAX_TANK * GRID_NX] = {};

const std::uint8_t* const* Flags(const TankGrid& g)
{
    return g.flags;
}

} // namespace

void ComputeTankNodeNormals(const TankGrid& g)
{
    const int sy = g.nx;
    const int sz = g.nx * g.ny;
    const int bands = (g.ny - 1 + BAND_ROWS - 1) / BAND_ROWS;
    const CellEdgeSteps edges(sy, sz);
    const SceneGrid grid = {g.nx, g.ny, g.nz, sy, sz};
    auto part = [&](int p) {
        const int z = p / bands;
        const int y0 = (p % bands) * BAND_ROWS;
        const int y1 = y0 + BAND_ROWS < g.ny - 1 ? y0 + BAND_ROWS : g.ny - 1;
        for (int y = y0; y < y1; ++y) {
            const int row = z * sz + y * sy;
            // Most rows hold no surface and stay zero: written only where they change.
            const std::size_t rowBytes = sizeof(Float3) * std::size_t(g.nx - 1);
            if (!SameBytes(g.nodeNormal + row, ZERO_ROW, rowBytes))
                std::memset(g.nodeNormal + row, 0, rowBytes);
            ForEachCellOfRow(Flags(g), edges, row, g.nx - 1, 1,
                             [&](int n, int) { g.nodeNormal[n] = CellNormal(g.density, grid, n); });
        }
    };
    workers::ForEachPart((g.nz - 1) * bands, part);
}

void ComputeTankCrossingNormals(const TankGrid& g)
{
    const int sy = g.nx;
    const int sz = g.nx * g.ny;
    const int bands = (g.ny + BAND_ROWS - 1) / BAND_ROWS;
    const CellEdgeSteps edges(sy, sz);
    const Float3* const normal = g.nodeNormal;
    auto part = [&](int p) {
        const int z = p / bands;
        const int y0 = (p % bands) * BAND_ROWS;
        const int y1 = y0 + BAND_ROWS < g.ny ? y0 + BAND_ROWS : g.ny;
        for (int y = y0; y < y1; ++y) {
            const int row = z * sz + y * sy;
            // A node of a last layer takes the normal of the cell just below it.
            // The copies change with the cells' normals, mostly not at all: a row is written
            // only where it differs.
            const Float3* const cells = normal + (z < g.nz - 1 ? z : g.nz - 2) * sz + (y < g.ny - 1 ? y : g.ny - 2) * sy;
            const std::size_t rowBytes = sizeof(Float3) * std::size_t(g.nx - 1);
            for (Float3* out : {g.normals[0] + row, g.normals[1] + row, g.normals[2] + row}) {
                if (!SameBytes(out, cells, rowBytes))
                    std::memcpy(out, cells, rowBytes);
                if (!SameBytes(out + g.nx - 1, cells + g.nx - 2, sizeof(Float3)))
                    out[g.nx - 1] = cells[g.nx - 2];
            }
            // The two outermost layers at every wall keep the copy.
            if (y < 2 || y > g.ny - 3 || z < 2 || z > g.nz - 3)
                continue;
            ForEachCellOfRow(Flags(g), edges, row + 2, g.nx - 4, 1, [&](int n, int) {
                g.normals[0][n] = MeanOfFour(normal[n], normal[n - sy], normal[n - sy - sz], normal[n - sz]);
                g.normals[1][n] = MeanOfFour(normal[n], normal[n - 1], normal[n - 1 - sz], normal[n - sz]);
                g.normals[2][n] = MeanOfFour(normal[n], normal[n - 1], normal[n - 1 - sy], normal[n - sy]);
            });
        }
    };
    workers::ForEachPart(g.nz * bands, part);
}
