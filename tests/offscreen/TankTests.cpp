// The bigger tanks on their own, without a window: the liquid settles on the floor and never
// leaves the box; a scene steps to the same bits on any number of threads; the surface of a
// big grid follows its rules; a tank that cannot be had leaves the view's scene as it was.
#include "framework/System.h"
#include "parallel/Workers.h"
#include "scene/FluidScene.h"
#include "surface/CellEdges.h"
#include "view/FluidView.h"
#include "view/SimdLevel.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#if defined(__linux__)
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace {

// The frame cycle's order without drawing: the first frame steps, then seeds.
void RunFrames(FluidScene& scene, int frames)
{
    for (int f = 0; f < frames; ++f) {
        scene.StepParticles();
        if (f == 0)
            scene.SeedParticles();
        scene.BuildDensityField();
        scene.FindCrossings();
        scene.ComputeNodeNormals();
        scene.ComputeCrossingNormals();
    }
}

// The particles' mean height above the floor, as a share of the box's height.
double MeanHeightShare(const FluidScene& scene)
{
    double sum = 0.0;
    for (const Float3& p : scene.m_pos)
        sum += double(p.z) - double(scene.m_boxMin.z);
    return sum / scene.m_pos.size() / (double(scene.m_boxMax.z) - double(scene.m_boxMin.z));
}

// The index of the first particle outside the closed box, or -1.
int FirstOutside(const FluidScene& scene)
{
    const Float3& lo = scene.m_boxMin;
    const Float3& hi = scene.m_boxMax;
    for (int i = 0; i < scene.m_particleCount; ++i) {
        const Float3& p = scene.m_pos[i];
        if (!(p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z))
            return i;
    }
    return -1;
}

// The mean height share over frames [from, to) of tank k's undisturbed animation, with
// every particle checked inside the box after every step from the second frame on.
double SettledHeightShare(int tank, int from, int to)
{
    crt::srand(1);
    FluidScene scene(tank);
    RunFrames(scene, 1);
    double sum = 0.0;
    for (int f = 1; f < to; ++f) {
        scene.StepParticles();
        const int outside = FirstOutside(scene);
        EXPECT_EQ(outside, -1) << "tank " << tank << ", frame " << f;
        if (outside != -1)
            return 0.0;
        if (f >= from)
            sum += MeanHeightShare(scene);
    }
    return sum / (to - from);
}

// The scene's arrays and box, byte for byte: the name of the first that differs, or "".
std::string FirstDifference(const FluidScene& a, const FluidScene& b)
{
#define SAME_ARRAY(m)                                                                                                  \
    if (a.m.bytes() != b.m.bytes() || std::memcmp(a.m.begin(), b.m.begin(), a.m.bytes()) != 0)                        \
        return #m;
    SAME_ARRAY(m_density)
    SAME_ARRAY(m_nodePos)
    SAME_ARRAY(m_crossX)
    SAME_ARRAY(m_crossY)
    SAME_ARRAY(m_crossZ)
    SAME_ARRAY(m_crossNormalX)
    SAME_ARRAY(m_crossNormalY)
    SAME_ARRAY(m_crossNormalZ)
    SAME_ARRAY(m_nodeNormal)
    SAME_ARRAY(m_hasCrossX)
    SAME_ARRAY(m_hasCrossY)
    SAME_ARRAY(m_hasCrossZ)
    SAME_ARRAY(m_pos)
    SAME_ARRAY(m_prevPos)
    SAME_ARRAY(m_vel)
#undef SAME_ARRAY
    if (std::memcmp(&a.m_boxMax, &b.m_boxMax, sizeof a.m_boxMax) != 0 ||
        std::memcmp(&a.m_boxMin, &b.m_boxMin, sizeof a.m_boxMin) != 0)
        return "the box";
    return "";
}

class ThreadCountGuard {
public:
    ThreadCountGuard() : m_previous(workers::ThreadCount()) {}
    ~ThreadCountGuard() { workers::SetThreadCount(m_previous); }

private:
    int m_previous;
};

} // namespace

