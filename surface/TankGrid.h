// The node grid of a big tank as its surface stages see it, and the stages that run on it in
// parts on every thread: the crossings and both normals, by the rules of the default tank
// with the grid's own node counts (the smoothing leaves out the two outermost layers at every
// wall, as there). A part is two layers of nodes or cells, on which it runs the one-thread
// stage's own code; each node is written by one part only, from what earlier stages wrote,
// so every thread count gives the same bits as one thread.
#pragma once

#include "scene/FluidScene.h"
#include "surface/PolygonArrays.h"

#include <cstdint>

struct TankGrid {
    int nx, ny, nz;
    float iso;
    float* density;
    Float3* nodePos;
    Float3* nodeNormal;
    // Per edge, indexed by the edge's axis (x, y, z).
    std::uint8_t* flags[3];
    Float3* points[3];
    Float3* normals[3];
    // Per row of cells (y, z) and per row of nodes, at z * ny + y: whether the cells' normals
    // and the crossing normals may be other than zero; the stages keep them. Null: every
    // row may be.
    std::uint8_t* cellRowHeld = nullptr;
    std::uint8_t* crossRowHeld = nullptr;

    SurfaceGrid Surface() const
    {
        return {nx, ny, nz, iso, density, nodePos, nodeNormal, {flags[0], flags[1], flags[2]},
                {points[0], points[1], points[2]}, {normals[0], normals[1], normals[2]}};
    }
};

// The scene's grid and arrays.
inline TankGrid TankGridOf(FluidScene& s)
{
    return {s.m_nx, s.m_ny, s.m_nz, s.m_isoLevel, s.m_density, s.m_nodePos, s.m_nodeNormal,
            {s.m_hasCrossX, s.m_hasCrossY, s.m_hasCrossZ}, {s.m_crossX, s.m_crossY, s.m_crossZ},
            {s.m_crossNormalX, s.m_crossNormalY, s.m_crossNormalZ}, s.m_cellRowHeld, s.m_crossRowHeld};
}

inline SurfaceGrid SurfaceGridOf(const FluidScene& s)
{
    return {s.m_nx, s.m_ny, s.m_nz, s.m_isoLevel, s.m_density, s.m_nodePos, s.m_nodeNormal,
            {s.m_hasCrossX, s.m_hasCrossY, s.m_hasCrossZ}, {s.m_crossX, s.m_crossY, s.m_crossZ},
            {s.m_crossNormalX, s.m_crossNormalY, s.m_crossNormalZ}};
}

void FindTankCrossings(const TankGrid& grid);
// The one-thread stage's crossings of layers [z0, z1) of nodes (EdgeCrossings.cpp).
void FindCrossingsOfLayers(const TankGrid& grid, int z0, int z1);
void ComputeTankNodeNormals(const TankGrid& grid);
void ComputeTankCrossingNormals(const TankGrid& grid);
// The one-thread stages' normals of layers [z0, z1) of cells, and of nodes (Normals.cpp).
void ComputeNodeNormalsOfLayers(const TankGrid& grid, int z0, int z1);
void ComputeCrossingNormalsOfLayers(const TankGrid& grid, int z0, int z1);
