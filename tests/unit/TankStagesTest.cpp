// The big tanks' density field, crossings and normals, in parts on any number of threads: on
// the default tank's grid they give the default tank's stages' bits, every array, every
// thread count and every instruction-set level.
#include "SceneFixture.h"

#include "framework/System.h"
#include "parallel/Workers.h"
#include "surface/TankDensity.h"
#include "surface/TankGrid.h"
#include "view/SimdLevel.h"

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
    std::vector<std::uint8_t> cellRowHeld = std::vector<std::uint8_t>(GRID_NY * GRID_NZ, 1);
    std::vector<std::uint8_t> crossRowHeld = std::vector<std::uint8_t>(GRID_NY * GRID_NZ, 1);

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

    // The grid with the rows the stages keep, as a scene's.
    TankGrid GridKeepingRows(float iso)
    {
        TankGrid g = Grid(iso);
        g.cellRowHeld = cellRowHeld.data();
        g.crossRowHeld = crossRowHeld.data();
        return g;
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
    const FluidScene& v = view->m_scene;
    const std::uint8_t* flags[3] = {v.m_hasCrossX, v.m_hasCrossY, v.m_hasCrossZ};
    const Float3* points[3] = {v.m_crossX, v.m_crossY, v.m_crossZ};
    const Float3* normals[3] = {v.m_crossNormalX, v.m_crossNormalY, v.m_crossNormalZ};
    for (const int threads : {1, 2, 3, 7}) {
        workers::SetThreadCount(threads);
        Arrays a;
        std::memcpy(a.density.data(), v.m_density, v.m_density.bytes());
        std::memcpy(a.nodePos.data(), v.m_nodePos, v.m_nodePos.bytes());
        const TankGrid grid = a.Grid(v.m_isoLevel);
        FindTankCrossings(grid);
        ComputeTankNodeNormals(grid);
        ComputeTankCrossingNormals(grid);
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_TRUE(SameBytes(a.flags[axis], flags[axis])) << threads << " threads, axis " << axis;
            EXPECT_TRUE(SameBytes(a.points[axis], points[axis])) << threads << " threads, axis " << axis;
            EXPECT_TRUE(SameBytes(a.normals[axis], normals[axis])) << threads << " threads, axis " << axis;
        }
        EXPECT_TRUE(SameBytes(a.nodeNormal, static_cast<const Float3*>(v.m_nodeNormal))) << threads << " threads";
    }
}

// Run frame after frame over the arrays they wrote, keeping which rows hold anything, the
// normals give the default stages' bits while the surface moves away from rows and back.
TEST_F(TankStagesTest, NormalsOverTheirOwnArraysGiveTheDefaultStagesBitsAsTheSurfaceMoves)
{
    BuildGrid();
    workers::SetThreadCount(4);
    Arrays a;
    std::memcpy(a.nodePos.data(), view->m_scene.m_nodePos, view->m_scene.m_nodePos.bytes());
    const FluidScene& v = view->m_scene;
    const Float3* normals[3] = {v.m_crossNormalX, v.m_crossNormalY, v.m_crossNormalZ};
    // A level surface at three heights, then a field with none, then a tilted one.
    const double levels[] = {30.0, 12.0, 30.0, -100.0, 22.0};
    for (int frame = 0; frame < 5; ++frame) {
        const double level = levels[frame];
        SetField([&](int x, int y, int z) {
            return static_cast<float>(level - z + (frame == 4 ? 0.3 * x - 0.2 * y : 0.0));
        });
        std::memcpy(a.density.data(), v.m_density, v.m_density.bytes());
        const TankGrid grid = a.GridKeepingRows(v.m_isoLevel);
        FindTankCrossings(grid);
        ComputeTankNodeNormals(grid);
        ComputeTankCrossingNormals(grid);
        EXPECT_TRUE(SameBytes(a.nodeNormal, static_cast<const Float3*>(v.m_nodeNormal))) << "frame " << frame;
        for (int axis = 0; axis < 3; ++axis)
            EXPECT_TRUE(SameBytes(a.normals[axis], normals[axis])) << "frame " << frame << ", axis " << axis;
    }
}

} // namespace

