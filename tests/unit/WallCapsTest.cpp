// Caps on the two x walls, the two y walls and the floor.
#include "SceneFixture.h"

#include <algorithm>
#include <initializer_list>

namespace {

// Whole-number grid coordinates of a node, not a position in space. The cases below put the far
// walls at x = 39, y = 19 and z = 39.
struct GridNode {
    int x, y, z;
};

class WallCapsTest : public SceneTest {
protected:
    // Density 30 on the given nodes, 0 elsewhere, at the default level 20.
    void Raise(std::initializer_list<GridNode> nodes)
    {
        // The order counts: the grid and the field must be there before the caps are drawn, and
        // the recorder is emptied last, so that it holds the calls of DrawWallCaps alone. An empty
        // list gives a field of zeros.
        BuildGrid();
        std::vector<int> high;
        for (const GridNode& g : nodes)
            high.push_back(NodeIndex(g.x, g.y, g.z));
        SetField([&](int x, int y, int z) {
            return std::find(high.begin(), high.end(), NodeIndex(x, y, z)) != high.end() ? 30.0f : 0.0f;
        });
        glrec::Reset();
        view->DrawWallCaps();
    }
};

// Compares bits, without a tolerance: a cap has to use the stored node and crossing positions
// themselves, not values worked out again.
bool HasVertex(const glrec::Primitive& p, const Float3& v)
{
    return std::any_of(p.vertices.begin(), p.vertices.end(), [&](const glrec::Vertex& w) { return SameBits(w.position, v); });
}

// The normal sent to GL and the side from which the corners run counter-clockwise are separate, as
// they can be opposed. On x = 0 the corners go along y and then z, which is counter-clockwise seen
// from +x, while the normal is -x.
struct FullCellCase {
    const char* wall;
    GridNode corner[4]; // in the wall's corner order
    Float3 wallVector;
    Float3 counterClockwiseFrom;
};

// Names the case in test listings.
void PrintTo(const FullCellCase& c, std::ostream* os)
{
    *os << c.wall;
}

// WithParamInterface adds only the parameter; TestWithParam would bring in a second
// ::testing::Test beside the fixture's own.
class WallCapsFullCellTest : public WallCapsTest, public ::testing::WithParamInterface<FullCellCase> {};

} // namespace

TEST_P(WallCapsFullCellTest, FullCellIsOneQuadWithCornersInTableOrder)
{
    const FullCellCase& c = GetParam();
    Raise({c.corner[0], c.corner[1], c.corner[2], c.corner[3]});

    int quads = 0;
    for (const glrec::Primitive& p : glrec::Primitives()) {
        // The neighbouring cells share one or two of the raised corners and get caps too, but not
        // as GL_QUADS; only the full cell counts here.
        if (p.mode != GL_QUADS)
            continue;
        ++quads;
        ASSERT_EQ(p.vertices.size(), 4u) << c.wall;
        for (int k = 0; k < 4; ++k) {
            // Corner k against vertex k: the same quad begun at another corner would fail.
            EXPECT_TRUE(SameBits(p.vertices[k].position, Node(c.corner[k].x, c.corner[k].y, c.corner[k].z)))
                << c.wall << " corner " << k;
            EXPECT_TRUE(SameBits(p.vertices[k].normal, c.wallVector)) << c.wall;
        }
        EXPECT_TRUE(CounterClockwiseAround(p.vertices, c.counterClockwiseFrom)) << c.wall;
    }
    EXPECT_EQ(quads, 1) << c.wall;
    // The normal is set before the quad opens.
    const std::vector<glrec::Call>& calls = glrec::Calls();
    // Starts at 1 because each glBegin is compared with the call before it.
    for (size_t k = 1; k < calls.size(); ++k) {
        if (calls[k].Is("glBegin") && calls[k].args[0] == GL_QUADS) {
            EXPECT_TRUE(calls[k - 1].Is("glNormal3fv")) << c.wall;
        }
    }
    EXPECT_EQ(glrec::Errors(), 0);
}