// A reset into tank k makes its scene: k times the box, k^3 times the particles and nodes,
// the camera k times as far, and the keys and the drag k times as strong. Reset keeps the
// tank; a tank out of range is refused and changes nothing.
TEST(TankTest, AResetIntoATankMakesItsSceneAndScalesTheInput)
{
    CFluidView view;
    for (const int tank : {2, 3, 1}) {
        SCOPED_TRACE(tank);
        ASSERT_TRUE(view.ResetIntoTank(tank));
        const float k = static_cast<float>(tank);
        for (int pass = 0; pass < 2; ++pass) {
            const FluidScene& s = view.m_scene;
            EXPECT_EQ(view.Tank(), tank);
            EXPECT_EQ(s.m_particleCount, PARTICLE_COUNT * tank * tank * tank);
            EXPECT_EQ(s.m_pos.size(), s.m_particleCount);
            EXPECT_EQ(s.m_nodes, GRID_NODES * tank * tank * tank);
            EXPECT_EQ(s.m_density.size(), s.m_nodes);
            EXPECT_EQ(s.m_distance, DEFAULT_DISTANCE * k);
            EXPECT_EQ(view.m_distanceKeyStep, k * CAMERA_KEY_STEP);
            EXPECT_EQ(view.m_dragScale, k * DRAG_SCALE);
            EXPECT_EQ(view.m_glInitPending, 1);
            view.Reset();
        }
    }
    for (const int bad : {0, 6, -1}) {
        EXPECT_FALSE(view.ResetIntoTank(bad));
        EXPECT_EQ(view.Tank(), 1);
    }
}

// Each coordinate of tank k's block is drawn as in tank 1 and multiplied by k.
TEST(TankTest, SeedingScalesTankOnesBlock)
{
    FluidScene one(1);
    FluidScene two(2);
    crt::srand(1);
    one.SeedParticles();
    crt::srand(1);
    two.SeedParticles();
    for (int i = 0; i < PARTICLE_COUNT; ++i) {
        const Float3 scaled = {one.m_pos[i].x * 2.0f, one.m_pos[i].y * 2.0f, one.m_pos[i].z * 2.0f};
        ASSERT_EQ(std::memcmp(&scaled, &two.m_pos[i], sizeof scaled), 0) << i;
    }
    EXPECT_EQ(two.m_boxMin.x, -2.0f);
    EXPECT_EQ(two.m_boxMin.y, -1.0f);
    EXPECT_EQ(two.m_boxMax.z, 2.0f);
}

// Tank 1's liquid settles about one and a half layers deep, 1 % of the box's height on
// average. At the same radius and gravity, tank k holds k times as many layers, which do not
// rest as quietly: the liquid of tanks 2 and 3 stands at about 3.5 % of the height (tank 1's
// own rule, every pair in index order, gives the same at that scale). Held here: it lies
// low, settled, and never leaves the box; the shares are recorded.
TEST(TankTest, TheLiquidSettlesLowInTheBoxAndStaysInside)
{
    constexpr int FROM = 400;
    constexpr int TO = 600;
    const double one = SettledHeightShare(1, FROM, TO);
    RecordProperty("HeightShareTank1", std::to_string(one));
    EXPECT_NEAR(one, 0.0105, 0.001);
    for (const int tank : {2, 3}) {
        const double share = SettledHeightShare(tank, FROM, TO);
        RecordProperty("HeightShareTank" + std::to_string(tank), std::to_string(share));
        EXPECT_GT(share, one) << "tank " << tank;
        EXPECT_LT(share, 0.05) << "tank " << tank;
    }
}

TEST(TankTest, ASceneStepsToTheSameBitsOnOneThreadAndOnSeveral)
{
    const ThreadCountGuard guard;
    for (const int tank : {2, 3}) {
        SCOPED_TRACE(tank);
        workers::SetThreadCount(1);
        crt::srand(1);
        FluidScene one(tank);
        RunFrames(one, 60);
        workers::SetThreadCount(7);
        crt::srand(1);
        FluidScene several(tank);
        RunFrames(several, 60);
        EXPECT_EQ(FirstDifference(one, several), "");
    }
}

