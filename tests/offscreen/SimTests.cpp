// Particle seeding and dynamics, keys and drags, on a view without a window. Every test
// accounts for the random values it expects the program to draw; the fixture then checks
// that the program's generator is exactly there.
#include "RandMirror.h"

#include "framework/System.h"
#include "view/FluidView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>

namespace {

RandMirror g_mirror;

// Finds where the program's generator stands by matching its next outputs against a
// fresh copy, for a test that does not count its draws.
void ResyncMirror()
{
    int seen[4];
    for (int& v : seen)
        v = crt::rand();
    RandMirror scan;
    int window[4] = {scan.Next(), scan.Next(), scan.Next(), scan.Next()};
    for (long n = 0; n < 10000000; ++n) {
        if (std::memcmp(window, seen, sizeof seen) == 0) {
            g_mirror = scan;
            return;
        }
        std::memmove(window, window + 1, sizeof window - sizeof window[0]);
        window[3] = scan.Next();
    }
    FAIL() << "the generator's position was not found";
}

bool SameBits(float a, float b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

class SimTest : public ::testing::Test {
protected:
    void SetUp() override { view = std::make_unique<CFluidView>(); }
    // The next value from both generators must agree: the test drew what it said.
    void TearDown() override { EXPECT_EQ(crt::rand(), g_mirror.Next()) << "random draws out of step"; }

    // The listed particles, and the rest on a lattice 0.11 apart in the -x half of the
    // default box, at rest: no pair but the listed ones is close, nothing leaves the box.
    void PlaceOnly(std::initializer_list<Float3> positions)
    {
        view->m_scene.m_boxMin = DEFAULT_BOX_MIN;
        view->m_scene.m_boxMax = DEFAULT_BOX_MAX;
        int i = 0;
        for (const Float3& p : positions)
            view->m_scene.m_pos[i++] = p;
        for (int a = 0; i < PARTICLE_COUNT; ++i, ++a) {
            view->m_scene.m_pos[i] = {-0.95f + 0.11f * static_cast<float>(a % 10),
                              -0.45f + 0.11f * static_cast<float>(a / 10 % 4),
                              -0.85f + 0.11f * static_cast<float>(a / 40)};
        }
        for (int k = 0; k < PARTICLE_COUNT; ++k) {
            view->m_scene.m_vel[k] = {0, 0, 0};
            view->m_scene.m_prevPos[k] = view->m_scene.m_pos[k];
        }
    }

    std::unique_ptr<CFluidView> view;
};

TEST_F(SimTest, FirstStepOnTheZeroStateThenSeedingDrawInOrder)
{
    // The zero state: every pair coincides (no push), and every particle falls below the
    // floor at 0 and is put back, then lies above the ceiling at 0 unless its offset was 0.
    view->StepParticles();
    for (int i = 0; i < PARTICLE_COUNT; ++i) {
        const int r = g_mirror.Next() % 10000;
        if (r != 0)
            g_mirror.Next();
        ASSERT_TRUE(std::isfinite(view->m_scene.m_pos[i].z));
        EXPECT_EQ(view->m_scene.m_pos[i].x, 0.0f);
        EXPECT_EQ(view->m_scene.m_pos[i].y, 0.0f);
    }

    view->SeedParticles();
    for (int i = 0; i < PARTICLE_COUNT; ++i) {
        const float z = static_cast<float>(double(g_mirror.Next() % 10000) * double(RANDOM_SCALE));
        const float y = static_cast<float>(double(g_mirror.Next() % 10000) * double(RANDOM_SCALE));
        const float x = static_cast<float>(double(g_mirror.Next() % 10000) * double(RANDOM_SCALE));
        ASSERT_TRUE(SameBits(view->m_scene.m_pos[i].x, x) && SameBits(view->m_scene.m_pos[i].y, y) && SameBits(view->m_scene.m_pos[i].z, z))
            << "particle " << i;
        EXPECT_TRUE(std::memcmp(&view->m_scene.m_prevPos[i], &view->m_scene.m_pos[i], sizeof(Float3)) == 0);
        EXPECT_EQ(view->m_scene.m_vel[i].x, 0.0f);
        EXPECT_EQ(view->m_scene.m_vel[i].y, 0.0f);
        EXPECT_EQ(view->m_scene.m_vel[i].z, 0.0f);
        EXPECT_LE(view->m_scene.m_pos[i].x, 0.9999f);
        EXPECT_GE(view->m_scene.m_pos[i].x, 0.0f);
    }
    EXPECT_EQ(view->m_scene.m_boxMin.x, -1.0f);
    EXPECT_EQ(view->m_scene.m_boxMin.y, -0.5f);
    EXPECT_EQ(view->m_scene.m_boxMin.z, -1.0f);
    EXPECT_EQ(view->m_scene.m_boxMax.x, 1.0f);
    EXPECT_EQ(view->m_scene.m_boxMax.y, 0.5f);
    EXPECT_EQ(view->m_scene.m_boxMax.z, 1.0f);
}

TEST_F(SimTest, StepsAfterSeedingKeepEveryParticleInsideTheBox)
{
    view->StepParticles();
    view->SeedParticles();
    for (int step = 0; step < 40; ++step) {
        view->StepParticles();
        for (const Float3& p : view->m_scene.m_pos) {
            ASSERT_TRUE(p.x >= view->m_scene.m_boxMin.x && p.x <= view->m_scene.m_boxMax.x);
            ASSERT_TRUE(p.y >= view->m_scene.m_boxMin.y && p.y <= view->m_scene.m_boxMax.y);
            ASSERT_TRUE(p.z >= view->m_scene.m_boxMin.z && p.z <= view->m_scene.m_boxMax.z);
        }
    }
    ResyncMirror();
}

TEST_F(SimTest, WithNothingCloseOrOutsideAStepDrawsNothingAndGravityActs)
{
    PlaceOnly({{0.0f, 0.0f, 0.5f}});
    view->m_scene.m_vel[0] = {0.0f, 0.0f, -0.02f};
    for (int step = 0; step < 3; ++step) {
        const Float3 before = view->m_scene.m_pos[0];
        const float vz = view->m_scene.m_vel[0].z;
        view->StepParticles();
        EXPECT_TRUE(SameBits(view->m_scene.m_pos[0].z, (before.z + vz) - GRAVITY_PER_STEP));
        EXPECT_TRUE(SameBits(view->m_scene.m_vel[0].z, view->m_scene.m_pos[0].z - before.z));
        EXPECT_NEAR(view->m_scene.m_vel[0].z, vz - 0.01f, 1e-6f);
        EXPECT_EQ(view->m_scene.m_pos[0].x, 0.0f);
    }
}

TEST_F(SimTest, ACoordinateOnTheWallStaysAndDrawsNothing)
{
    // After the motion pass the particle lies exactly on the -x and +y walls.
    PlaceOnly({{-1.0f, 0.5f, 0.01f + GRAVITY_PER_STEP}});
    view->StepParticles();
    EXPECT_EQ(view->m_scene.m_pos[0].x, -1.0f);
    EXPECT_EQ(view->m_scene.m_pos[0].y, 0.5f);
}

TEST_F(SimTest, AParticleBelowTheFloorIsPutBackWithTheDrawnOffset)
{
    PlaceOnly({{0.0f, 0.0f, -1.0f}});
    view->StepParticles();
    const double w = (double(g_mirror.Next() % 10000) * double(RANDOM_SCALE)) * double(WALL_OFFSET_SCALE);
    EXPECT_TRUE(SameBits(view->m_scene.m_pos[0].z, static_cast<float>(double(-1.0f) + w)));
    EXPECT_GE(view->m_scene.m_pos[0].z, -1.0f);
    EXPECT_LT(view->m_scene.m_pos[0].z, -1.0f + 0.001f);
}

TEST_F(SimTest, PairPushes)
{
    struct Case {
        const char* name;
        float gap;
        bool pushed;
    };
    const Case cases[] = {{"exactly the radius apart", REPULSION_RADIUS, false}, {"closer", 0.06f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // From x = 0 the gap is exact; gravity moves both alike.
        PlaceOnly({{0.0f, 0.0f, 0.0f}, {c.gap, 0.0f, 0.0f}});
        const float gapAfterMotion = view->m_scene.m_pos[1].x - view->m_scene.m_pos[0].x;
        view->StepParticles();
        const float d = view->m_scene.m_pos[1].x - view->m_scene.m_pos[0].x;
        if (!c.pushed) {
            EXPECT_EQ(d, gapAfterMotion);
        } else {
            EXPECT_NEAR(d, REPULSION_RADIUS, 1e-6f);
            // Each moved by half of the missing distance, along x only.
            EXPECT_NEAR(-view->m_scene.m_pos[0].x, (REPULSION_RADIUS - c.gap) / 2, 1e-6f);
            EXPECT_EQ(view->m_scene.m_pos[0].y, 0.0f);
        }
    }
}

TEST_F(SimTest, CoincidentParticlesStayFinite)
{
    PlaceOnly({{0.3f, 0.1f, 0.2f}, {0.3f, 0.1f, 0.2f}});
    view->StepParticles();
    EXPECT_EQ(view->m_scene.m_pos[0].x, 0.3f);
    EXPECT_EQ(view->m_scene.m_pos[1].x, 0.3f);
}

} // namespace
