// The lit liquid surface inside the grid: per cell, the crossings on its twelve edges with
// their smoothed normals, drawn as one polygon around the cell's normal.
#include "surface/CellEdges.h"
#include "surface/TankGrid.h"
#include "view/FluidView.h"

#include <GL/gl.h>

void CFluidView::DrawInteriorCells()
{
    if (m_scene.Tank() != DEFAULT_TANK) {
        m_polygons.DrawInteriorCells(SurfaceGridOf(m_scene));
        return;
    }
    // Drawn in the colour the wall caps left, through colour material.
    glEnable(GL_LIGHTING);

    const FluidScene& scene = m_scene;
    const EdgeArrays edges = EdgeArraysOf(scene);
    // Tanks 2 to 5 draw from vertex arrays (above): this is tank 1's grid.
    const TankOneGrid g{};
    const auto& cellEdges = CellEdgesOn(g);
    Float3 points[CELL_EDGE_COUNT];
    Float3 normals[CELL_EDGE_COUNT];
    for (int z = 0; z < g.nz - 1; ++z) {
        for (int y = 0; y < g.ny - 1; ++y) {
            for (int x0 = 0; x0 < g.nx - 1; x0 += RUN_NODES) {
                const int run = g.Index(x0, y, z);
                // A cell without a crossing gathers no point and draws nothing.
                ForEachBit(ActiveCellsOfRun(edges, g, run, x0), [&](int x) {
                    const int n = run + x;
                    int count = 0;
                    for (const CellEdge& edge : cellEdges) {
                        const int k = n + edge.offset;
                        if (edges.flags[edge.axis][k]) {
                            points[count] = edges.points[edge.axis][k];
                            normals[count] = edges.normals[edge.axis][k];
                            ++count;
                        }
                    }
                    DrawCellPolygon(points, normals, scene.m_nodeNormal[n], count);
                });
            }
        }
    }
}
