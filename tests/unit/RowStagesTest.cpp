// The stages that work a whole row of edges or cells at once, on every instruction set the
// processor has: the same flags, points, normals and drawing calls as taking the edges
// and cells one by one, also where a run of lanes starts or ends.
#include "SceneFixture.h"
#include "SimdLevels.h"

#include "surface/CellEdges.h"

#include <cstdint>

namespace {

class RowStagesTest : public OnEachSimdLevel<SceneTest> {
protected:
    void SetUp() override
    {
        OnEachSimdLevel::SetUp();
        if (IsSkipped())
            return;
        BuildGrid();
    }
};

constexpr Float3 STALE = {-7.0f, -7.0f, -7.0f};
constexpr std::uint8_t NEVER_WRITTEN = 7;

// A small deterministic generator, so that the field is the same on every run.
std::uint32_t Next(std::uint32_t& state)
{
    state = state * 1664525u + 1013904223u;
    return state >> 8;
}

bool SameCalls(const std::vector<glrec::Call>& a, const std::vector<glrec::Call>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t k = 0; k < a.size(); ++k)
        if (!a[k].Is(b[k].name) || a[k].argc != b[k].argc ||
            std::memcmp(a[k].args, b[k].args, sizeof(double) * size_t(a[k].argc)) != 0)
            return false;
    return true;
}

} // namespace

TEST_P(RowStagesTest, CrossingsMatchTheEdgeTestOnEveryEdgeOfAMixedField)
{
    const float iso = view->m_scene.m_isoLevel;
    // Values on, just below and beyond the level, and the non-finite ones, anywhere in a row.
    const float values[] = {10.0f, 30.0f, iso, std::nextafter(iso, 0.0f), INF, -INF, NaN, -0.0f};
    std::uint32_t state = 1;
    for (float& d : view->m_scene.m_density)
        d = values[Next(state) % 8];
    std::uint8_t* flags[3] = {view->m_scene.m_hasCrossX, view->m_scene.m_hasCrossY, view->m_scene.m_hasCrossZ};
    Float3* points[3] = {view->m_scene.m_crossX, view->m_scene.m_crossY, view->m_scene.m_crossZ};
    for (int axis = 0; axis < 3; ++axis)
        for (int n = 0; n < GRID_NODES; ++n) {
            flags[axis][n] = NEVER_WRITTEN;
            points[axis][n] = STALE;
        }

    view->FindCrossings();

    const int steps[3] = {NODE_STEP_X, NODE_STEP_Y, NODE_STEP_Z};
    const int size[3] = {GRID_NX, GRID_NY, GRID_NZ};
    int crossed = 0;
    for (int z = 0; z < GRID_NZ; ++z)
        for (int y = 0; y < GRID_NY; ++y)
            for (int x = 0; x < GRID_NX; ++x)
                for (int axis = 0; axis < 3; ++axis) {
                    const int n = NodeIndex(x, y, z);
                    const int last[3] = {x, y, z};
                    if (last[axis] == size[axis] - 1) {
                        ASSERT_EQ(flags[axis][n], NEVER_WRITTEN) << axis << ": " << x << " " << y << " " << z;
                        continue;
                    }
                    const int m = n + steps[axis];
                    Float3 expected = STALE;
                    const bool cross = CFluidView::EdgeCrossing(view->m_scene.m_nodePos[n], view->m_scene.m_density[n], view->m_scene.m_nodePos[m],
                                                                view->m_scene.m_density[m], iso, expected);
                    ASSERT_EQ(flags[axis][n], cross ? 1 : 0) << axis << ": " << x << " " << y << " " << z;
                    ASSERT_TRUE(SameBits(points[axis][n], expected)) << axis << ": " << x << " " << y << " " << z;
                    crossed += cross;
                }
    EXPECT_GT(crossed, 10000);
}

// One crossed edge, placed where runs of 16 and 32 lanes meet or end: exactly the cells
// that have it among their twelve edges get a normal.
struct LoneEdge {
    CellEdgeAxis axis;
    int x, y, z;
};

