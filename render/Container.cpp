// The six translucent walls of the box, on the node grid with a stride of four nodes.
// Each face is sent twice, in both windings with opposite normals; with front faces
// culled, exactly one copy shows from wherever the eye is, lit towards the eye's side.
#include "view/FluidView.h"

#include <GL/gl.h>
#include <initializer_list>

namespace {

constexpr int WALL_STRIDE = 4;

// One axis of the grid: its index step and its number of nodes.
struct GridAxis {
    int step;
    int nodes;
};

enum Axis { X, Y, Z };

// A face of the box: its normal, the axis across it and the two along it (the outer loop's
// and the inner loop's).
struct WallPass {
    Float3 normal;
    Axis face;
    Axis outer;
    Axis inner;
    bool innerFirst; // corner order B (up the inner axis first), else A
};

constexpr WallPass WALL_PASSES[] = {
    {{1.0f, 0.0f, 0.0f}, X, Z, Y, false},
    {{-1.0f, 0.0f, 0.0f}, X, Z, Y, true},
    {{0.0f, -1.0f, 0.0f}, Y, Z, X, false},
    {{0.0f, 1.0f, 0.0f}, Y, Z, X, true},
    {{0.0f, 0.0f, 1.0f}, Z, Y, X, false},
    {{0.0f, 0.0f, -1.0f}, Z, Y, X, true},
};

// Intervals start every four nodes up to nodes - 4; the last one ends at the last node.
int IntervalEnd(int start, int nodes)
{
    return start + WALL_STRIDE < nodes - 1 ? start + WALL_STRIDE : nodes - 1;
}

} // namespace

void CFluidView::DrawContainer()
{
    glEnable(GL_CULL_FACE);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_LIGHTING);
    glColor4f(0.2f, 0.2f, 0.2f, 0.5f);

    const FluidScene& scene = m_scene;
    const Float3* const nodePos = scene.m_nodePos;
    const GridAxis axes[3] = {{1, scene.m_nx}, {scene.m_stepY, scene.m_ny}, {scene.m_stepZ, scene.m_nz}};
    for (const WallPass& pass : WALL_PASSES) {
        const GridAxis& face = axes[pass.face];
        const GridAxis& outer = axes[pass.outer];
        const GridAxis& inner = axes[pass.inner];
        glNormal3f(pass.normal.x, pass.normal.y, pass.normal.z);
        glBegin(GL_QUADS);
        for (int a = 0; a <= outer.nodes - WALL_STRIDE; a += WALL_STRIDE) {
            const int a1 = IntervalEnd(a, outer.nodes);
            for (int c = 0; c <= inner.nodes - WALL_STRIDE; c += WALL_STRIDE) {
                const int c1 = IntervalEnd(c, inner.nodes);
                // Lattice nodes as (inner, outer). Order A goes up the outer axis first,
                // order B up the inner axis first: the reverse winding.
                const int orderA[4][2] = {{c, a}, {c, a1}, {c1, a1}, {c1, a}};
                const int orderB[4][2] = {{c, a}, {c1, a}, {c1, a1}, {c, a1}};
                const int(&corner)[4][2] = pass.innerFirst ? orderB : orderA;
                for (const int faceIndex : {0, face.nodes - 1}) {
                    for (const auto& io : corner) {
                        const int n = faceIndex * face.step + io[0] * inner.step + io[1] * outer.step;
                        glVertex3fv(&nodePos[n].x);
                    }
                }
            }
        }
        glEnd();
    }
}