// Opposite walls expect the same normal and the same turning direction; neither is mirrored for
// the far wall.
INSTANTIATE_TEST_SUITE_P(
    FiveWalls, WallCapsFullCellTest,
    ::testing::Values(
        FullCellCase{"x = 0", {{0, 5, 5}, {0, 6, 5}, {0, 6, 6}, {0, 5, 6}}, {-1, 0, 0}, {1, 0, 0}},
        FullCellCase{"x = 39", {{39, 5, 5}, {39, 6, 5}, {39, 6, 6}, {39, 5, 6}}, {-1, 0, 0}, {1, 0, 0}},
        FullCellCase{"y = 0", {{7, 0, 5}, {8, 0, 5}, {8, 0, 6}, {7, 0, 6}}, {0, 1, 0}, {0, -1, 0}},
        FullCellCase{"y = 19", {{7, 19, 5}, {8, 19, 5}, {8, 19, 6}, {7, 19, 6}}, {0, 1, 0}, {0, -1, 0}},
        FullCellCase{"floor", {{7, 5, 0}, {8, 5, 0}, {8, 6, 0}, {7, 6, 0}}, {0, 0, 1}, {0, 0, 1}}));

TEST_F(WallCapsTest, LeavesLightingOffAndTheFaintBlueForTheInteriorCells)
{
    // No node is above the level, so only the two state calls remain, and they have to be made
    // even when no cap is drawn.
    Raise({});
    EXPECT_TRUE(glrec::Primitives().empty());
    const std::vector<glrec::Call>& calls = glrec::Calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_TRUE(calls[0].Is("glDisable") && calls[0].args[0] == GL_LIGHTING);
    EXPECT_TRUE(calls[1].Is("glColor4f"));
    EXPECT_FALSE(glrec::IsEnabled(GL_LIGHTING));
    EXPECT_EQ(glrec::CurrentColor(), (std::array<float, 4>{0.0f, 0.0f, 0.1f, 1.0f}));
}

TEST_F(WallCapsTest, OneCornerAboveGivesTrianglesOfTheCornerAndItsTwoCrossings)
{
    Raise({{5, 5, 0}});
    const std::vector<glrec::Primitive> drawn = glrec::Primitives();
    // The four floor cells around the node.
    ASSERT_EQ(drawn.size(), 4u);
    const int n = NodeIndex(5, 5, 0);
    int own = 0;
    for (const glrec::Primitive& p : drawn) {
        EXPECT_EQ(p.mode, GL_POLYGON);
        ASSERT_EQ(p.vertices.size(), 3u);
        EXPECT_TRUE(HasVertex(p, view->m_scene.m_nodePos[n]));
        EXPECT_TRUE(CounterClockwiseAround(p.vertices, {0, 0, 1}));
        for (const glrec::Vertex& v : p.vertices)
            EXPECT_TRUE(SameBits(v.normal, Float3{0, 0, 1}));
        // The crossings stored under n lie on the edges from n towards +x and +y. Only the cell
        // that starts at n has both; the other three use a crossing of a neighbouring node on at
        // least one side.
        own += HasVertex(p, view->m_scene.m_crossX[n]) && HasVertex(p, view->m_scene.m_crossY[n]);
    }
    EXPECT_EQ(own, 1);
}

TEST_F(WallCapsTest, DiagonalCornersMakeOneHexagon)
{
    // Seven floor cells touch the two nodes. Six have one corner above and give triangles, skipped
    // below by their vertex count; the shared cell has two corners and a crossing on each of its
    // four edges, 2 + 4 = 6 vertices.
    Raise({{5, 5, 0}, {6, 6, 0}});
    const int n = NodeIndex(5, 5, 0);
    int hexagons = 0;
    for (const glrec::Primitive& p : glrec::Primitives()) {
        if (p.vertices.size() != 6)
            continue;
        ++hexagons;
        // A row along x has 40 nodes, so n + 1 is (6, 5), n + 40 is (5, 6) and n + 41 is (6, 6),
        // the second raised corner.
        for (const Float3& v : {view->m_scene.m_nodePos[n], view->m_scene.m_nodePos[n + 41], view->m_scene.m_crossX[n], view->m_scene.m_crossY[n],
                                view->m_scene.m_crossY[n + 1], view->m_scene.m_crossX[n + 40]})
            EXPECT_TRUE(HasVertex(p, v));
        EXPECT_TRUE(CounterClockwiseAround(p.vertices, {0, 0, 1}));
    }
    EXPECT_EQ(hexagons, 1);
}

TEST_F(WallCapsTest, NothingOnTheTopWallOrForACornerExactlyAtTheLevel)
{
    Raise({{5, 5, 39}});
    EXPECT_TRUE(glrec::Primitives().empty());

    // Raise always sets 30, so its steps are repeated here with exactly 20. The comparison with
    // the level is strict: the same node at 30 gives four triangles, at 20 none.
    BuildGrid();
    SetField([](int x, int y, int z) { return x == 5 && y == 5 && z == 0 ? 20.0f : 0.0f; });
    glrec::Reset();
    view->DrawWallCaps();
    EXPECT_TRUE(glrec::Primitives().empty());
}
