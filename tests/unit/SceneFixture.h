// A view on the heap (it holds several megabytes of scene arrays), set up for driving
// single stages: the default box, all particles parked far outside it, and a fresh
// GL call log.
#pragma once

#include "GlRecorder.h"
#include "view/FluidView.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

// Far enough beyond every wall that a particle's window is empty.
constexpr Float3 PARKED = {1.0e6f, 1.0e6f, 1.0e6f};
constexpr float INF = std::numeric_limits<float>::infinity();
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        view = std::make_unique<CFluidView>();
        view->m_scene.m_boxMin = DEFAULT_BOX_MIN;
        view->m_scene.m_boxMax = DEFAULT_BOX_MAX;
        for (Float3& p : view->m_scene.m_pos)
            p = PARKED;
        glrec::Reset();
    }

    // Node positions from the box, every density zero.
    void BuildGrid() { view->BuildDensityField(); }

    // Densities set node by node, then crossings and normals as the frame computes them.
    template <typename Density>
    void SetField(Density density)
    {
        for (int z = 0; z < GRID_NZ; ++z)
            for (int y = 0; y < GRID_NY; ++y)
                for (int x = 0; x < GRID_NX; ++x)
                    view->m_scene.m_density[NodeIndex(x, y, z)] = density(x, y, z);
        view->FindCrossings();
        view->ComputeNodeNormals();
        view->ComputeCrossingNormals();
    }

    const Float3& Node(int x, int y, int z) const { return view->m_scene.m_nodePos[NodeIndex(x, y, z)]; }

    std::unique_ptr<CFluidView> view;
};

inline bool SameBits(float a, float b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

inline bool SameBits(const Float3& a, const Float3& b)
{
    return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z);
}

inline bool SameBits(const std::array<float, 3>& a, const Float3& b)
{
    return SameBits(Float3{a[0], a[1], a[2]}, b);
}

// (b - a) x (c - b), the turn at b.
inline std::array<double, 3> Turn(const std::array<float, 3>& a, const std::array<float, 3>& b,
                                  const std::array<float, 3>& c)
{
    const double u[3] = {double(b[0]) - a[0], double(b[1]) - a[1], double(b[2]) - a[2]};
    const double v[3] = {double(c[0]) - b[0], double(c[1]) - b[1], double(c[2]) - b[2]};
    return {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
}

inline double Dot(const std::array<double, 3>& a, const Float3& b)
{
    return a[0] * b.x + a[1] * b.y + a[2] * b.z;
}

// True when the vertices turn counter-clockwise around the direction r at every corner.
inline bool CounterClockwiseAround(const std::vector<glrec::Vertex>& v, const Float3& r)
{
    const size_t n = v.size();
    for (size_t k = 0; k < n; ++k)
        if (!(Dot(Turn(v[k].position, v[(k + 1) % n].position, v[(k + 2) % n].position), r) > 0.0))
            return false;
    return true;
}
