// Crossings of the iso level on single edges and over the whole grid.
#include "SceneFixture.h"

namespace {

constexpr Float3 ORIGIN = {0.0f, 0.0f, 0.0f};
// The edge runs along x from 0 to 0.05, so an expected x is 0.05 times the weight of the second
// node.
constexpr Float3 TIP = {0.05f, 0.0f, 0.0f};
// Lies well off the edge, so a write to the output in a case without a crossing would show.
constexpr Float3 UNTOUCHED = {-7.0f, -7.0f, -7.0f};

// d1 and d2 are the densities at ORIGIN and TIP. The expected point is read only when crossed is
// true, so the other cases leave it empty.
struct CrossingCase {
    const char* what;
    float d1, d2, iso;
    bool crossed;
    Float3 out;
};

// Names the case in test listings.
void PrintTo(const CrossingCase& c, std::ostream* os)
{
    *os << c.what;
}

class EdgeCrossingTest : public ::testing::TestWithParam<CrossingCase> {};

} // namespace

// The first density must lie strictly above or below the level, while the second may lie on it. A
// node exactly on the level therefore counts only as the far end of an edge, and an edge lying
// wholly on the level has no crossing.
TEST_P(EdgeCrossingTest, CrossesOnlyFromAStrictSideAndBlendsTowardTheNearerLevel)
{
    const CrossingCase& c = GetParam();
    Float3 out = UNTOUCHED;
    EXPECT_EQ(CFluidView::EdgeCrossing(ORIGIN, c.d1, TIP, c.d2, c.iso, out), c.crossed) << c.what;
    // Compared by bits, so a point that is merely close fails, and without a crossing the output
    // must keep its old value.
    EXPECT_TRUE(SameBits(out, c.crossed ? c.out : UNTOUCHED))
        << c.what << ": " << out.x << ", " << out.y << ", " << out.z;
}

// The expected points weight the denser node by t = (iso - low) / (high - low). With 10, 30 and
// level 25, t is 15 / 20 = 0.75 and x is 0.75 * 0.05 = 0.0375. An infinite density makes t zero,
// which leaves the point on the finite node, whichever end that is.
INSTANTIATE_TEST_SUITE_P(
    Cases, EdgeCrossingTest,
    ::testing::Values(
        CrossingCase{"first high, halfway", 30.0f, 10.0f, 20.0f, true, {0.025f, 0.0f, 0.0f}},
        CrossingCase{"second high, t 0.75", 10.0f, 30.0f, 25.0f, true, {0.0375f, 0.0f, 0.0f}},
        CrossingCase{"first on the level", 20.0f, 10.0f, 20.0f, false, {}},
        CrossingCase{"second on the level above a low first", 10.0f, 20.0f, 20.0f, true, TIP},
        CrossingCase{"second on the level below a high first", 30.0f, 20.0f, 20.0f, true, TIP},
        CrossingCase{"both on the level", 20.0f, 20.0f, 20.0f, false, {}},
        CrossingCase{"both above", 30.0f, 21.0f, 20.0f, false, {}},
        CrossingCase{"both below", 3.0f, 19.0f, 20.0f, false, {}},
        CrossingCase{"first infinite: at the second node", INF, 10.0f, 20.0f, true, TIP},
        CrossingCase{"second infinite: at the first node", 10.0f, INF, 20.0f, true, ORIGIN},
        CrossingCase{"first not a number", NaN, 10.0f, 20.0f, false, {}},
        CrossingCase{"second not a number", 10.0f, NaN, 20.0f, false, {}}));

// Here t is 17 / 24, which has no exact binary form, so rounding it to float before the blend
// could change the last bits. The y and z of both ends are equal, yet they go through the same
// expression.
TEST(EdgeCrossingBlend, AllThreeComponentsBlendInDoubleWithUnroundedT)
{
    const Float3 p1 = {0.1f, 0.7f, -0.3f};
    const Float3 p2 = {0.2f, 0.7f, -0.3f};
    Float3 out{};
    ASSERT_TRUE(CFluidView::EdgeCrossing(p1, 27.0f, p2, 3.0f, 20.0f, out));
    const double t = (20.0 - 3.0) / (27.0 - 3.0);
    EXPECT_EQ(out.x, static_cast<float>(t * double(p1.x) + (1.0 - t) * double(p2.x)));
    EXPECT_EQ(out.y, static_cast<float>(t * double(p1.y) + (1.0 - t) * double(p2.y)));
    EXPECT_EQ(out.z, static_cast<float>(t * double(p1.z) + (1.0 - t) * double(p2.z)));
}

using FindCrossingsTest = SceneTest;

