// The density field: the node grid laid over the box, and the particles' metaball terms
// 1/d - 1 summed on the nodes of a 9-node window around each particle.
#include "view/FluidView.h"

namespace {

// Node spacing factors (1/39 and 1/19) and window scale factors (1/40 and 1/20).
constexpr float NODE_SPACING_XZ = 0.025641026f;
constexpr float NODE_SPACING_Y = 0.05263158f;
constexpr float WINDOW_SCALE_XZ = 0.025f;
constexpr float WINDOW_SCALE_Y = 0.05f;
constexpr int WINDOW_NODES = 9;
constexpr double WINDOW_HALF = 4.0;

// The window [lo, hi) along one axis from start = trunc(u), end = start + 9, both clamped
// to [0, limit]. It is empty exactly when u <= -9 or u >= limit; testing that first keeps
// non-finite and out-of-range values away from the conversion to int.
bool AxisWindow(double u, int limit, int& lo, int& hi)
{
    if (!(u > -double(WINDOW_NODES) && u < double(limit)))
        return false;
    const int start = static_cast<int>(u);
    lo = start < 0 ? 0 : start;
    hi = start + WINDOW_NODES > limit ? limit : start + WINDOW_NODES;
    return true;
}

} // namespace

void CFluidView::BuildDensityField()
{
    const float rx = m_boxMax.x - m_boxMin.x;
    const float ry = m_boxMax.y - m_boxMin.y;
    const float rz = m_boxMax.z - m_boxMin.z;

    for (int z = 0; z < GRID_NZ; ++z) {
        for (int y = 0; y < GRID_NY; ++y) {
            for (int x = 0; x < GRID_NX; ++x) {
                const int n = NodeIndex(x, y, z);
                m_nodePos[n].x = static_cast<float>((double(x) * double(rx)) * double(NODE_SPACING_XZ) + double(m_boxMin.x));
                m_nodePos[n].y = static_cast<float>((double(y) * double(ry)) * double(NODE_SPACING_Y) + double(m_boxMin.y));
                m_nodePos[n].z = static_cast<float>((double(z) * double(rz)) * double(NODE_SPACING_XZ) + double(m_boxMin.z));
                m_density[n] = 0.0f;
            }
        }
    }

    const float sx = static_cast<float>(1.0 / (double(rx) * double(WINDOW_SCALE_XZ)));
    const float sy = static_cast<float>(1.0 / (double(ry) * double(WINDOW_SCALE_Y)));
    const float sz = static_cast<float>(1.0 / (double(rz) * double(WINDOW_SCALE_XZ)));

    for (int i = 0; i < PARTICLE_COUNT; ++i) {
        const Float3& p = m_pos[i];
        int x0, x1, y0, y1, z0, z1;
        if (!AxisWindow((double(p.x) - double(m_boxMin.x)) * double(sx) - WINDOW_HALF, GRID_NX, x0, x1) ||
            !AxisWindow((double(p.y) - double(m_boxMin.y)) * double(sy) - WINDOW_HALF, GRID_NY, y0, y1) ||
            !AxisWindow((double(p.z) - double(m_boxMin.z)) * double(sz) - WINDOW_HALF, GRID_NZ, z0, z1))
            continue;
        for (int z = z0; z < z1; ++z) {
            for (int y = y0; y < y1; ++y) {
                for (int x = x0; x < x1; ++x) {
                    const int n = NodeIndex(x, y, z);
                    const double dx = double(m_nodePos[n].x) - double(p.x);
                    const double dy = double(m_nodePos[n].y) - double(p.y);
                    const double dz = double(m_nodePos[n].z) - double(p.z);
                    const double d = std::sqrt((dx * dx + dy * dy) + dz * dz);
                    if (d < 1.0)
                        m_density[n] = static_cast<float>((1.0 / d - 1.0) + double(m_density[n]));
                }
            }
        }
    }
}
