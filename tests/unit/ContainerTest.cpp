// The six walls of the box: 800 quads, each face twice with opposite windings and normals.
#include "SceneFixture.h"

namespace {

// Every test starts from the recording of a single DrawContainer call and only reads it.
class ContainerTest : public SceneTest {
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        // Unequal extents away from the origin, so that axes cannot be mixed up.
        view->m_scene.m_boxMin = {-0.3f, -0.2f, -0.9f};
        view->m_scene.m_boxMax = {1.1f, 0.6f, 0.4f};
        BuildGrid();
        // Drops whatever was recorded so far, so that calls[0] is the first call of DrawContainer.
        glrec::Reset();
        view->DrawContainer();
    }
};

struct Pass {
    Float3 normal;
    int axis; // the face axis: 0 x, 1 y, 2 z
    size_t quads;
};

// The expected batches in drawing order. Quads span four node steps, the last ones three, which
// makes 10 intervals along x and z and 5 along y. An x face thus has 5 × 10 = 50 quads and a y
// face 10 × 10 = 100, doubled because each pass covers both opposite faces.
constexpr Pass PASSES[6] = {
    {{1, 0, 0}, 0, 100}, {{-1, 0, 0}, 0, 100}, {{0, -1, 0}, 1, 200},
    {{0, 1, 0}, 1, 200}, {{0, 0, 1}, 2, 100},  {{0, 0, -1}, 2, 100},
};

float Coord(const std::array<float, 3>& p, int axis)
{
    return p[axis];
}

} // namespace

TEST_F(ContainerTest, SetsItsStateThenSixBatchesWithOneNormalEach)
{
    const std::vector<glrec::Call>& calls = glrec::Calls();
    // Stops the test here if there are too few calls, as the next lines index the first five.
    ASSERT_GE(calls.size(), 5u);
    EXPECT_TRUE(calls[0].Is("glEnable") && calls[0].args[0] == GL_CULL_FACE);
    EXPECT_TRUE(calls[1].Is("glBlendFunc") && calls[1].args[0] == GL_SRC_ALPHA && calls[1].args[1] == GL_ONE);
    EXPECT_TRUE(calls[2].Is("glDisable") && calls[2].args[0] == GL_DEPTH_TEST);
    EXPECT_TRUE(calls[3].Is("glEnable") && calls[3].args[0] == GL_LIGHTING);
    EXPECT_TRUE(calls[4].Is("glColor4f") && calls[4].args[0] == 0.2f && calls[4].args[3] == 0.5f);

    EXPECT_EQ(glrec::CallsNamed("glNormal3f").size(), 6u);
    // 800 quads of four corners each.
    EXPECT_EQ(glrec::CallsNamed("glVertex3fv").size(), 3200u);
    const std::vector<glrec::Primitive> batches = glrec::Primitives();
    ASSERT_EQ(batches.size(), 6u);
    for (int p = 0; p < 6; ++p) {
        EXPECT_EQ(batches[p].mode, GL_QUADS);
        EXPECT_EQ(batches[p].vertices.size(), 4 * PASSES[p].quads) << "pass " << p + 1;
        for (const glrec::Vertex& v : batches[p].vertices)
            ASSERT_TRUE(SameBits(v.normal, PASSES[p].normal)) << "pass " << p + 1;
    }
    EXPECT_EQ(glrec::Errors(), 0);
}

TEST_F(ContainerTest, QuadsAlternateLowAndHighFaceRunClockwiseFromTheirNormalAndTileTheFace)
{
    const std::vector<glrec::Primitive> batches = glrec::Primitives();
    ASSERT_EQ(batches.size(), 6u);
    // The outermost node layers, which match the box corners up to rounding.
    const Float3& lo = Node(0, 0, 0);
    const Float3& hi = Node(39, 19, 39);
    const float low[3] = {lo.x, lo.y, lo.z};
    const float high[3] = {hi.x, hi.y, hi.z};
    for (int p = 0; p < 6; ++p) {
        const Pass& pass = PASSES[p];
        const std::vector<glrec::Vertex>& v = batches[p].vertices;
        // The two axes lying in the face, taken cyclically: for axis 1 they are 2 and 0.
        const int a1 = (pass.axis + 1) % 3, a2 = (pass.axis + 2) % 3;
        double area[2] = {0.0, 0.0};
        for (size_t q = 0; q < v.size() / 4; ++q) {
            const int face = q % 2;
            for (int k = 0; k < 4; ++k) {
                // Exact equality holds only against the node positions; the box corners themselves
                // may differ in the last bits.
                ASSERT_EQ(Coord(v[4 * q + k].position, pass.axis), face ? high[pass.axis] : low[pass.axis])
                    << "pass " << p + 1 << " quad " << q;
                // Checks the turn at all four corners, wrapping round: k = 3 uses corners 3, 0 and
                // 1.
                const auto turn = Turn(v[4 * q + k].position, v[4 * q + (k + 1) % 4].position,
                                       v[4 * q + (k + 2) % 4].position);
                ASSERT_LT(Dot(turn, pass.normal), 0.0) << "pass " << p + 1 << " quad " << q;
            }
            const auto& c0 = v[4 * q].position;
            const auto& c2 = v[4 * q + 2].position;
            // Corners 0 and 2 are diagonal, so their differences are the sides of the rectangle;
            // abs removes the sign that depends on the winding.
            area[face] += std::abs((double(c2[a1]) - c0[a1]) * (double(c2[a2]) - c0[a2]));
        }
        // For the x faces this is 0.8 × 1.3 = 1.04, which the 50 quads of each face must add up
        // to.
        const double faceArea = (double(high[a1]) - low[a1]) * (double(high[a2]) - low[a2]);
        EXPECT_NEAR(area[0], faceArea, 1e-5) << "pass " << p + 1;
        EXPECT_NEAR(area[1], faceArea, 1e-5) << "pass " << p + 1;
    }
}

TEST_F(ContainerTest, PassOneStartsAndEndsOnTheLatticeNodes)
{
    const std::vector<glrec::Primitive> batches = glrec::Primitives();
    const std::vector<glrec::Vertex>& v = batches.at(0).vertices;
    // Two quads: the first on the low face at x = 0, the second over the same y and z on the high
    // face at x = 39.
    const int first[8][3] = {{0, 0, 0}, {0, 0, 4}, {0, 4, 4}, {0, 4, 0}, {39, 0, 0}, {39, 0, 4}, {39, 4, 4}, {39, 4, 0}};
    for (int k = 0; k < 8; ++k)
        EXPECT_TRUE(SameBits(v[k].position, Node(first[k][0], first[k][1], first[k][2]))) << k;
    // The last intervals are three nodes wide: [36, 39] along z, [16, 19] along y.
    const int last[4][3] = {{39, 16, 36}, {39, 16, 39}, {39, 19, 39}, {39, 19, 36}};
    for (int k = 0; k < 4; ++k)
        EXPECT_TRUE(SameBits(v[v.size() - 4 + k].position, Node(last[k][0], last[k][1], last[k][2]))) << k;
    // Pass 2 winds the same first quad the other way.
    const std::vector<glrec::Vertex>& w = batches.at(1).vertices;
    // Starts at the same corner as pass 1 but visits the other three in reverse.
    const int reversed[4][3] = {{0, 0, 0}, {0, 4, 0}, {0, 4, 4}, {0, 0, 4}};
    for (int k = 0; k < 4; ++k)
        EXPECT_TRUE(SameBits(w[k].position, Node(reversed[k][0], reversed[k][1], reversed[k][2]))) << k;
}
