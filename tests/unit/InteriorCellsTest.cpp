// One polygon per cell from the crossings on its twelve edges.
#include "SceneFixture.h"

namespace {

using InteriorCellsTest = SceneTest;

// Draws one polygon directly, to give the vertices a cell should produce. It clears the recording
// first, so anything still needed from an earlier draw must be copied out before the call.
std::vector<glrec::Vertex> Drawn(CFluidView& view, std::vector<Float3> points, std::vector<Float3> normals,
                                 const Float3& reference)
{
    glrec::Reset();
    view.DrawCellPolygon(points.data(), normals.data(), reference, int(points.size()));
    return glrec::Primitives().at(0).vertices;
}

// Compares bytes, so NaN normals with equal bits match and 0.0 differs from -0.0.
bool Same(const std::vector<glrec::Vertex>& a, const std::vector<glrec::Vertex>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t k = 0; k < a.size(); ++k)
        if (std::memcmp(&a[k], &b[k], sizeof a[k]) != 0)
            return false;
    return true;
}

} // namespace

TEST_F(InteriorCellsTest, OneCornerCellGathersZThenYThenX)
{
    BuildGrid();
    const int n = NodeIndex(10, 5, 10);
    SetField([](int x, int y, int z) { return x == 10 && y == 5 && z == 10 ? 30.0f : 10.0f; });
    view->DrawWallCaps();
    // Drops the calls of the wall caps, so the checks below see only what the interior cells
    // issue.
    glrec::Reset();
    view->DrawInteriorCells();

    const std::vector<glrec::Call>& calls = glrec::Calls();
    ASSERT_FALSE(calls.empty());
    EXPECT_TRUE(calls[0].Is("glEnable") && calls[0].args[0] == GL_LIGHTING);
    // The cells set no colour of their own and are drawn with the GL state current at that point.
    EXPECT_TRUE(glrec::CallsNamed("glColor4f").empty());
    EXPECT_TRUE(glrec::IsEnabled(GL_LIGHTING));
    EXPECT_EQ(glrec::Errors(), 0);

    // The eight cells around the node each draw a triangle; cell n comes last.
    const std::vector<glrec::Primitive> drawn = glrec::Primitives();
    // Each of the eight cells has the dense node as one corner, and only the three edges meeting
    // there are crossed.
    ASSERT_EQ(drawn.size(), 8u);
    const std::vector<glrec::Vertex> last = drawn.back().vertices;

    const Float3& r = view->m_scene.m_nodeNormal[n];
    EXPECT_TRUE(Same(last, Drawn(*view, {view->m_scene.m_crossZ[n], view->m_scene.m_crossY[n], view->m_scene.m_crossX[n]},
                                 {view->m_scene.m_crossNormalZ[n], view->m_scene.m_crossNormalY[n], view->m_scene.m_crossNormalX[n]}, r)));
    // The first point gathered fixes the frame: another order starts elsewhere.
    EXPECT_FALSE(Same(last, Drawn(*view, {view->m_scene.m_crossX[n], view->m_scene.m_crossY[n], view->m_scene.m_crossZ[n]},
                                  {view->m_scene.m_crossNormalX[n], view->m_scene.m_crossNormalY[n], view->m_scene.m_crossNormalZ[n]}, r)));
}

TEST_F(InteriorCellsTest, EveryCellOfAnAlternatingFieldDrawsItsTwelveCrossingsInEdgeOrder)
{
    BuildGrid();
    // Every edge crossed; every cell normal cancels to NaN, so each polygon keeps the
    // gathered order.
    SetField([](int x, int y, int z) { return (x + y + z) % 2 ? 10.0f : 30.0f; });
    view->DrawInteriorCells();
    const std::vector<glrec::Primitive> drawn = glrec::Primitives();
    // There is one cell fewer than nodes on each axis, and each cell draws exactly one polygon.
    ASSERT_EQ(drawn.size(), size_t(39 * 19 * 39));

    const CFluidView& v = *view;
    // One cell well inside and the very last one, (38, 18, 38), whose far edges belong to nodes in
    // the last layers.
    for (const int x : {3, 38}) {
        const int y = x == 3 ? 4 : 18, z = x == 3 ? 5 : 38;
        const int n = NodeIndex(x, y, z);
        // A step of 1 is the next node in x, 40 in y and 800 in z, so 41, 801 and 840 are diagonal
        // corners. Each row holds the four parallel edges of one axis, taken round the cell: z
        // first, then y, then x.
        const Float3 points[12] = {v.m_scene.m_crossZ[n],       v.m_scene.m_crossZ[n + 1],   v.m_scene.m_crossZ[n + 41],  v.m_scene.m_crossZ[n + 40],
                                   v.m_scene.m_crossY[n],       v.m_scene.m_crossY[n + 1],   v.m_scene.m_crossY[n + 801], v.m_scene.m_crossY[n + 800],
                                   v.m_scene.m_crossX[n],       v.m_scene.m_crossX[n + 40],  v.m_scene.m_crossX[n + 840], v.m_scene.m_crossX[n + 800]};
        // Must list the edges in the same order as the points, since both are checked with one
        // index.
        const Float3 normals[12] = {v.m_scene.m_crossNormalZ[n],       v.m_scene.m_crossNormalZ[n + 1],   v.m_scene.m_crossNormalZ[n + 41],
                                    v.m_scene.m_crossNormalZ[n + 40],  v.m_scene.m_crossNormalY[n],       v.m_scene.m_crossNormalY[n + 1],
                                    v.m_scene.m_crossNormalY[n + 801], v.m_scene.m_crossNormalY[n + 800], v.m_scene.m_crossNormalX[n],
                                    v.m_scene.m_crossNormalX[n + 40],  v.m_scene.m_crossNormalX[n + 840], v.m_scene.m_crossNormalX[n + 800]};
        // Polygons are counted by cells, 39 per row and 19 rows per layer, not by node strides.
        // Cell (3, 4, 5) is (5 * 19 + 4) * 39 + 3 = 3864, and the last cell is 28898.
        const glrec::Primitive& p = drawn[(z * 19 + y) * 39 + x];
        ASSERT_EQ(p.vertices.size(), 12u);
        for (int k = 0; k < 12; ++k) {
            EXPECT_TRUE(SameBits(p.vertices[k].position, points[k])) << x << " " << k;
            // The normals are NaN in this field, and NaN never equals itself, so only a comparison
            // of bits can pass.
            EXPECT_TRUE(SameBits(p.vertices[k].normal, normals[k])) << x << " " << k;
        }
    }
}
