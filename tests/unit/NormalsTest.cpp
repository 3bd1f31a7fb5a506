// Cell normals from the density differences, and crossing normals: smoothed inside,
// copied near the walls.
#include "SceneFixture.h"

namespace {

using NormalsTest = SceneTest;

constexpr Float3 ZERO = {0.0f, 0.0f, 0.0f};

// The one NaN of every processor (the float of the default quiet NaN, 0x7FC00000): x86
// makes 0 × ∞ with the sign bit set, Arm without, and the scene must be the same on both.
constexpr Float3 NAN3 = {NaN, NaN, NaN};

bool Inner(int x, int y, int z)
{
    return x >= 2 && x <= 37 && y >= 2 && y <= 17 && z >= 2 && z <= 37;
}

} // namespace

TEST_F(NormalsTest, DenseCornerGivesTheDiagonalAwayFromIt)
{
    BuildGrid();
    const int n = NodeIndex(10, 5, 10);
    SetField([](int x, int y, int z) { return x == 10 && y == 5 && z == 10 ? 30.0f : 10.0f; });
    ASSERT_TRUE(view->m_scene.m_hasCrossZ[n] && view->m_scene.m_hasCrossY[n] && view->m_scene.m_hasCrossX[n]);
    const float third = static_cast<float>(1.0 / std::sqrt(3.0));
    EXPECT_FLOAT_EQ(view->m_scene.m_nodeNormal[n].x, third);
    EXPECT_FLOAT_EQ(view->m_scene.m_nodeNormal[n].y, third);
    EXPECT_FLOAT_EQ(view->m_scene.m_nodeNormal[n].z, third);
    // The cell diagonally below has the dense node as its highest corner.
    EXPECT_FLOAT_EQ(view->m_scene.m_nodeNormal[n - 841].x, -third);
    EXPECT_FLOAT_EQ(view->m_scene.m_nodeNormal[n - 841].z, -third);
    // A cell that the surface misses: zero, and so are its node's crossing normals.
    const int far = NodeIndex(20, 10, 20);
    EXPECT_TRUE(SameBits(view->m_scene.m_nodeNormal[far], ZERO));
    EXPECT_TRUE(SameBits(view->m_scene.m_crossNormalX[far], ZERO));
    EXPECT_TRUE(SameBits(view->m_scene.m_crossNormalY[far], ZERO));
    EXPECT_TRUE(SameBits(view->m_scene.m_crossNormalZ[far], ZERO));
}

TEST_F(NormalsTest, CancellingCellGetsTheOneNotANumberAndSpreadsItToItsSmoothedNeighbours)
{
    BuildGrid();
    // f000 = f111 above the level, the six other corners equal below it.
    SetField([](int x, int y, int z) {
        return (x == 10 && y == 5 && z == 10) || (x == 11 && y == 6 && z == 11) ? 30.0f : 10.0f;
    });
    const int n = NodeIndex(10, 5, 10);
    EXPECT_TRUE(SameBits(view->m_scene.m_nodeNormal[n], NAN3));
    EXPECT_TRUE(SameBits(view->m_scene.m_crossNormalX[n], NAN3));
    // The y edge of n + 1 and the z edge of n + 41 are edges of cell n too.
    EXPECT_TRUE(SameBits(view->m_scene.m_crossNormalY[n + 1], NAN3));
    EXPECT_TRUE(SameBits(view->m_scene.m_crossNormalZ[n + 41], NAN3));
}

TEST_F(NormalsTest, PlanarSurfaceKeepsItsUnitNormalThroughTheSmoothing)
{
    BuildGrid();
    // 41 - 2.5 z falls through the level between z = 8 and z = 9.
    SetField([](int, int, int z) { return 41.0f - 2.5f * float(z); });
    for (const int n : {NodeIndex(10, 10, 8), NodeIndex(2, 2, 8), NodeIndex(37, 17, 8)}) {
        ASSERT_EQ(view->m_scene.m_hasCrossZ[n], 1);
        EXPECT_TRUE(SameBits(view->m_scene.m_nodeNormal[n], Float3{0.0f, 0.0f, 1.0f}));
        EXPECT_TRUE(SameBits(view->m_scene.m_crossNormalZ[n], Float3{0.0f, 0.0f, 1.0f}));
    }
}

