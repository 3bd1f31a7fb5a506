// The crossings of a big tank's grid in parts of two layers of nodes: each part runs the
// one-thread stage's own code on its layers (FindCrossingsOfLayers, EdgeCrossings.cpp), which
// writes the x and y edges of its layers and their z edges to the next. An edge belongs to
// one part and is found from the densities alone, so every thread count gives the bits of
// one thread.
#include "surface/TankGrid.h"

#include "parallel/Workers.h"

namespace {

constexpr int LAYERS = 2;

} // namespace

void FindTankCrossings(const TankGrid& g)
{
    auto part = [&](int p) {
        const int z0 = p * LAYERS;
        FindCrossingsOfLayers(g, z0, z0 + LAYERS < g.nz ? z0 + LAYERS : g.nz);
    };
    workers::ForEachPart((g.nz + LAYERS - 1) / LAYERS, part);
}
