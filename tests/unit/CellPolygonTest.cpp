// Ordering of a cell's points around their centroid, and what reaches GL.
#include "SceneFixture.h"
#include "math/CrMath.h"

#include <string>
#include <vector>

namespace {

// One call's input and the exact sequence expected from it, including which point comes first.
struct PolygonCase {
    const char* what;
    std::vector<Float3> points;
    // The direction that sets the sense of rotation; opposite directions give opposite rings.
    Float3 reference;
    std::vector<Float3> emitted;
};

// Names the case in test listings.
void PrintTo(const PolygonCase& c, std::ostream* os)
{
    *os << c.what;
}

class CellPolygonTest : public SceneTest, public ::testing::WithParamInterface<PolygonCase> {};
using CellPolygonCallTest = SceneTest;

// A normal that tells its point apart.
Float3 Tag(const Float3& p)
{
    // The offset differs per axis, so a normal that strays to another point or has its axes mixed
    // up shows: (-1, 0, 0) becomes (99, 200, 300).
    return {p.x + 100.0f, p.y + 200.0f, p.z + 300.0f};
}

} // namespace

TEST_P(CellPolygonTest, EmitsOnePolygonInAngularOrderWithEachNormalBesideItsPoint)
{
    const PolygonCase& c = GetParam();
    // Copies, because the call reorders the arrays it is given and the case must stay as written.
    std::vector<Float3> points = c.points;
    std::vector<Float3> normals;
    for (const Float3& p : points)
        normals.push_back(Tag(p));
    view->DrawCellPolygon(points.data(), normals.data(), c.reference, int(points.size()));

    const std::vector<glrec::Call>& calls = glrec::Calls();
    // glBegin, a normal and a vertex for each point, then glEnd: four points make ten calls.
    ASSERT_EQ(calls.size(), 2 + 2 * c.emitted.size()) << c.what;
    EXPECT_TRUE(calls.front().Is("glBegin"));
    EXPECT_EQ(calls.front().args[0], GL_POLYGON);
    EXPECT_TRUE(calls.back().Is("glEnd"));
    for (size_t k = 0; k < c.emitted.size(); ++k) {
        // The normal has to come before its vertex, since GL gives a vertex the normal current at
        // that moment.
        const glrec::Call& normal = calls[1 + 2 * k];
        const glrec::Call& vertex = calls[2 + 2 * k];
        ASSERT_TRUE(normal.Is("glNormal3fv") && vertex.Is("glVertex3fv")) << c.what;
        const Float3 want = c.emitted[k];
        const Float3 tag = Tag(want);
        EXPECT_TRUE(SameBits(Float3{float(vertex.args[0]), float(vertex.args[1]), float(vertex.args[2])}, want))
            << c.what << " vertex " << k;
        EXPECT_TRUE(SameBits(Float3{float(normal.args[0]), float(normal.args[1]), float(normal.args[2])}, tag))
            << c.what << " normal " << k;
        // The caller's arrays hold the emitted order.
        EXPECT_TRUE(SameBits(points[k], want)) << c.what << " point " << k;
        EXPECT_TRUE(SameBits(normals[k], tag)) << c.what << " normal " << k;
    }
}

// The first four points have their centroid at the origin, and the ring runs (-1, 0), (0, -1), (1,
// 0), (0, 1), counter-clockwise from +z; the opposite reference turns it round. In the tied case
// (2, 0, 0) and (1, 0, 0) lie on one ray from the centroid, and the later one comes out first. A
// first point at the centroid gives no direction to measure angles from, and the given order
// stands.
INSTANTIATE_TEST_SUITE_P(
    Examples, CellPolygonTest,
    ::testing::Values(
        PolygonCase{"counter-clockwise seen from +z",
                    {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}},
                    {0, 0, 1},
                    {{-1, 0, 0}, {0, -1, 0}, {1, 0, 0}, {0, 1, 0}}},
        PolygonCase{"reversed by the reference",
                    {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}},
                    {0, 0, -1},
                    {{-1, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, -1, 0}}},
        PolygonCase{"tied angles come out exchanged",
                    {{2, 0, 0}, {-1, -1, 0}, {1, 0, 0}, {-2, 1, 0}},
                    {0, 0, 1},
                    {{-2, 1, 0}, {-1, -1, 0}, {1, 0, 0}, {2, 0, 0}}},
        PolygonCase{"first point at the centroid: given order",
                    {{0, 0, 0}, {1, 0, 0}, {-1, 0, 0}},
                    {0, 0, 1},
                    {{0, 0, 0}, {1, 0, 0}, {-1, 0, 0}}},
        PolygonCase{"another point at the centroid keeps its place",
                    {{1, 0, 0}, {0, 0, 0}, {-1, 0, 0}},
                    {0, 0, 1},
                    {{-1, 0, 0}, {0, 0, 0}, {1, 0, 0}}},
        PolygonCase{"zero reference: angles +-pi/2 and 0",
                    {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}},
                    {0, 0, 0},
                    {{-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {1, 0, 0}}},
        PolygonCase{"reference not a number: given order",
                    {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}},
                    {NaN, 0, 1},
                    {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}}}));

// Not even an empty glBegin and glEnd pair may appear, and a negative count must be harmless too.
TEST_F(CellPolygonCallTest, FewerThanThreePointsMakeNoGlCallAtAll)
{
    Float3 points[2] = {{1, 0, 0}, {0, 1, 0}};
    Float3 normals[2] = {};
    for (const int count : {2, 1, 0, -1})
        view->DrawCellPolygon(points, normals, {0, 0, 1}, count);
    EXPECT_TRUE(glrec::Calls().empty());
}

TEST_F(CellPolygonCallTest, TwelveScatteredPointsOfATiltedPlaneComeOutAsAConvexCounterClockwiseRing)
{
    // A regular 12-gon in the plane through (0.3, -0.2, 0.5) spanned by a and b, given
    // in a scrambled order; the reference is a x b.
    const Float3 centre = {0.3f, -0.2f, 0.5f};
    // Perpendicular and of length 1 (0.36 + 0.64), so the points lie on a true circle of radius
    // 0.04.
    const double a[3] = {0.6, 0.0, 0.8}, b[3] = {0.0, 1.0, 0.0};
    // A permutation of 0 to 11 in steps of 30 degrees; the first point given sits at 150 degrees.
    const int order[12] = {5, 0, 9, 2, 11, 7, 3, 8, 1, 10, 6, 4};
    Float3 points[12], normals[12];
    for (int k = 0; k < 12; ++k) {
        const double t = order[k] * (2.0 * 3.141592653589793 / 12.0);
        const double ca = 0.04 * crmath::Cos(t), sb = 0.04 * crmath::Sin(t);
        points[k] = {float(centre.x + ca * a[0] + sb * b[0]), float(centre.y + ca * a[1] + sb * b[1]),
                     float(centre.z + ca * a[2] + sb * b[2])};
        normals[k] = {0, 0, 0};
    }
    // Works out to (-0.8, 0, 0.6), the side from which turning from a to b is counter-clockwise.
    const Float3 r = {float(a[1] * b[2] - a[2] * b[1]), float(a[2] * b[0] - a[0] * b[2]), float(a[0] * b[1] - a[1] * b[0])};
    view->DrawCellPolygon(points, normals, r, 12);
    const std::vector<glrec::Primitive> drawn = glrec::Primitives();
    ASSERT_EQ(drawn.size(), 1u);
    // All twelve points must survive in the one polygon before their order is judged.
    ASSERT_EQ(drawn[0].vertices.size(), 12u);
    EXPECT_TRUE(CounterClockwiseAround(drawn[0].vertices, r));
}
