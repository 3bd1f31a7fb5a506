// The normals of a big tank's grid in parts of two layers: the cells' normals, then the
// crossings', each part running the one-thread stage's own code on its layers
// (Normals.cpp). A cell's normal and a crossing's belong to one part and are found from what
// the earlier stages wrote, so every thread count gives the bits of one thread.
#include "surface/TankGrid.h"

#include "parallel/Workers.h"

namespace {

constexpr int LAYERS = 2;

// Runs stage(grid, z0, z1) on the layers [0, layers) in parts of LAYERS.
void InParts(const TankGrid& g, int layers, void (*stage)(const TankGrid&, int, int))
{
    auto part = [&](int p) {
        const int z0 = p * LAYERS;
        stage(g, z0, z0 + LAYERS < layers ? z0 + LAYERS : layers);
    };
    workers::ForEachPart((layers + LAYERS - 1) / LAYERS, part);
}

} // namespace

void ComputeTankNodeNormals(const TankGrid& g)
{
    InParts(g, g.nz - 1, ComputeNodeNormalsOfLayers);
}

void ComputeTankCrossingNormals(const TankGrid& g)
{
    InParts(g, g.nz, ComputeCrossingNormalsOfLayers);
}
