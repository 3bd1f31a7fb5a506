// A tank-2 scene on 1, 2, 3 and 7 threads: every stage's output and every GL call of the
// frame's drawing the same, bit for bit (one thread runs the plain stages, more threads the
// parts of surface/TankGrid.h, surface/TankDensity.h and surface/PolygonArrays.h).
#include "GlRecorder.h"

#include "framework/System.h"
#include "parallel/Workers.h"
#include "view/FluidView.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int TANK = 2;

// What a frame leaves: the scene's arrays after the surface stages, and the calls drawn.
struct Frame {
    std::vector<std::string> arrays;
    std::vector<glrec::Call> calls;
};

template <class T>
std::string Bytes(const SceneArray<T>& a)
{
    return std::string(reinterpret_cast<const char*>(static_cast<const T*>(a)), a.bytes());
}

class TankThreadsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The particles of two frames in a row, from the frame cycle's own steps.
        crt::srand(1);
        FluidScene scene(TANK);
        scene.m_boxMin = {-2.0f, -1.0f, -2.0f};
        scene.m_boxMax = {2.0f, 1.0f, 2.0f};
        scene.StepParticles();
        scene.SeedParticles();
        for (int f = 0; f < 40; ++f)
            scene.StepParticles();
        for (int k = 0; k < 2; ++k) {
            s_pos[k].assign(scene.m_pos.begin(), scene.m_pos.end());
            scene.StepParticles();
        }
        s_boxMin = scene.m_boxMin;
        s_boxMax = scene.m_boxMax;
    }
    void TearDown() override { workers::SetThreadCount(1); }

    // Two frames of a fresh view on `threads` threads; what the second leaves.
    static Frame Run(int threads)
    {
        workers::SetThreadCount(threads);
        auto view = std::make_unique<CFluidView>();
        EXPECT_TRUE(view->ResetIntoTank(TANK));
        FluidScene& s = view->m_scene;
        s.m_boxMin = s_boxMin;
        s.m_boxMax = s_boxMax;
        view->m_cx = 700;
        view->m_cy = 700;
        Frame out;
        for (const std::vector<Float3>& pos : s_pos) {
            std::copy(pos.begin(), pos.end(), s.m_pos.begin());
            glrec::Reset();
            view->SetupRenderState();
            view->BuildDensityField();
            view->FindCrossings();
            view->ComputeNodeNormals();
            view->ComputeCrossingNormals();
            view->DrawWallCaps();
            view->DrawInteriorCells();
            view->DrawContainer();
        }
        out.calls = glrec::Calls();
        out.arrays = {Bytes(s.m_density),      Bytes(s.m_nodePos),      Bytes(s.m_hasCrossX),    Bytes(s.m_hasCrossY),
                      Bytes(s.m_hasCrossZ),    Bytes(s.m_crossX),       Bytes(s.m_crossY),       Bytes(s.m_crossZ),
                      Bytes(s.m_nodeNormal),   Bytes(s.m_crossNormalX), Bytes(s.m_crossNormalY), Bytes(s.m_crossNormalZ)};
        glrec::Reset();
        return out;
    }

    static std::vector<Float3> s_pos[2];
    static Float3 s_boxMin, s_boxMax;
};

std::vector<Float3> TankThreadsTest::s_pos[2];
Float3 TankThreadsTest::s_boxMin;
Float3 TankThreadsTest::s_boxMax;

const char* const ARRAY_NAMES[] = {"m_density",    "m_nodePos",      "m_hasCrossX",    "m_hasCrossY",
                                   "m_hasCrossZ",  "m_crossX",       "m_crossY",       "m_crossZ",
                                   "m_nodeNormal", "m_crossNormalX", "m_crossNormalY", "m_crossNormalZ"};

TEST_F(TankThreadsTest, EveryStageAndEveryCallTheSameOnAnyThreadCount)
{
    const Frame one = Run(1);
    // A surface worth the name: thousands of vertices from the arrays.
    std::size_t vertices = 0;
    for (const glrec::Call& c : one.calls)
        vertices += c.Is("glArrayElement");
    EXPECT_GT(vertices, 5000u);
    EXPECT_EQ(glrec::Errors(), 0);
    for (const int threads : {2, 3, 7}) {
        const Frame other = Run(threads);
        for (std::size_t a = 0; a < one.arrays.size(); ++a)
            EXPECT_TRUE(other.arrays[a] == one.arrays[a]) << ARRAY_NAMES[a] << " on " << threads << " threads";
        ASSERT_EQ(other.calls.size(), one.calls.size()) << threads << " threads";
        for (std::size_t k = 0; k < one.calls.size(); ++k) {
            const glrec::Call& a = one.calls[k];
            const glrec::Call& b = other.calls[k];
            ASSERT_TRUE(a.Is(b.name) && a.argc == b.argc &&
                        std::memcmp(a.args, b.args, sizeof(double) * std::size_t(a.argc)) == 0)
                << threads << " threads, call " << k << " " << a.name;
        }
    }
}

} // namespace
