// The per-frame render state, and the GL state each drawing stage hands to the next.
#include "SceneFixture.h"
#include "math/CrMath.h"

#include <string>

namespace {

using RenderStateTest = SceneTest;

// Arguments are compared as doubles, the type the recorder keeps them in, so a constant the view
// passes as a float needs its f here: 0.2f widens to about 0.200000003, which does not equal 0.2.
struct ExpectedCall {
    const char* name;
    std::vector<double> args;
};

} // namespace

// The whole log is compared, so an added, missing or reordered call fails as surely as a wrong
// argument. The fixture clears the log after making the view, so the first entry comes from
// SetupRenderState.
TEST_F(RenderStateTest, SetsLightMaterialBlendingProjectionAndCameraInOrder)
{
    // Unequal sides make a swapped aspect ratio show: 700 / 677 is about 1.034, its inverse about
    // 0.967.
    view->m_cx = 700;
    view->m_cy = 677;
    view->SetupRenderState();

    // The eye lies at distance d from the origin, with theta measured from the z axis: about
    // (0.212, -2.985, 0.212). The comparison is exact, so the grouping of the products below
    // matters too; another order may round differently.
    const double d = 3.0, theta = 1.5, phi = -1.5; // the defaults, exact as floats
    const std::vector<ExpectedCall> expected = {
        {"glLightfv", {GL_LIGHT0, GL_POSITION, 500, 100, 500, 0}},
        {"glMaterialfv", {GL_FRONT, GL_SPECULAR, 0.5, 0.5, 0.5, 1}},
        {"glMaterialfv", {GL_FRONT, GL_SHININESS, 10}},
        {"glMaterialfv", {GL_FRONT, GL_EMISSION, 0, 0, 0, 1}},
        {"glLightfv", {GL_LIGHT0, GL_AMBIENT, 0.2f, 0.2f, 0.2f, 1}},
        {"glLightfv", {GL_LIGHT0, GL_DIFFUSE, 0.9f, 0.9f, 0.9f, 1}},
        {"glEnable", {GL_LIGHT0}},
        {"glLightModelf", {GL_LIGHT_MODEL_LOCAL_VIEWER, 0.9f}},
        {"glEnable", {GL_LIGHTING}},
        {"glColorMaterial", {GL_FRONT, GL_AMBIENT_AND_DIFFUSE}},
        {"glEnable", {GL_COLOR_MATERIAL}},
        {"glDisable", {GL_DEPTH_TEST}},
        {"glEnable", {GL_BLEND}},
        {"glBlendFunc", {GL_SRC_ALPHA, GL_ONE}},
        {"glClearColor", {0, 0, 0, 0}},
        {"glClear", {GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT}},
        {"glMatrixMode", {GL_PROJECTION}},
        {"glLoadIdentity", {}},
        {"gluPerspective", {60.0, 700.0 / 677.0, 0.1, 500.0}},
        {"glViewport", {0, 0, 700, 677}},
        {"glMatrixMode", {GL_MODELVIEW}},
        {"glLoadIdentity", {}},
        {"gluLookAt",
         {(d * crmath::Sin(theta)) * crmath::Cos(phi), (d * crmath::Sin(theta)) * crmath::Sin(phi), d * crmath::Cos(theta), 0, 0, 0,
          0, 0, 1}},
        {"glDisable", {GL_CULL_FACE}},
    };

    const std::vector<glrec::Call>& calls = glrec::Calls();
    // Equal sizes keep both lists in range in the loop below.
    ASSERT_EQ(calls.size(), expected.size());
    for (size_t k = 0; k < expected.size(); ++k) {
        EXPECT_STREQ(calls[k].name, expected[k].name) << "call " << k;
        // This stops the test before the argument loop could read past the expected list.
        ASSERT_EQ(calls[k].argc, int(expected[k].args.size())) << expected[k].name;
        for (int a = 0; a < calls[k].argc; ++a)
            EXPECT_EQ(calls[k].args[a], expected[k].args[a]) << expected[k].name << " argument " << a;
    }
}

TEST_F(RenderStateTest, EachDrawingStageLeavesTheStateTheNextOneRelies)
{
    view->m_cx = 320;
    view->m_cy = 240;
    // Forty particles in a row, x from -0.5 to 0.28, give the stages a liquid to draw; the others
    // stay parked.
    for (int i = 0; i < 40; ++i)
        view->m_scene.m_pos[i] = {-0.5f + 0.02f * i, 0.0f, -0.9f};

    view->SetupRenderState();
    EXPECT_TRUE(glrec::IsEnabled(GL_LIGHTING));
    EXPECT_TRUE(glrec::IsEnabled(GL_LIGHT0));
    EXPECT_TRUE(glrec::IsEnabled(GL_COLOR_MATERIAL));
    EXPECT_TRUE(glrec::IsEnabled(GL_BLEND));
    EXPECT_FALSE(glrec::IsEnabled(GL_DEPTH_TEST));
    EXPECT_FALSE(glrec::IsEnabled(GL_CULL_FACE));
    EXPECT_EQ(glrec::MatrixMode(), GLenum(GL_MODELVIEW));

    const size_t before = glrec::Calls().size();
    // The order matters: crossings are found from the densities and node positions, and node
    // normals are computed only for cells with a crossed edge.
    view->BuildDensityField();
    view->FindCrossings();
    view->ComputeNodeNormals();
    view->ComputeCrossingNormals();
    EXPECT_EQ(before, glrec::Calls().size()) << "the field stages make no GL call";

    view->DrawWallCaps();
    // The caps leave lighting off, so the interior stage has to switch it on itself.
    EXPECT_FALSE(glrec::IsEnabled(GL_LIGHTING));
    EXPECT_EQ(glrec::CurrentColor(), (std::array<float, 4>{0.0f, 0.0f, 0.1f, 1.0f}));

    const size_t capsEnd = glrec::Calls().size();
    view->DrawInteriorCells();
    EXPECT_TRUE(glrec::IsEnabled(GL_LIGHTING));
    EXPECT_EQ(glrec::CurrentColor(), (std::array<float, 4>{0.0f, 0.0f, 0.1f, 1.0f}));
    // Without this, a frame with no surface could pass the state checks unnoticed.
    EXPECT_GT(glrec::Calls().size(), capsEnd + 100) << "the liquid draws a surface";

    view->DrawContainer();
    EXPECT_TRUE(glrec::IsEnabled(GL_CULL_FACE));
    EXPECT_TRUE(glrec::IsEnabled(GL_LIGHTING));
    EXPECT_TRUE(glrec::IsEnabled(GL_BLEND));
    EXPECT_FALSE(glrec::IsEnabled(GL_DEPTH_TEST));
    EXPECT_EQ(glrec::BlendFunc(), (std::array<GLenum, 2>{GL_SRC_ALPHA, GL_ONE}));
    EXPECT_EQ(glrec::CurrentColor(), (std::array<float, 4>{0.2f, 0.2f, 0.2f, 0.5f}));

    // The next frame switches culling off again.
    view->SetupRenderState();
    EXPECT_FALSE(glrec::IsEnabled(GL_CULL_FACE));
    EXPECT_FALSE(glrec::InsideBegin());
    EXPECT_EQ(glrec::Errors(), 0);
}