// Tanks 2 to 5 draw from the shared random source only to seed.
TEST(TankTest, ABigTanksStepDrawsNothingFromTheSharedRandomSource)
{
    FluidScene scene(2);
    RunFrames(scene, 2);
    crt::srand(1);
    for (int f = 0; f < 20; ++f)
        scene.StepParticles();
    const int next = crt::rand();
    crt::srand(1);
    EXPECT_EQ(next, crt::rand());
}

namespace {

bool SameFloat3(const Float3& a, const Float3& b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The normal of cell n, as the rule reads: differences summed in order, scaled by 1/length.
Float3 ReferenceCellNormal(const FluidScene& s, int n)
{
    const float* d = s.m_density;
    const int y = s.m_stepY;
    const int z = s.m_stepZ;
    const double f000 = d[n], f100 = d[n + 1], f010 = d[n + y], f110 = d[n + y + 1];
    const double f001 = d[n + z], f101 = d[n + z + 1], f011 = d[n + z + y], f111 = d[n + z + y + 1];
    const Float3 g = {static_cast<float>((((f000 - f100) + (f011 - f111)) + (f010 - f110)) + (f001 - f101)),
                      static_cast<float>((((f000 - f010) + (f100 - f110)) + (f101 - f111)) + (f001 - f011)),
                      static_cast<float>((((f000 - f001) + (f100 - f101)) + (f110 - f111)) + (f010 - f011))};
    const double r = 1.0 / Length3(g);
    const auto one = [](double v) { return v == v ? static_cast<float>(v) : std::nanf(""); };
    return {one(g.x * r), one(g.y * r), one(g.z * r)};
}

Float3 Quarter(const Float3& a, const Float3& b, const Float3& c, const Float3& d)
{
    return {0.25f * (((a.x + b.x) + c.x) + d.x), 0.25f * (((a.y + b.y) + c.y) + d.y),
            0.25f * (((a.z + b.z) + c.z) + d.z)};
}

// The first node, edge or cell where the scene's crossings or normals depart from their
// rules taken one at a time, or "".
std::string FirstDepartureFromTheRules(const FluidScene& s)
{
    const std::uint8_t* flags[3] = {s.m_hasCrossX, s.m_hasCrossY, s.m_hasCrossZ};
    const Float3* points[3] = {s.m_crossX, s.m_crossY, s.m_crossZ};
    const int steps[3] = {1, s.m_stepY, s.m_stepZ};
    const CellEdgeTable cellEdges = CellEdgesOfGrid(s.m_stepY, s.m_stepZ);
    for (int z = 0; z < s.m_nz; ++z)
        for (int y = 0; y < s.m_ny; ++y)
            for (int x = 0; x < s.m_nx; ++x) {
                const int n = s.NodeIndex(x, y, z);
                const bool last[3] = {x == s.m_nx - 1, y == s.m_ny - 1, z == s.m_nz - 1};
                const std::string at = " at " + std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(z);
                for (int axis = 0; axis < 3; ++axis) {
                    Float3 p = {};
                    const bool crossed = !last[axis] && FluidScene::EdgeCrossing(s.m_nodePos[n], s.m_density[n],
                                                                                  s.m_nodePos[n + steps[axis]],
                                                                                  s.m_density[n + steps[axis]],
                                                                                  s.m_isoLevel, p);
                    if (flags[axis][n] != (crossed ? 1 : 0) || (crossed && !SameFloat3(p, points[axis][n])))
                        return "crossing of axis " + std::to_string(axis) + at;
                }
                const bool cell = !last[0] && !last[1] && !last[2];
                bool active = false;
                for (const CellEdge& e : cellEdges)
                    active = active || (cell && flags[e.axis][n + e.offset] != 0);
                if (cell && !SameFloat3(s.m_nodeNormal[n], active ? ReferenceCellNormal(s, n) : Float3{}))
                    return "cell normal" + at;

                const Float3* N = s.m_nodeNormal;
                Float3 expected[3];
                std::fill(expected, expected + 3,
                          N[s.NodeIndex(std::min(x, s.m_nx - 2), std::min(y, s.m_ny - 2), std::min(z, s.m_nz - 2))]);
                if (active && x >= 2 && x <= s.m_nx - 3 && y >= 2 && y <= s.m_ny - 3 && z >= 2 && z <= s.m_nz - 3) {
                    const int sy = s.m_stepY, sz = s.m_stepZ;
                    expected[0] = Quarter(N[n], N[n - sy], N[n - sy - sz], N[n - sz]);
                    expected[1] = Quarter(N[n], N[n - 1], N[n - 1 - sz], N[n - sz]);
                    expected[2] = Quarter(N[n], N[n - 1], N[n - 1 - sy], N[n - sy]);
                }
                const Float3* crossNormals[3] = {s.m_crossNormalX, s.m_crossNormalY, s.m_crossNormalZ};
                for (int axis = 0; axis < 3; ++axis)
                    if (!SameFloat3(crossNormals[axis][n], expected[axis]))
                        return "crossing normal of axis " + std::to_string(axis) + at;
            }
    return "";
}

} // namespace

// Rows of a bigger grid go in several runs: the stages give what their rules give edge by
// edge and cell by cell, also where one run meets the next, and every instruction set the
// same scene.
TEST(TankTest, TheSurfaceOfABigGridFollowsItsRulesAndIsTheSameOnEveryInstructionSet)
{
    const SimdLevel previous = ActiveSimdLevel();
    std::unique_ptr<FluidScene> first;
    for (const SimdLevel level : AvailableSimdLevels()) {
        SCOPED_TRACE(SimdLevelName(level));
        CapSimdLevel(level);
        crt::srand(1);
        auto scene = std::make_unique<FluidScene>(2);
        RunFrames(*scene, 40);
        const auto crossed = std::count(scene->m_hasCrossX.begin(), scene->m_hasCrossX.end(), 1);
        EXPECT_GT(crossed, 1000) << "a surface across many runs";
        EXPECT_EQ(FirstDepartureFromTheRules(*scene), "");
        if (first)
            EXPECT_EQ(FirstDifference(*first, *scene), "");
        else
            first = std::move(scene);
    }
    CapSimdLevel(previous);
}

// A sanitizer's allocator reports a held address space as a fault of its own rather than
// throwing std::bad_alloc: the case is for plain builds.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define AQUABOX_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define AQUABOX_SANITIZED 1
#endif
#endif

#if defined(__linux__) && !defined(AQUABOX_SANITIZED)
namespace {

// Holds the address space to what the process has now and 64 MB more, asks the view for
// tank 5 (about 450 MB), and ends the process: 0 when the view said no and kept its scene.
void ResetIntoTankFiveWithMemoryHeld()
{
    CFluidView view;
    view.SeedParticles();
    view.StepParticles();
    const Float3 before = view.m_scene.m_pos[7];
    long pages = 0;
    if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld", &pages) != 1)
            pages = 0;
        std::fclose(f);
    }
    const rlim_t limit = rlim_t(pages) * rlim_t(sysconf(_SC_PAGESIZE)) + (rlim_t(64) << 20);
    const rlimit held = {limit, limit};
    if (pages == 0 || setrlimit(RLIMIT_AS, &held) != 0)
        _exit(3);
    const bool made = view.ResetIntoTank(5);
    const bool intact = view.Tank() == 1 && view.m_scene.m_pos.size() == PARTICLE_COUNT &&
                        std::memcmp(&before, &view.m_scene.m_pos[7], sizeof before) == 0;
    _exit(!made && intact ? 0 : 1);
}

} // namespace

TEST(TankTest, ATankThatCannotBeHadLeavesTheSceneAsItWas)
{
    EXPECT_EXIT(ResetIntoTankFiveWithMemoryHeld(), ::testing::ExitedWithCode(0), "");
}
#endif