// Neighbours along any axis differ in parity, so one is 30 and the other 10 and the level between
// them is crossed on every edge.
TEST_F(FindCrossingsTest, AlternatingFieldCrossesEveryEdgeButNoneOfTheLastLayers)
{
    BuildGrid();
    SetField([](int x, int y, int z) { return (x + y + z) % 2 ? 10.0f : 30.0f; });
    int crossed[3] = {0, 0, 0};
    for (int z = 0; z < GRID_NZ; ++z)
        for (int y = 0; y < GRID_NY; ++y)
            for (int x = 0; x < GRID_NX; ++x) {
                const int n = NodeIndex(x, y, z);
                // A node owns the edges toward its next node on each axis, so nodes at x = 39, y =
                // 19 or z = 39 have no edge there and their flag must be 0.
                ASSERT_EQ(view->m_scene.m_hasCrossX[n], x < 39 ? 1 : 0) << x << " " << y << " " << z;
                ASSERT_EQ(view->m_scene.m_hasCrossY[n], y < 19 ? 1 : 0) << x << " " << y << " " << z;
                ASSERT_EQ(view->m_scene.m_hasCrossZ[n], z < 39 ? 1 : 0) << x << " " << y << " " << z;
                crossed[0] += view->m_scene.m_hasCrossX[n];
                crossed[1] += view->m_scene.m_hasCrossY[n];
                crossed[2] += view->m_scene.m_hasCrossZ[n];
            }
    EXPECT_EQ(crossed[0], 39 * 20 * 40);
    EXPECT_EQ(crossed[1], 40 * 19 * 40);
    EXPECT_EQ(crossed[2], 40 * 20 * 39);
    // Halfway between the nodes, on the edge of the right axis.
    const int n = NodeIndex(7, 3, 11);
    EXPECT_FLOAT_EQ(view->m_scene.m_crossX[n].x, 0.5f * (Node(7, 3, 11).x + Node(8, 3, 11).x));
    // Both ends share this y, and halving and adding it gives it back exactly, so no tolerance is
    // needed.
    EXPECT_EQ(view->m_scene.m_crossX[n].y, Node(7, 3, 11).y);
    EXPECT_FLOAT_EQ(view->m_scene.m_crossY[n].y, 0.5f * (Node(7, 3, 11).y + Node(7, 4, 11).y));
    EXPECT_FLOAT_EQ(view->m_scene.m_crossZ[n].z, 0.5f * (Node(7, 3, 11).z + Node(7, 3, 12).z));
}

TEST_F(FindCrossingsTest, InfiniteNodePutsTheCrossingOnTheOtherNode)
{
    BuildGrid();
    const int n = NodeIndex(10, 5, 10);
    // A particle exactly on a node is at distance 0, which makes the density there infinite.
    view->m_scene.m_pos[0] = view->m_scene.m_nodePos[n];
    view->BuildDensityField();
    ASSERT_EQ(view->m_scene.m_density[n], INF);
    // The next node along x is 2 / 39 away, so its density is about 19.5 - 1 = 18.5; the edge
    // crosses only if this stays under the level.
    ASSERT_LT(view->m_scene.m_density[n + 1], view->m_scene.m_isoLevel);
    view->FindCrossings();
    ASSERT_EQ(view->m_scene.m_hasCrossX[n], 1);
    EXPECT_TRUE(SameBits(view->m_scene.m_crossX[n], view->m_scene.m_nodePos[n + 1]));
    // The z edge from the node one layer down has the infinite density at its second end, so this
    // checks the opposite direction to the x edge above.
    ASSERT_EQ(view->m_scene.m_hasCrossZ[n - 800], 1);
    EXPECT_TRUE(SameBits(view->m_scene.m_crossZ[n - 800], view->m_scene.m_nodePos[n - 800]));
}

TEST_F(FindCrossingsTest, FlagsAreRebuiltEachFrameWhilePointsGoStale)
{
    BuildGrid();
    SetField([](int x, int, int) { return x < 20 ? 30.0f : 10.0f; });
    const int n = NodeIndex(19, 4, 4);
    ASSERT_EQ(view->m_scene.m_hasCrossX[n], 1);
    const Float3 point = view->m_scene.m_crossX[n];

    view->m_scene.m_isoLevel = 50.0f; // above every density
    // Only the crossings are found again; the densities of 30 and 10 stay, and both are now below
    // the level.
    view->FindCrossings();
    for (int k = 0; k < GRID_NODES; ++k) {
        ASSERT_EQ(view->m_scene.m_hasCrossX[k], 0);
        ASSERT_EQ(view->m_scene.m_hasCrossY[k], 0);
        ASSERT_EQ(view->m_scene.m_hasCrossZ[k], 0);
    }
    // A stored point outlives its flag, so code reading a point must check the flag of the same
    // frame first.
    EXPECT_TRUE(SameBits(view->m_scene.m_crossX[n], point));
}
