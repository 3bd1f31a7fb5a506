// The node grid over the box and the particles' windows and terms.
#include "SceneFixture.h"

#include <cstdint>

namespace {

using DensityFieldTest = SceneTest;

float FromBits(std::uint32_t bits)
{
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

struct Range {
    int lo = GRID_NODES, hi = -1; // inclusive
    void Add(int v)
    {
        lo = v < lo ? v : lo;
        hi = v > hi ? v : hi;
    }
};

struct Reach {
    Range x, y, z;
    int nodes = 0;
};

// The nodes a field has touched.
Reach Reached(const CFluidView& view)
{
    Reach r;
    for (int z = 0; z < GRID_NZ; ++z)
        for (int y = 0; y < GRID_NY; ++y)
            for (int x = 0; x < GRID_NX; ++x)
                if (view.m_scene.m_density[NodeIndex(x, y, z)] != 0.0f) {
                    r.x.Add(x);
                    r.y.Add(y);
                    r.z.Add(z);
                    ++r.nodes;
                }
    return r;
}

} // namespace

TEST_F(DensityFieldTest, NodesSpanTheBoxInEqualStepsFromTheLowerCorner)
{
    // A box away from the origin and of unequal extents, as after a drag.
    view->m_scene.m_boxMin = {-0.75f, -0.25f, -1.5f};
    view->m_scene.m_boxMax = {1.25f, 0.75f, 0.5f};
    BuildGrid();
    EXPECT_TRUE(SameBits(Node(0, 0, 0), view->m_scene.m_boxMin));
    EXPECT_TRUE(SameBits(Node(39, 19, 39), view->m_scene.m_boxMax));
    // Nodes where one rounding of the double expression differs both from float steps
    // and from dividing by 39 or 19.
    EXPECT_EQ(Node(13, 0, 0).x, FromBits(0xBDAAAAAAu));
    EXPECT_EQ(Node(0, 5, 0).y, FromBits(0x3C579438u));
    EXPECT_EQ(Node(0, 0, 29).z, FromBits(0xBC520D0Cu));
    for (int n = 0; n < GRID_NODES; ++n)
        ASSERT_EQ(view->m_scene.m_density[n], 0.0f);
}

// Windows of single particles in the default box, given as offsets from the lower corner;
// the inclusive node ranges they reach on each axis.
struct WindowCase {
    Float3 offset;
    int x0, x1, y0, y1, z0, z1;
};

// Names the case in test listings.
void PrintTo(const WindowCase& c, std::ostream* os)
{
    *os << "offset (" << c.offset.x << ", " << c.offset.y << ", " << c.offset.z << ")";
}

class DensityWindowTest : public SceneTest, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(DensityWindowTest, ParticleReachesItsWindow)
{
    const WindowCase& c = GetParam();
    view->m_scene.m_pos[17] = {DEFAULT_BOX_MIN.x + c.offset.x, DEFAULT_BOX_MIN.y + c.offset.y, DEFAULT_BOX_MIN.z + c.offset.z};
    view->BuildDensityField();
    const Reach r = Reached(*view);
    EXPECT_EQ(r.x.lo, c.x0);
    EXPECT_EQ(r.x.hi, c.x1);
    EXPECT_EQ(r.y.lo, c.y0);
    EXPECT_EQ(r.y.hi, c.y1);
    EXPECT_EQ(r.z.lo, c.z0);
    EXPECT_EQ(r.z.hi, c.z1);
    // With the default extents every node of the window is nearer than 1.
    EXPECT_EQ(r.nodes, (c.x1 - c.x0 + 1) * (c.y1 - c.y0 + 1) * (c.z1 - c.z0 + 1));
}

INSTANTIATE_TEST_SUITE_P(DefaultBox, DensityWindowTest,
                         ::testing::Values(
                             // At the corner: starts -4 clamp to 0, ends 5.
                             WindowCase{{0.0f, 0.0f, 0.0f}, 0, 4, 0, 4, 0, 4},
                             // 0.01 inside: -3.8 truncates to -3, ends 6.
                             WindowCase{{0.01f, 0.01f, 0.01f}, 0, 5, 0, 5, 0, 5},
                             // 0.13 along x: -1.4 truncates toward zero to -1, end 8.
                             WindowCase{{0.13f, 0.26f, 0.52f}, 0, 7, 1, 9, 6, 14},
                             WindowCase{{0.52f, 0.26f, 0.52f}, 6, 14, 1, 9, 6, 14},
                             // At the upper corner the window runs ahead and is clamped.
                             WindowCase{{2.0f, 1.0f, 2.0f}, 36, 39, 16, 19, 36, 39}));

TEST_F(DensityFieldTest, ParticleOnANodeMakesItInfiniteAndOthersGetOneOverDMinusOne)
{
    view->m_scene.m_pos[0] = DEFAULT_BOX_MIN;
    view->BuildDensityField();
    EXPECT_EQ(view->m_scene.m_density[0], INF);
    EXPECT_EQ(Reached(*view).nodes, 125);

    const Float3& p = view->m_scene.m_pos[0];
    const Float3& q = Node(2, 1, 3);
    const double dx = double(q.x) - p.x, dy = double(q.y) - p.y, dz = double(q.z) - p.z;
    const double d = std::sqrt((dx * dx + dy * dy) + dz * dz);
    EXPECT_EQ(view->m_scene.m_density[NodeIndex(2, 1, 3)], static_cast<float>(1.0 / d - 1.0));
}

TEST_F(DensityFieldTest, ParticlesFarOutsideOrNotFiniteAddNothing)
{
    view->m_scene.m_pos[3] = {0.1f, 0.05f, -0.2f};
    view->m_scene.m_pos[9] = {0.3f, -0.1f, 0.4f};
    view->BuildDensityField();
    std::vector<float> reference(view->m_scene.m_density.begin(), view->m_scene.m_density.end());

    const Float3 strays[] = {
        {NaN, 0.0f, 0.0f},   {0.0f, NaN, 0.0f},     {0.0f, 0.0f, NaN},     {INF, 0.0f, 0.0f},
        {0.0f, -INF, 0.0f},  {0.0f, 0.0f, 3.0e38f}, {-3.0e38f, 0.0f, 0.0f},
        {-1.25f, 0.0f, 0.0f}, // start exactly -9: the end is 0
        {1.2f, 0.0f, 0.0f},   // start 40
        {0.0f, 0.75f, 0.0f},  // start 21 along y
    };
    int slot = 20;
    for (const Float3& s : strays)
        view->m_scene.m_pos[slot++] = s;
    view->BuildDensityField();
    EXPECT_EQ(std::memcmp(reference.data(), view->m_scene.m_density, view->m_scene.m_density.bytes()), 0);
}

TEST_F(DensityFieldTest, TermsAddInDoubleToTheStoredSumInParticleOrder)
{
    // A cluster whose windows all hold the nodes around (20, 10, 20).
    const Float3 cluster[] = {{0.031f, 0.013f, 0.047f}, {-0.02f, 0.04f, 0.011f}, {0.066f, -0.03f, 0.02f},
                              {0.005f, 0.071f, -0.043f}, {-0.052f, -0.017f, 0.038f}, {0.044f, 0.029f, -0.061f}};
    for (int i = 0; i < 6; ++i)
        view->m_scene.m_pos[100 + 7 * i] = cluster[i];
    view->BuildDensityField();
    // Adding the rounded terms as floats would differ at about a quarter of these nodes.
    for (int z = 19; z <= 21; ++z)
        for (int y = 9; y <= 11; ++y)
            for (int x = 19; x <= 21; ++x) {
                const Float3& q = Node(x, y, z);
                float sum = 0.0f;
                for (const Float3& p : cluster) {
                    const double dx = double(q.x) - p.x, dy = double(q.y) - p.y, dz = double(q.z) - p.z;
                    sum = static_cast<float>((1.0 / std::sqrt((dx * dx + dy * dy) + dz * dz) - 1.0) + double(sum));
                }
                EXPECT_EQ(view->m_scene.m_density[NodeIndex(x, y, z)], sum) << x << " " << y << " " << z;
            }
}

TEST_F(DensityFieldTest, CoincidentParticlesAddTheirTermTwice)
{
    const Float3 p = {0.1f, 0.05f, -0.2f};
    view->m_scene.m_pos[0] = p;
    view->m_scene.m_pos[1] = p;
    view->BuildDensityField();
    const Float3& q = Node(20, 11, 18);
    const double dx = double(q.x) - p.x, dy = double(q.y) - p.y, dz = double(q.z) - p.z;
    const double term = 1.0 / std::sqrt((dx * dx + dy * dy) + dz * dz) - 1.0;
    // The second term is added in double to the stored float of the first.
    EXPECT_EQ(view->m_scene.m_density[NodeIndex(20, 11, 18)], static_cast<float>(term + double(static_cast<float>(term))));
}
