// Flat caps that close the surface where the liquid meets the two x walls, the two y
// walls and the floor: the part of each wall above the iso level, unlit, in faint blue.
// The top wall gets none.
#include "surface/CellEdges.h"
#include "view/FluidView.h"

#include <GL/gl.h>

namespace {

constexpr int MAX_CAP_POINTS = 8;

// One wall: its first cell and the two loops over its cells (index step and cell count),
// the corners in their order around the square, the four sides in gathering order and
// the wall vector. Offsets are from the cell's lowest corner.
struct CapPass {
    int first;
    int outerStep;
    int outerCount;
    int innerStep;
    int innerCount;
    int corner[4];
    CellEdge side[4];
    Float3 wall;
};

// Both walls of an axis share one wall vector; it sets the sense of rotation of the caps.
constexpr CapPass CAP_PASSES[] = {
    // x = 0 and x = 39: z outer, y inner.
    {NodeIndex(0, 0, 0), NODE_STEP_Z, GRID_NZ - 1, NODE_STEP_Y, GRID_NY - 1, {0, 40, 840, 800},
     {{EDGE_Y, 0}, {EDGE_Z, 0}, {EDGE_Z, 40}, {EDGE_Y, 800}}, {-1.0f, 0.0f, 0.0f}},
    {NodeIndex(GRID_NX - 1, 0, 0), NODE_STEP_Z, GRID_NZ - 1, NODE_STEP_Y, GRID_NY - 1, {0, 40, 840, 800},
     {{EDGE_Y, 0}, {EDGE_Z, 0}, {EDGE_Z, 40}, {EDGE_Y, 800}}, {-1.0f, 0.0f, 0.0f}},
    // y = 0 and y = 19: z outer, x inner.
    {NodeIndex(0, 0, 0), NODE_STEP_Z, GRID_NZ - 1, NODE_STEP_X, GRID_NX - 1, {0, 1, 801, 800},
     {{EDGE_X, 0}, {EDGE_Z, 0}, {EDGE_Z, 1}, {EDGE_X, 800}}, {0.0f, 1.0f, 0.0f}},
    {NodeIndex(0, GRID_NY - 1, 0), NODE_STEP_Z, GRID_NZ - 1, NODE_STEP_X, GRID_NX - 1, {0, 1, 801, 800},
     {{EDGE_X, 0}, {EDGE_Z, 0}, {EDGE_Z, 1}, {EDGE_X, 800}}, {0.0f, 1.0f, 0.0f}},
    // The floor, z = 0: y outer, x inner.
    {NodeIndex(0, 0, 0), NODE_STEP_Y, GRID_NY - 1, NODE_STEP_X, GRID_NX - 1, {0, 1, 41, 40},
     {{EDGE_X, 0}, {EDGE_Y, 0}, {EDGE_Y, 1}, {EDGE_X, 40}}, {0.0f, 0.0f, 1.0f}},
};

} // namespace

void CFluidView::DrawWallCaps()
{
    // Unlit; with additive blending each cap adds 0.1 to the blue it covers.
    glDisable(GL_LIGHTING);
    glColor4f(0.0f, 0.0f, 0.1f, 1.0f);

    const EdgeArrays edges = EdgeArraysOf(*this);
    const float iso = m_isoLevel;

    Float3 points[MAX_CAP_POINTS];
    Float3 normals[MAX_CAP_POINTS];
    for (const CapPass& pass : CAP_PASSES) {
        for (int o = 0; o < pass.outerCount; ++o) {
            for (int i = 0; i < pass.innerCount; ++i) {
                const int n = pass.first + o * pass.outerStep + i * pass.innerStep;
                bool above[4];
                for (int c = 0; c < 4; ++c)
                    above[c] = m_density[n + pass.corner[c]] > iso;

                if (above[0] && above[1] && above[2] && above[3]) {
                    glNormal3fv(&pass.wall.x);
                    glBegin(GL_QUADS);
                    for (int c = 0; c < 4; ++c)
                        glVertex3fv(&m_nodePos[n + pass.corner[c]].x);
                    glEnd();
                    continue;
                }

                int count = 0;
                for (int c = 0; c < 4; ++c)
                    if (above[c])
                        points[count++] = m_nodePos[n + pass.corner[c]];
                for (const CellEdge& edge : pass.side) {
                    const int k = n + edge.offset;
                    if (edges.flags[edge.axis][k])
                        points[count++] = edges.points[edge.axis][k];
                }
                for (int k = 0; k < count; ++k)
                    normals[k] = pass.wall;
                DrawCellPolygon(points, normals, pass.wall, count);
            }
        }
    }
}
