// The twelve edges of a grid cell in their fixed order: the four z edges, the four y
// edges, then the four x edges, each named by its lower node as an offset from the
// cell's lowest corner. Both the activity test of the normals and the gathering of the
// interior cells go through them in this order; the wall caps name their sides the same way.
#pragma once

#include "view/FluidView.h"

#include <cstdint>

enum CellEdgeAxis { EDGE_X, EDGE_Y, EDGE_Z };

struct CellEdge {
    CellEdgeAxis axis;
    int offset;
};

constexpr int CELL_EDGE_COUNT = 12;

constexpr CellEdge CELL_EDGES[CELL_EDGE_COUNT] = {
    {EDGE_Z, 0},
    {EDGE_Z, NODE_STEP_X},
    {EDGE_Z, NODE_STEP_X + NODE_STEP_Y},
    {EDGE_Z, NODE_STEP_Y},
    {EDGE_Y, 0},
    {EDGE_Y, NODE_STEP_X},
    {EDGE_Y, NODE_STEP_X + NODE_STEP_Z},
    {EDGE_Y, NODE_STEP_Z},
    {EDGE_X, 0},
    {EDGE_X, NODE_STEP_Y},
    {EDGE_X, NODE_STEP_Y + NODE_STEP_Z},
    {EDGE_X, NODE_STEP_Z},
};

// The view's per-edge arrays, indexed by CellEdgeAxis.
struct EdgeArrays {
    const std::uint8_t* flags[3];
    const Float3* points[3];
    const Float3* normals[3];
};

inline EdgeArrays EdgeArraysOf(const CFluidView& view)
{
    return {{view.m_hasCrossX, view.m_hasCrossY, view.m_hasCrossZ},
            {view.m_crossX, view.m_crossY, view.m_crossZ},
            {view.m_crossNormalX, view.m_crossNormalY, view.m_crossNormalZ}};
}

// The cells of one row that the surface passes through: bit x (x = 0 .. GRID_NX - 2) is set
// when any of the twelve edges of the cell whose lowest corner is rowStart + x holds a
// crossing. rowStart is NodeIndex(0, y, z) of a row of cells (y < GRID_NY - 1, z < GRID_NZ - 1).
std::uint64_t ActiveCellsOfRow(const EdgeArrays& edges, int rowStart);

// Calls visit(x) for each set bit x of mask, lowest first.
template <typename Visit>
void ForEachBit(std::uint64_t mask, Visit visit)
{
    while (mask != 0) {
        visit(__builtin_ctzll(mask));
        mask &= mask - 1;
    }
}
