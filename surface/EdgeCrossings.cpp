// Edge crossings: where the iso level crosses each grid edge, by linear interpolation
// between the edge's two nodes.
#include "view/FluidView.h"

bool CFluidView::EdgeCrossing(const Float3& p1, float d1, const Float3& p2, float d2, float iso, Float3& out)
{
    // The first node must lie strictly on one side; the second may lie on the level itself.
    const Float3* high;
    const Float3* low;
    float dHigh, dLow;
    if (d1 > iso && d2 <= iso) {
        high = &p1;
        dHigh = d1;
        low = &p2;
        dLow = d2;
    } else if (d1 < iso && d2 >= iso) {
        high = &p2;
        dHigh = d2;
        low = &p1;
        dLow = d1;
    } else {
        return false;
    }
    const double t = (double(iso) - double(dLow)) / (double(dHigh) - double(dLow));
    const Float3 h = *high;
    const Float3 l = *low;
    out.x = static_cast<float>(t * double(h.x) + (1.0 - t) * double(l.x));
    out.y = static_cast<float>(t * double(h.y) + (1.0 - t) * double(l.y));
    out.z = static_cast<float>(t * double(h.z) + (1.0 - t) * double(l.z));
    return true;
}

void CFluidView::FindCrossings()
{
    const float iso = m_isoLevel;

    for (int z = 0; z < GRID_NZ; ++z)
        for (int y = 0; y < GRID_NY; ++y)
            for (int x = 0; x < GRID_NX - 1; ++x) {
                const int n = NodeIndex(x, y, z);
                const int m = n + NODE_STEP_X;
                m_hasCrossX[n] = EdgeCrossing(m_nodePos[n], m_density[n], m_nodePos[m], m_density[m], iso, m_crossX[n]);
            }

    for (int z = 0; z < GRID_NZ; ++z)
        for (int x = 0; x < GRID_NX; ++x)
            for (int y = 0; y < GRID_NY - 1; ++y) {
                const int n = NodeIndex(x, y, z);
                const int m = n + NODE_STEP_Y;
                m_hasCrossY[n] = EdgeCrossing(m_nodePos[n], m_density[n], m_nodePos[m], m_density[m], iso, m_crossY[n]);
            }

    for (int y = 0; y < GRID_NY; ++y)
        for (int x = 0; x < GRID_NX; ++x)
            for (int z = 0; z < GRID_NZ - 1; ++z) {
                const int n = NodeIndex(x, y, z);
                const int m = n + NODE_STEP_Z;
                m_hasCrossZ[n] = EdgeCrossing(m_nodePos[n], m_density[n], m_nodePos[m], m_density[m], iso, m_crossZ[n]);
            }
}
