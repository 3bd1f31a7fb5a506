// The big tanks' crossings and normals, in parts on any number of threads: on the default
// tank's grid they give the default tank's stages' bits, every array and every thread count.
#include "SceneFixture.h"

#include "parallel/Workers.h"
#include "surface/TankGrid.h"

#include <cmath>

namespace {

// The arrays of the tank stages, beside the view's.
struct Arrays {
    std::vector<float> density = std::vector<float>(GRID_NODES);
    std::vector<Float3> nodePos = std::vector<Float3>(GRID_NODES);
    std::vector<Float3> nodeNormal = std::vector<Float3>(GRID_NODES);
    std::vector<std::uint8_t> flags[3];
    std::vector<Float3> points[3];
    std::vector<Float3> normals[3];

    Arrays()
    {
        for (int a = 0; a < 3; ++a) {
            flags[a].assign(GRID_NODES, 0);
            points[a].assign(GRID_NODES, Float3{});
            normals[a].assign(GRID_NODES, Float3{});
        }
    }

    TankGrid Grid(float iso)
    {
        return {GRID_NX, GRID_NY, GRID_NZ, iso, density.data(), nodePos.data(), nodeNormal.data(),
                {flags[0].data(), flags[1].data(), flags[2].data()},
                {points[0].data(), points[1].data(), points[2].data()},
                {normals[0].data(), normals[1].data(), normals[2].data()}};
    }
};

template <class T>
bool SameBytes(const std::vector<T>& a, const T* b)
{
    return std::memcmp(a.data(), b, a.size() * sizeof(T)) == 0;
}

class TankStagesTest : public SceneTest {
protected:
    void TearDown() override { workers::SetThreadCount(1); }
};

TEST_F(TankStagesTest, DefaultGridGivesTheDefaultStagesBitsOnEveryThreadCount)
{
    BuildGrid();
    // A surface with hills, a drop and a lone peak.
    SetField([](int x, int y, int z) {
        if (x == 20 && y == 10 && z == 14)
            return 60.0f;
        const double hill = 6.0 * std::sin(0.45 * x) * std::cos(0.6 * y);
        const double drop = 40.0 / (1.0 + 0.2 * ((x - 28) * (x - 28) + (y - 9) * (y - 9) + (z - 30) * (z - 30)));
        return static_cast<float>(32.0 - 0.9 * z + hill + drop);
    });
    const CFluidView& v = *view;
    const std::uint8_t* flags[3] = {v.m_hasCrossX, v.m_hasCrossY, v.m_hasCrossZ};
    const Float3* points[3] = {v.m_crossX, v.m_crossY, v.m_crossZ};
    const Float3* normals[3] = {v.m_crossNormalX, v.m_crossNormalY, v.m_crossNormalZ};
    for (const int threads : {1, 2, 3, 7}) {
        workers::SetThreadCount(threads);
        Arrays a;
        std::memcpy(a.density.data(), v.m_density, sizeof v.m_density);
        std::memcpy(a.nodePos.data(), v.m_nodePos, sizeof v.m_nodePos);
        const TankGrid grid = a.Grid(v.m_isoLevel);
        FindTankCrossings(grid);
        ComputeTankNodeNormals(grid);
        ComputeTankCrossingNormals(grid);
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_TRUE(SameBytes(a.flags[axis], flags[axis])) << threads << " threads, axis " << axis;
            EXPECT_TRUE(SameBytes(a.points[axis], points[axis])) << threads << " threads, axis " << axis;
            EXPECT_TRUE(SameBytes(a.normals[axis], normals[axis])) << threads << " threads, axis " << axis;
        }
        EXPECT_TRUE(SameBytes(a.nodeNormal, v.m_nodeNormal)) << threads << " threads";
    }
}

} // namespace
