// The lit liquid surface inside the grid: per cell, the crossings on its twelve edges with
// their smoothed normals, drawn as one polygon around the cell's normal.
#include "surface/CellEdges.h"
#include "view/FluidView.h"

#include <GL/gl.h>

void CFluidView::DrawInteriorCells()
{
    // Drawn in the colour the wall caps left, through colour material.
    glEnable(GL_LIGHTING);

    const EdgeArrays edges = EdgeArraysOf(*this);

    Float3 points[CELL_EDGE_COUNT];
    Float3 normals[CELL_EDGE_COUNT];
    for (int z = 0; z < GRID_NZ - 1; ++z) {
        for (int y = 0; y < GRID_NY - 1; ++y) {
            const int row = NodeIndex(0, y, z);
            // A cell without a crossing gathers no point and draws nothing.
            ForEachBit(ActiveCellsOfRow(edges, row), [&](int x) {
                const int n = row + x;
                int count = 0;
                for (const CellEdge& edge : CELL_EDGES) {
                    const int k = n + edge.offset;
                    if (edges.flags[edge.axis][k]) {
                        points[count] = edges.points[edge.axis][k];
                        normals[count] = edges.normals[edge.axis][k];
                        ++count;
                    }
                }
                DrawCellPolygon(points, normals, m_nodeNormal[n], count);
            });
        }
    }
}
