// Flat caps that close the surface where the liquid meets the two x walls, the two y
// walls and the floor: the part of each wall above the iso level, unlit, in faint blue.
// The top wall gets none.
#include "surface/CellEdges.h"
#include "surface/TankGrid.h"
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

constexpr int CAP_PASS_COUNT = 5;

// The walls of the scene's grid, in the order they are drawn. Both walls of an axis share
// one wall vector; it sets the sense of rotation of the caps.
struct CapPasses {
    CapPass pass[CAP_PASS_COUNT];
};

CapPasses CapPassesOf(const FluidScene& s)
{
    const int x = 1;
    const int y = s.m_stepY;
    const int z = s.m_stepZ;
    const CapPass xWall = {0, z, s.m_nz - 1, y, s.m_ny - 1, {0, y, y + z, z},
                           {{EDGE_Y, 0}, {EDGE_Z, 0}, {EDGE_Z, y}, {EDGE_Y, z}}, {-1.0f, 0.0f, 0.0f}};
    const CapPass yWall = {0, z, s.m_nz - 1, x, s.m_nx - 1, {0, x, x + z, z},
                           {{EDGE_X, 0}, {EDGE_Z, 0}, {EDGE_Z, x}, {EDGE_X, z}}, {0.0f, 1.0f, 0.0f}};
    const CapPass floor = {0, y, s.m_ny - 1, x, s.m_nx - 1, {0, x, x + y, y},
                           {{EDGE_X, 0}, {EDGE_Y, 0}, {EDGE_Y, x}, {EDGE_X, y}}, {0.0f, 0.0f, 1.0f}};
    CapPasses p = {{xWall, xWall, yWall, yWall, floor}};
    // x = 0 and the last x; y = 0 and the last y (z outer); the floor, z = 0 (y outer).
    p.pass[1].first = s.NodeIndex(s.m_nx - 1, 0, 0);
    p.pass[3].first = s.NodeIndex(0, s.m_ny - 1, 0);
    return p;
}

} // namespace

void CFluidView::DrawWallCaps()
{
    if (m_scene.Tank() != DEFAULT_TANK) {
        m_polygons.DrawWallCaps(SurfaceGridOf(m_scene));
        return;
    }
    // Unlit; with additive blending each cap adds 0.1 to the blue it covers.
    glDisable(GL_LIGHTING);
    glColor4f(0.0f, 0.0f, 0.1f, 1.0f);

    const FluidScene& scene = m_scene;
    const EdgeArrays edges = EdgeArraysOf(scene);
    const float iso = scene.m_isoLevel;
    const float* const density = scene.m_density;
    const Float3* const nodePos = scene.m_nodePos;
    const CapPasses passes = CapPassesOf(scene);

    Float3 points[MAX_CAP_POINTS];
    Float3 normals[MAX_CAP_POINTS];
    for (const CapPass& pass : passes.pass) {
        for (int o = 0; o < pass.outerCount; ++o) {
            for (int i = 0; i < pass.innerCount; ++i) {
                const int n = pass.first + o * pass.outerStep + i * pass.innerStep;
                bool above[4];
                for (int c = 0; c < 4; ++c)
                    above[c] = density[n + pass.corner[c]] > iso;

                if (above[0] && above[1] && above[2] && above[3]) {
                    glNormal3fv(&pass.wall.x);
                    glBegin(GL_QUADS);
                    for (int c = 0; c < 4; ++c)
                        glVertex3fv(&nodePos[n + pass.corner[c]].x);
                    glEnd();
                    continue;
                }

                int count = 0;
                for (int c = 0; c < 4; ++c)
                    if (above[c])
                        points[count++] = nodePos[n + pass.corner[c]];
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