// A lumpy field from particles: the cells the surface crosses have normals of their
// own, so copies and means can be told apart.
class NormalsSceneTest : public SceneTest {
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        int i = 0;
        for (int a = 0; a < 8; ++a)
            for (int b = 0; b < 5; ++b)
                for (int c = 0; c < 10; ++c)
                    view->m_scene.m_pos[i++] = {-1.0f + 0.26f * a + 0.013f * c, -0.5f + 0.21f * b + 0.01f * a,
                                        -1.0f + 0.11f * c + 0.007f * b};
        view->BuildDensityField();
        view->FindCrossings();
        view->ComputeNodeNormals();
        view->ComputeCrossingNormals();
    }
};

TEST_F(NormalsSceneTest, WallLayersCopyTheCellNormalAndTheLastLayersStayZero)
{
    int active = 0, copiedAtWalls = 0;
    for (int z = 0; z < GRID_NZ; ++z)
        for (int y = 0; y < GRID_NY; ++y)
            for (int x = 0; x < GRID_NX; ++x) {
                const int n = NodeIndex(x, y, z);
                if (x == 39 || y == 19 || z == 39) {
                    ASSERT_TRUE(SameBits(view->m_scene.m_nodeNormal[n], ZERO)) << x << " " << y << " " << z;
                } else if (!SameBits(view->m_scene.m_nodeNormal[n], ZERO)) {
                    ++active;
                }
                if (Inner(x, y, z))
                    continue;
                const Float3& cell = view->m_scene.m_nodeNormal[NodeIndex(x < 38 ? x : 38, y < 18 ? y : 18, z < 38 ? z : 38)];
                ASSERT_TRUE(SameBits(view->m_scene.m_crossNormalX[n], cell)) << x << " " << y << " " << z;
                ASSERT_TRUE(SameBits(view->m_scene.m_crossNormalY[n], cell)) << x << " " << y << " " << z;
                ASSERT_TRUE(SameBits(view->m_scene.m_crossNormalZ[n], cell)) << x << " " << y << " " << z;
                if (!SameBits(cell, ZERO))
                    ++copiedAtWalls;
            }
    EXPECT_GT(active, 500);
    EXPECT_GT(copiedAtWalls, 100);
}

TEST_F(NormalsSceneTest, ActiveCellNormalsAreUnitAndInteriorCrossingsAreMeansOfFourCells)
{
    const Float3* M = view->m_scene.m_nodeNormal;
    int smoothed = 0;
    for (int z = 0; z < GRID_NZ - 1; ++z)
        for (int y = 0; y < GRID_NY - 1; ++y)
            for (int x = 0; x < GRID_NX - 1; ++x) {
                const int n = NodeIndex(x, y, z);
                if (SameBits(M[n], ZERO))
                    continue;
                // Differences summed in double and stored, then scaled by the unrounded 1/L.
                const float* f = view->m_scene.m_density;
                const Float3 g = {
                    float((((double(f[n]) - f[n + 1]) + (double(f[n + 840]) - f[n + 841])) + (double(f[n + 40]) - f[n + 41])) +
                          (double(f[n + 800]) - f[n + 801])),
                    float((((double(f[n]) - f[n + 40]) + (double(f[n + 1]) - f[n + 41])) + (double(f[n + 801]) - f[n + 841])) +
                          (double(f[n + 800]) - f[n + 840])),
                    float((((double(f[n]) - f[n + 800]) + (double(f[n + 1]) - f[n + 801])) + (double(f[n + 41]) - f[n + 841])) +
                          (double(f[n + 40]) - f[n + 840]))};
                const double s = 1.0 / Length3(g);
                ASSERT_TRUE(SameBits(M[n], Float3{float(g.x * s), float(g.y * s), float(g.z * s)})) << x << " " << y << " " << z;
                ASSERT_NEAR(Length3(M[n]), 1.0, 1e-6);
                if (!Inner(x, y, z) || !view->m_scene.m_hasCrossX[n])
                    continue;
                // The four cells around the x edge, summed one float at a time.
                const float sx = ((M[n].x + M[n - 40].x) + M[n - 840].x) + M[n - 800].x;
                const float sz = ((M[n].z + M[n - 40].z) + M[n - 840].z) + M[n - 800].z;
                ASSERT_EQ(view->m_scene.m_crossNormalX[n].x, 0.25f * sx);
                ASSERT_EQ(view->m_scene.m_crossNormalX[n].z, 0.25f * sz);
                ASSERT_LE(Length3(view->m_scene.m_crossNormalX[n]), 1.0 + 1e-6);
                ++smoothed;
            }
    EXPECT_GT(smoothed, 50);
}
