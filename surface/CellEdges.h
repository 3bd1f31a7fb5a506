// The twelve edges of a grid cell in their fixed order: the four z edges, the four y
// edges, then the four x edges, each named by its lower node as an offset from the
// cell's lowest corner. Both the activity test of the normals and the gathering of the
// interior cells go through them in this order; the wall caps name their sides the same way.
#pragma once

#include "view/FluidView.h"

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
