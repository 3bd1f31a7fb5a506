// The crossings of a big tank's grid, five rows of nodes a part (TankGrid.h).
#include "surface/TankGrid.h"

#include "parallel/Workers.h"
#include "view/FluidView.h"

namespace {

constexpr int BAND_ROWS = 5;

} // namespace

void FindTankCrossings(const TankGrid& g)
{
    const int sy = g.nx;
    const int sz = g.nx * g.ny;
    const int bands = (g.ny + BAND_ROWS - 1) / BAND_ROWS;
    const float iso = g.iso;
    auto part = [&](int p) {
        const int z = p / bands;
        const int y0 = (p % bands) * BAND_ROWS;
        const int y1 = y0 + BAND_ROWS < g.ny ? y0 + BAND_ROWS : g.ny;
        const int steps[3] = {1, sy, sz};
        for (int y = y0; y < y1; ++y) {
            const int row = z * sz + y * sy;
            // The axes whose edges leave this row: x but at the row's last node, y and z
            // but in the last layer.
            const bool has[3] = {true, y < g.ny - 1, z < g.nz - 1};
            for (int a = 0; a < 3; ++a) {
                if (!has[a])
                    continue;
                const int count = a == 0 ? g.nx - 1 : g.nx;
                std::uint8_t* flags = g.flags[a];
                Float3* points = g.points[a];
                for (int n = row; n < row + count; ++n) {
                    const int m = n + steps[a];
                    flags[n] = CFluidView::EdgeCrossing(g.nodePos[n], g.density[n], g.nodePos[m], g.density[m], iso,
                                                        points[n])
                                   ? 1
                                   : 0;
                }
            }
        }
    };
    workers::ForEachPart(g.nz * bands, part);
}
