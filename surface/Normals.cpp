// Surface normals: one unit normal per cell the surface passes through, from the density
// differences across the cell, and per crossing the mean of the normals of the four cells
// that share its edge.
#include "surface/CellEdges.h"
#include "view/FluidView.h"

namespace {

// A cell is active when any of its twelve edges holds a crossing.
bool CellActive(const EdgeArrays& edges, int n)
{
    for (const CellEdge& edge : CELL_EDGES)
        if (edges.flags[edge.axis][n + edge.offset])
            return true;
    return false;
}

// ((a + b) + c) + d, one float operation at a time, then scaled by a quarter.
Float3 MeanOfFour(const Float3& a, const Float3& b, const Float3& c, const Float3& d)
{
    constexpr float QUARTER = 0.25f;
    const float sx = ((a.x + b.x) + c.x) + d.x;
    const float sy = ((a.y + b.y) + c.y) + d.y;
    const float sz = ((a.z + b.z) + c.z) + d.z;
    return {QUARTER * sx, QUARTER * sy, QUARTER * sz};
}

} // namespace

void CFluidView::ComputeNodeNormals()
{
    const EdgeArrays edges = EdgeArraysOf(*this);
    for (int z = 0; z < GRID_NZ - 1; ++z) {
        for (int y = 0; y < GRID_NY - 1; ++y) {
            for (int x = 0; x < GRID_NX - 1; ++x) {
                const int n = NodeIndex(x, y, z);
                m_nodeNormal[n] = {0.0f, 0.0f, 0.0f};
                if (!CellActive(edges, n))
                    continue;

                const double f000 = m_density[n];
                const double f100 = m_density[n + 1];
                const double f010 = m_density[n + 40];
                const double f110 = m_density[n + 41];
                const double f001 = m_density[n + 800];
                const double f101 = m_density[n + 801];
                const double f011 = m_density[n + 840];
                const double f111 = m_density[n + 841];
                // The negative gradient per grid step: it points out of the liquid.
                const Float3 g = {
                    static_cast<float>((((f000 - f100) + (f011 - f111)) + (f010 - f110)) + (f001 - f101)),
                    static_cast<float>((((f000 - f010) + (f100 - f110)) + (f101 - f111)) + (f001 - f011)),
                    static_cast<float>((((f000 - f001) + (f100 - f101)) + (f110 - f111)) + (f010 - f011)),
                };
                // No test for a zero length: a cancelling cell gets a NaN normal.
                const double s = 1.0 / Length3(g);
                m_nodeNormal[n] = {static_cast<float>(double(g.x) * s), static_cast<float>(double(g.y) * s),
                                   static_cast<float>(double(g.z) * s)};
            }
        }
    }
}

void CFluidView::ComputeCrossingNormals()
{
    const EdgeArrays edges = EdgeArraysOf(*this);
    const Float3* const normal = m_nodeNormal;
    for (int z = 0; z < GRID_NZ; ++z) {
        for (int y = 0; y < GRID_NY; ++y) {
            for (int x = 0; x < GRID_NX; ++x) {
                const int n = NodeIndex(x, y, z);
                // A node of a last layer takes the normal of the cell just below it.
                const int m = NodeIndex(x < GRID_NX - 2 ? x : GRID_NX - 2, y < GRID_NY - 2 ? y : GRID_NY - 2,
                                        z < GRID_NZ - 2 ? z : GRID_NZ - 2);
                m_crossNormalX[n] = normal[m];
                m_crossNormalY[n] = normal[m];
                m_crossNormalZ[n] = normal[m];

                // The two outermost layers at every wall keep the copy.
                const bool inner = x >= 2 && x <= GRID_NX - 3 && y >= 2 && y <= GRID_NY - 3 && z >= 2 && z <= GRID_NZ - 3;
                if (!inner || !CellActive(edges, n))
                    continue;
                m_crossNormalX[n] = MeanOfFour(normal[n], normal[n - 40], normal[n - 840], normal[n - 800]);
                m_crossNormalY[n] = MeanOfFour(normal[n], normal[n - 1], normal[n - 801], normal[n - 800]);
                m_crossNormalZ[n] = MeanOfFour(normal[n], normal[n - 1], normal[n - 41], normal[n - 40]);
            }
        }
    }
}
