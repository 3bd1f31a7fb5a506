// The program's particle step, density field, crossings and normals against the
// straightforward stages, bit for bit, on every instruction-set level this processor has:
// over a whole scripted session of the running program, and on small scenes made to hit
// the edge cases.
#include "ReferenceStages.h"

#include "app/FluidApp.h"
#include "framework/System.h"
#include "framework/offscreen/Offscreen.h"
#include "view/FluidView.h"
#include "view/SimdLevel.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <memory>
#include <string>

namespace {

// Every member a stage of the particle step or the field writes.
struct Member {
    const char* name;
    const void* (*at)(const CFluidView&);
    std::size_t (*size)(const CFluidView&);
};

#define SCENE_MEMBER(m)                                                                                                \
    {#m, [](const CFluidView& v) -> const void* { return &v.m_scene.m; },                                             \
     [](const CFluidView&) { return sizeof(FluidScene::m); }}
#define SCENE_ARRAY(m)                                                                                                 \
    {#m, [](const CFluidView& v) -> const void* { return v.m_scene.m.begin(); },                                      \
     [](const CFluidView& v) { return v.m_scene.m.bytes(); }}
const Member kMembers[] = {
    SCENE_ARRAY(m_density),      SCENE_ARRAY(m_nodePos),      SCENE_ARRAY(m_crossX),
    SCENE_ARRAY(m_crossY),       SCENE_ARRAY(m_crossZ),       SCENE_ARRAY(m_crossNormalX),
    SCENE_ARRAY(m_crossNormalY), SCENE_ARRAY(m_crossNormalZ), SCENE_ARRAY(m_nodeNormal),
    SCENE_ARRAY(m_hasCrossX),    SCENE_ARRAY(m_hasCrossY),    SCENE_ARRAY(m_hasCrossZ),
    SCENE_ARRAY(m_pos),          SCENE_ARRAY(m_prevPos),      SCENE_ARRAY(m_vel),
    SCENE_MEMBER(m_boxMax),      SCENE_MEMBER(m_boxMin),
};
#undef SCENE_ARRAY
#undef SCENE_MEMBER

// The members that differ, with the first differing byte of each; empty when all agree.
std::string Differences(const CFluidView& program, const CFluidView& reference)
{
    std::string out;
    for (const Member& m : kMembers) {
        const auto* a = static_cast<const unsigned char*>(m.at(program));
        const auto* b = static_cast<const unsigned char*>(m.at(reference));
        if (std::memcmp(a, b, m.size(program)) == 0)
            continue;
        std::size_t k = 0;
        while (a[k] == b[k])
            ++k;
        out += std::string(m.name) + " (byte " + std::to_string(k) + ") ";
    }
    return out;
}

// A generator standing where the program's is: draws four values from the program's and
// finds them in a fresh sequence.
ReferenceRandom AlignedRandom()
{
    int seen[4];
    for (int& v : seen)
        v = crt::rand();
    ReferenceRandom scan;
    for (long n = 0; n < 100000000; ++n) {
        ReferenceRandom probe = scan;
        bool match = true;
        for (int v : seen)
            match = match && probe.Next() == v;
        if (match)
            return probe;
        scan.Next();
    }
    ADD_FAILURE() << "the generator's position was not found";
    return scan;
}

struct ParamName {
    std::string operator()(const ::testing::TestParamInfo<SimdLevel>& info) const { return SimdLevelName(info.param); }
};

class LevelTest : public ::testing::TestWithParam<SimdLevel> {
protected:
    void SetUp() override
    {
        if (GetParam() > BestSimdLevel())
            GTEST_SKIP() << "this processor has no " << SimdLevelName(GetParam());
        CapSimdLevel(GetParam());
    }
    void TearDown() override { CapSimdLevel(SimdLevel::AVX2); }
};

// ---- A session of the running program --------------------------------------------

constexpr int SESSION_FRAMES = 1000;

// Input before a frame: keys held over spans of frames, shakes and a long drag of the box,
// and new sizes of the view.
void DeliverInput(int frame)
{
    struct Hold {
        int vKey, from, to;
    };
    const Hold holds[] = {
        {VK_LEFT, 40, 120}, {'W', 200, 214}, {VK_NEXT, 300, 310}, {VK_UP, 320, 330},
        {'S', 420, 450},    {VK_RIGHT, 700, 760}, {'W', 860, 875},
    };
    for (const Hold& h : holds) {
        if (frame == h.from)
            offscreen::SetKeyDown(h.vKey, true);
        if (frame == h.to)
            offscreen::SetKeyDown(h.vKey, false);
    }

    // A sideways shake, a shake up and down, and a slow drag far out and back: the mouse
    // goes out and back along (dx, dy) per frame, period frames a round.
    struct Drag {
        int from, to, dx, dy, period;
    };
    const Drag drags[] = {{150, 190, 40, 0, 4}, {500, 530, 0, 30, 6}, {600, 680, 9, 5, 80}};
    for (const Drag& d : drags) {
        if (frame == d.from)
            offscreen::SendMouse(WM_LBUTTONDOWN, 100, 100);
        if (frame > d.from && frame < d.to) {
            const int t = (frame - d.from) % d.period;
            const int out = t < d.period / 2 ? t : d.period - t;
            offscreen::SendMouse(WM_MOUSEMOVE, 100 + d.dx * out, 100 + d.dy * out);
        }
        if (frame == d.to)
            offscreen::SendMouse(WM_LBUTTONUP, 100, 100);
    }

    if (frame == 250)
        offscreen::ResizeView(200, 150);
    if (frame == 550)
        offscreen::ResizeView(90, 260);
    if (frame == 800)
        offscreen::ResizeView(160, 160);
}

using SessionTest = LevelTest;

TEST_P(SessionTest, EveryFrameMatchesTheReferenceStages)
{
    // The program runs once per process (ctest gives every level its own).
    static bool started = false;
    if (started)
        GTEST_SKIP() << "one session per process: run each level on its own";
    started = true;

    ReferenceRandom random = AlignedRandom();
    ASSERT_TRUE(offscreen::Start(120, 120));
    CFluidView& program = *theApp.m_pView;
    auto reference = std::make_unique<CFluidView>();

    for (int frame = 1; frame <= SESSION_FRAMES; ++frame) {
        DeliverInput(frame);
        // Drags move the box between frames; the step of this frame sees where it is now.
        reference->m_scene.m_boxMin = program.m_scene.m_boxMin;
        reference->m_scene.m_boxMax = program.m_scene.m_boxMax;
        ASSERT_TRUE(offscreen::RunFrame()) << "frame " << frame;
        ASSERT_EQ(offscreen::FramesPresented(), static_cast<std::uint64_t>(frame));
        // Held keys change the iso level at the start of the frame.
        reference->m_scene.m_isoLevel = program.m_scene.m_isoLevel;

        ReferenceStepParticles(*reference, random);
        if (frame == 1)
            ReferenceSeedParticles(*reference, random);
        ReferenceBuildDensityField(*reference);
        ReferenceFindCrossings(*reference);
        ReferenceComputeNodeNormals(*reference);
        ReferenceComputeCrossingNormals(*reference);

        const std::string diff = Differences(program, *reference);
        ASSERT_TRUE(diff.empty()) << "frame " << frame << ": " << diff;
    }
    EXPECT_EQ(crt::rand(), random.Next()) << "the program drew a different number of random values";
    offscreen::Close();
}

INSTANTIATE_TEST_SUITE_P(Levels, SessionTest, ::testing::Values(SimdLevel::Scalar, SimdLevel::SSE2, SimdLevel::AVX2),
                         ParamName());

// ---- Scenes made for the edge cases -------------------------------------------------

// A scene: the box and the particles' positions and displacements.
struct Scene {
    const char* name;
    void (*make)(CFluidView& view);
};

// Particles i = 0..399 on a jittered lattice of the given spacing from a corner.
void Lattice(CFluidView& v, Float3 from, float spacing, int side)
{
    for (int i = 0; i < PARTICLE_COUNT; ++i) {
        const float jitter = 0.013f * static_cast<float>((i * 7919) % 17) / 17.0f;
        v.m_scene.m_pos[i] = {from.x + spacing * static_cast<float>(i % side) + jitter,
                      from.y + spacing * static_cast<float>(i / side % side) - jitter,
                      from.z + spacing * static_cast<float>(i / (side * side)) + 0.5f * jitter};
        v.m_scene.m_vel[i] = {0.003f * static_cast<float>(i % 5) - 0.006f, 0.0f, 0.002f * static_cast<float>(i % 3)};
        v.m_scene.m_prevPos[i] = v.m_scene.m_pos[i];
    }
}

const Scene kScenes[] = {
    {"DenseClusterWithNonFiniteParticles",
     [](CFluidView& v) {
         v.m_scene.m_boxMin = DEFAULT_BOX_MIN;
         v.m_scene.m_boxMax = DEFAULT_BOX_MAX;
         Lattice(v, {-0.3f, -0.3f, -0.3f}, 0.04f, 8);
         const float inf = std::numeric_limits<float>::infinity();
         const float nan = std::numeric_limits<float>::quiet_NaN();
         v.m_scene.m_pos[7].x = nan;
         v.m_scene.m_pos[40].y = inf;
         v.m_scene.m_pos[41].z = -inf;
         v.m_scene.m_vel[200] = {nan, 0.0f, 0.0f};
         v.m_scene.m_pos[399] = {1e30f, -1e30f, 1e30f};
     }},
    {"CoincidentParticlesAndParticlesOnNodes",
     [](CFluidView& v) {
         v.m_scene.m_boxMin = DEFAULT_BOX_MIN;
         v.m_scene.m_boxMax = DEFAULT_BOX_MAX;
         Lattice(v, {-0.9f, -0.4f, -0.9f}, 0.09f, 10);
         for (int i = 100; i < 140; i += 2)
             v.m_scene.m_pos[i + 1] = v.m_scene.m_pos[i];
         // Exactly on the first node before the first step: an infinite term.
         v.m_scene.m_pos[300] = v.m_scene.m_prevPos[300] = DEFAULT_BOX_MIN;
     }},
    {"WindowsCutByEveryWallOfAMovedBox",
     [](CFluidView& v) {
         v.m_scene.m_boxMin = {-0.7f, -0.35f, -1.3f};
         v.m_scene.m_boxMax = {1.1f, 0.9f, 0.4f};
         // Corners, faces and a little outside each wall: windows of every width.
         for (int i = 0; i < PARTICLE_COUNT; ++i) {
             const float f = static_cast<float>(i % 20) / 19.0f;
             const float g = static_cast<float>(i / 20) / 19.0f;
             const float lo[3] = {v.m_scene.m_boxMin.x, v.m_scene.m_boxMin.y, v.m_scene.m_boxMin.z};
             const float hi[3] = {v.m_scene.m_boxMax.x, v.m_scene.m_boxMax.y, v.m_scene.m_boxMax.z};
             float c[3];
             for (int k = 0; k < 3; ++k)
                 c[k] = lo[k] + (hi[k] - lo[k]) * (k == i % 3 ? (i % 2 ? 1.02f : -0.02f) : (k == 0 ? f : g));
             v.m_scene.m_pos[i] = {c[0], c[1], c[2]};
             v.m_scene.m_vel[i] = {0.0f, 0.0f, 0.0f};
             v.m_scene.m_prevPos[i] = v.m_scene.m_pos[i];
         }
     }},
    {"FlatBox",
     [](CFluidView& v) {
         v.m_scene.m_boxMin = {0.25f, -0.5f, -1.0f};
         v.m_scene.m_boxMax = {0.25f, 0.5f, 1.0f};
         Lattice(v, {0.2f, -0.4f, -0.9f}, 0.05f, 7);
     }},
};

class SceneTest : public LevelTest {};

// Each scene's field, then three steps each followed by the field, in the program and in
// the reference; the box tests of both draw the same values.
TEST_P(SceneTest, StepAndFieldMatchTheReferenceOnEveryScene)
{
    for (const Scene& scene : kScenes) {
        SCOPED_TRACE(scene.name);
        auto program = std::make_unique<CFluidView>();
        auto reference = std::make_unique<CFluidView>();
        scene.make(*program);
        scene.make(*reference);
        ReferenceRandom random = AlignedRandom();
        for (int step = 0; step <= 3; ++step) {
            if (step > 0) {
                program->StepParticles();
                ReferenceStepParticles(*reference, random);
            }
            program->BuildDensityField();
            ReferenceBuildDensityField(*reference);
            const std::string diff = Differences(*program, *reference);
            ASSERT_TRUE(diff.empty()) << "step " << step << ": " << diff;
        }
        EXPECT_EQ(crt::rand(), random.Next()) << "the program drew a different number of random values";
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, SceneTest, ::testing::Values(SimdLevel::Scalar, SimdLevel::SSE2, SimdLevel::AVX2),
                         ParamName());

} // namespace

void PrintTo(SimdLevel level, std::ostream* os)
{
    *os << SimdLevelName(level);
}