TEST_P(RowStagesTest, OneCrossedEdgeGivesNormalsToExactlyTheCellsAroundIt)
{
    // A slope without cancelling cells: every active cell gets a finite normal.
    for (int z = 0; z < GRID_NZ; ++z)
        for (int y = 0; y < GRID_NY; ++y)
            for (int x = 0; x < GRID_NX; ++x)
                view->m_scene.m_density[NodeIndex(x, y, z)] = float(x + 2 * y + 3 * z);
    const LoneEdge cases[] = {{EDGE_X, 0, 0, 0},   {EDGE_X, 15, 7, 3},   {EDGE_X, 16, 18, 38}, {EDGE_X, 38, 19, 39},
                              {EDGE_Y, 22, 4, 5},  {EDGE_Y, 23, 18, 0},  {EDGE_Y, 31, 0, 39},  {EDGE_Y, 39, 9, 20},
                              {EDGE_Z, 32, 10, 9}, {EDGE_Z, 7, 19, 12},  {EDGE_Z, 39, 0, 38},  {EDGE_Z, 6, 3, 1}};
    std::uint8_t* flags[3] = {view->m_scene.m_hasCrossX, view->m_scene.m_hasCrossY, view->m_scene.m_hasCrossZ};
    for (const LoneEdge& c : cases) {
        for (std::uint8_t* f : flags)
            std::memset(f, 0, GRID_NODES);
        const int edge = NodeIndex(c.x, c.y, c.z);
        flags[c.axis][edge] = 1;

        view->ComputeNodeNormals();

        int active = 0;
        for (int z = 0; z < GRID_NZ - 1; ++z)
            for (int y = 0; y < GRID_NY - 1; ++y)
                for (int x = 0; x < GRID_NX - 1; ++x) {
                    const int n = NodeIndex(x, y, z);
                    bool around = false;
                    for (const CellEdge& e : CELL_EDGES)
                        around |= e.axis == c.axis && n + e.offset == edge;
                    const bool hasNormal = !SameBits(view->m_scene.m_nodeNormal[n], Float3{0.0f, 0.0f, 0.0f});
                    ASSERT_EQ(hasNormal, around) << "edge " << c.axis << " at " << c.x << " " << c.y << " " << c.z
                                                 << ", cell " << x << " " << y << " " << z;
                    active += around;
                }
        // Four cells share an inner edge; fewer at the walls.
        EXPECT_GE(active, 1);
        EXPECT_LE(active, 4);
    }
}

TEST_P(RowStagesTest, InteriorCellsMakeTheCallsOfGatheringEveryCellInOrder)
{
    // Scattered dense nodes: most cells are empty, the others lie anywhere along their rows.
    std::uint32_t state = 5;
    SetField([&](int, int, int) { return Next(state) % 23 == 0 ? 30.0f : 10.0f; });
    view->DrawInteriorCells();
    const std::vector<glrec::Call> drawn = glrec::Calls();
    ASSERT_GT(glrec::Primitives().size(), 500u);

    glrec::Reset();
    glEnable(GL_LIGHTING);
    const EdgeArrays edges = EdgeArraysOf(view->m_scene);
    for (int z = 0; z < GRID_NZ - 1; ++z)
        for (int y = 0; y < GRID_NY - 1; ++y)
            for (int x = 0; x < GRID_NX - 1; ++x) {
                const int n = NodeIndex(x, y, z);
                Float3 points[CELL_EDGE_COUNT], normals[CELL_EDGE_COUNT];
                int count = 0;
                for (const CellEdge& e : CELL_EDGES)
                    if (edges.flags[e.axis][n + e.offset]) {
                        points[count] = edges.points[e.axis][n + e.offset];
                        normals[count++] = edges.normals[e.axis][n + e.offset];
                    }
                view->DrawCellPolygon(points, normals, view->m_scene.m_nodeNormal[n], count);
            }
    EXPECT_TRUE(SameCalls(drawn, glrec::Calls()));
}

INSTANTIATE_TEST_SUITE_P(Levels, RowStagesTest, ::testing::ValuesIn(SIMD_LEVELS), SimdLevelTestName);
