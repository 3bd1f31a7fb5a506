// The twelve edges of a grid cell in their fixed order: the four z edges, the four y
// edges, then the four x edges, each named by its lower node as an offset from the
// cell's lowest corner. Both the activity test of the normals and the gathering of the
// interior cells go through them in this order; the wall caps name their sides the same way.
#pragma once

#include "scene/FluidScene.h"

#include <cstdint>

enum CellEdgeAxis { EDGE_X, EDGE_Y, EDGE_Z };

struct CellEdge {
    CellEdgeAxis axis;
    int offset;
};

constexpr int CELL_EDGE_COUNT = 12;

// The twelve edges on a grid whose index steps along y and z are stepY and stepZ.
struct CellEdgeTable {
    CellEdge edge[CELL_EDGE_COUNT];
    const CellEdge* begin() const { return edge; }
    const CellEdge* end() const { return edge + CELL_EDGE_COUNT; }
};

constexpr CellEdgeTable CellEdgesOfGrid(int stepY, int stepZ)
{
    return {{
        {EDGE_Z, 0},
        {EDGE_Z, 1},
        {EDGE_Z, 1 + stepY},
        {EDGE_Z, stepY},
        {EDGE_Y, 0},
        {EDGE_Y, 1},
        {EDGE_Y, 1 + stepZ},
        {EDGE_Y, stepZ},
        {EDGE_X, 0},
        {EDGE_X, stepY},
        {EDGE_X, stepY + stepZ},
        {EDGE_X, stepZ},
    }};
}

// Those of tank 1's grid.
constexpr CellEdgeTable CELL_EDGES = CellEdgesOfGrid(NODE_STEP_Y, NODE_STEP_Z);

// The twelve edges on the grid g: tank 1's fixed table, or one made for the grid.
inline const CellEdgeTable& CellEdgesOn(const TankOneGrid&)
{
    return CELL_EDGES;
}
inline CellEdgeTable CellEdgesOn(const SceneGrid& g)
{
    return CellEdgesOfGrid(g.stepY, g.stepZ);
}

// The scene's per-edge arrays, indexed by CellEdgeAxis.
struct EdgeArrays {
    const std::uint8_t* flags[3];
    const Float3* points[3];
    const Float3* normals[3];
};

inline EdgeArrays EdgeArraysOf(const FluidScene& scene)
{
    return {{scene.m_hasCrossX, scene.m_hasCrossY, scene.m_hasCrossZ},
            {scene.m_crossX, scene.m_crossY, scene.m_crossZ},
            {scene.m_crossNormalX, scene.m_crossNormalY, scene.m_crossNormalZ}};
}

// The cells of one run that the surface passes through: bit x (x = 0 .. g.RunCells(x0) - 1)
// is set when any of the twelve edges of the cell whose lowest corner is runStart + x holds
// a crossing. runStart is the node (x0, y, z) of grid g, x0 a multiple of RUN_NODES, and y
// and z below the last layer. Defined for TankOneGrid and SceneGrid.
template <class Grid>
std::uint64_t ActiveCellsOfRun(const EdgeArrays& edges, const Grid& g, int runStart, int x0);

// Calls visit(x) for each set bit x of mask, lowest first.
template <typename Visit>
void ForEachBit(std::uint64_t mask, Visit visit)
{
    while (mask != 0) {
        visit(__builtin_ctzll(mask));
        mask &= mask - 1;
    }
}