namespace {

// The default tank's constants, as the density field defines them.
constexpr DensityConstants DEFAULT_CONSTANTS = {0.025641026f, 0.05263158f, 0.025641026f, 0.025f, 0.05f, 0.025f};

TEST_F(TankStagesTest, DensityGivesTheDefaultFieldsBitsOnEveryThreadCountAndLevel)
{
    crt::srand(1);
    view->StepParticles();
    view->SeedParticles();
    for (int f = 0; f < 120; ++f)
        view->StepParticles();
    // And the particles the windows must leave out or cut: at and past the walls, not finite.
    view->m_scene.m_pos[3] = {NaN, 0.0f, 0.0f};
    view->m_scene.m_pos[17] = {0.0f, INF, 0.0f};
    view->m_scene.m_pos[18] = {-1.0f, -0.5f, -1.0f};
    view->m_scene.m_pos[19] = {1.0f, 0.5f, 1.0f};
    view->m_scene.m_pos[20] = {1.15f, 0.0f, 0.3f};
    view->m_scene.m_pos[21] = {0.3f, -0.7f, 1.1f};
    view->m_scene.m_boxMin = {-1.01f, -0.49f, -0.98f};
    view->m_scene.m_boxMax = {0.99f, 0.52f, 1.03f};
    TankDensity tank;
    tank.Make(GRID_NX, GRID_NY, GRID_NZ, PARTICLE_COUNT);
    for (const SimdLevel level : AvailableSimdLevels()) {
        CapSimdLevel(level);
        view->BuildDensityField();
        for (const int threads : {1, 2, 3, 7}) {
            workers::SetThreadCount(threads);
            std::vector<float> density(GRID_NODES, -1.0f);
            std::vector<Float3> nodePos(GRID_NODES);
            tank.Forget();
            tank.Build(DEFAULT_CONSTANTS, view->m_scene.m_boxMin, view->m_scene.m_boxMax, view->m_scene.m_pos, density.data(), nodePos.data());
            EXPECT_TRUE(SameBytes(density, static_cast<const float*>(view->m_scene.m_density))) << SimdLevelName(level) << ", " << threads << " threads";
            EXPECT_TRUE(SameBytes(nodePos, static_cast<const Float3*>(view->m_scene.m_nodePos))) << SimdLevelName(level) << ", " << threads << " threads";
        }
    }
    CapSimdLevel(SimdLevel::AVX2);
}

// Built again into the arrays it wrote, the field leaves alone the positions of a box that
// stayed and the parts that stay empty, and still gives the bits of a field built afresh:
// after particles moved from one end of the box to the other, after the box moved, and
// after the whole liquid left half the box.
TEST_F(TankStagesTest, DensityBuiltAgainOverItsOwnArraysGivesTheBitsOfAFreshOne)
{
    crt::srand(1);
    view->StepParticles();
    view->SeedParticles();
    for (int f = 0; f < 60; ++f)
        view->StepParticles();
    FluidScene& s = view->m_scene;
    workers::SetThreadCount(4);
    TankDensity tank;
    tank.Make(GRID_NX, GRID_NY, GRID_NZ, PARTICLE_COUNT);
    std::vector<float> density(GRID_NODES, -1.0f);
    std::vector<Float3> nodePos(GRID_NODES);
    const auto check = [&](const char* what) {
        view->BuildDensityField();
        tank.Build(DEFAULT_CONSTANTS, s.m_boxMin, s.m_boxMax, s.m_pos, density.data(), nodePos.data());
        EXPECT_TRUE(SameBytes(density, static_cast<const float*>(s.m_density))) << what;
        EXPECT_TRUE(SameBytes(nodePos, static_cast<const Float3*>(s.m_nodePos))) << what;
    };
    check("the first build");
    for (int i = 0; i < 40; ++i)
        s.m_pos[i] = {0.9f - 0.01f * float(i), 0.4f, 0.95f};
    check("particles moved to the top corner");
    s.m_boxMin = {-1.02f, -0.5f, -0.97f};
    s.m_boxMax = {0.98f, 0.5f, 1.03f};
    check("the box moved");
    for (int i = 0; i < PARTICLE_COUNT; ++i)
        s.m_pos[i].z = -0.9f;
    check("every particle on the floor");
}

} // namespace
