// The big tanks' drawing through vertex arrays: the same polygons as the drawing stages of
// glBegin and glEnd, in the same order, each as the fan GL makes of a polygon; the same
// calls on any number of threads and however many draws the array needs.
#include "SceneFixture.h"

#include "parallel/Workers.h"
#include "surface/PolygonArrays.h"
#include "surface/TankGrid.h"

#include <cmath>

namespace {

class PolygonArraysTest : public SceneTest {
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        BuildGrid();
        // A surface across the whole box that meets every wall, with hills and a drop.
        SetField([](int x, int y, int z) {
            const double hill = 6.0 * std::sin(0.45 * x) * std::cos(0.6 * y);
            const double drop = 40.0 / (1.0 + 0.2 * ((x - 28) * (x - 28) + (y - 9) * (y - 9) + (z - 30) * (z - 30)));
            return static_cast<float>(32.0 - 0.9 * z + hill + drop);
        });
    }
    void TearDown() override { workers::SetThreadCount(1); }

    SurfaceGrid Grid() const { return SurfaceGridOf(view->m_scene); }

    // Every vertex of the calls recorded, each polygon or quad as its fan.
    static std::vector<glrec::Vertex> Fanned()
    {
        std::vector<glrec::Vertex> out;
        for (const glrec::Primitive& p : glrec::Primitives()) {
            if (p.mode == GL_TRIANGLES) {
                out.insert(out.end(), p.vertices.begin(), p.vertices.end());
                continue;
            }
            for (size_t k = 2; k < p.vertices.size(); ++k)
                for (const size_t i : {size_t(0), k - 1, k})
                    out.push_back(p.vertices[i]);
        }
        return out;
    }

    static bool Same(const std::vector<glrec::Vertex>& a, const std::vector<glrec::Vertex>& b)
    {
        return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof a[0]) == 0);
    }
};

TEST_F(PolygonArraysTest, SameTrianglesAsTheImmediateStagesInTheirOrder)
{
    glrec::Reset();
    view->DrawWallCaps();
    const std::vector<glrec::Vertex> caps = Fanned();
    glrec::Reset();
    view->DrawInteriorCells();
    const std::vector<glrec::Vertex> interior = Fanned();
    ASSERT_GT(caps.size(), 300u);
    ASSERT_GT(interior.size(), 3000u);

    PolygonArrays arrays;
    arrays.Make(GRID_NX, GRID_NY, GRID_NZ);
    const SurfaceGrid grid = Grid();
    glrec::Reset();
    arrays.DrawWallCaps(grid);
    EXPECT_TRUE(Same(Fanned(), caps));
    EXPECT_FALSE(glrec::IsEnabled(GL_LIGHTING));
    EXPECT_EQ(glrec::CurrentColor(), (std::array<float, 4>{0.0f, 0.0f, 0.1f, 1.0f}));
    glrec::Reset();
    arrays.DrawInteriorCells(grid);
    EXPECT_TRUE(Same(Fanned(), interior));
    EXPECT_TRUE(glrec::IsEnabled(GL_LIGHTING));
    EXPECT_EQ(glrec::CallsNamed("glDrawArrays").size(), 1u);
    EXPECT_EQ(arrays.LastVertices(), int(interior.size()));
    EXPECT_EQ(glrec::Errors(), 0);
}

// Every thread count, and an array that holds only part of the surface at a time: the same
// calls but for the cut into draws, the same vertices in the same order.
TEST_F(PolygonArraysTest, ThreadsAndDrawsChangeNothingDrawn)
{
    const SurfaceGrid grid = Grid();
    auto record = [&](int threads, int vertices, std::vector<glrec::Call>& calls) {
        workers::SetThreadCount(threads);
        PolygonArrays arrays;
        arrays.Make(GRID_NX, GRID_NY, GRID_NZ, vertices);
        glrec::Reset();
        arrays.DrawWallCaps(grid);
        arrays.DrawInteriorCells(grid);
        calls = glrec::Calls();
        return Fanned();
    };
    std::vector<glrec::Call> one;
    const std::vector<glrec::Vertex> reference = record(1, 0, one);
    for (const int threads : {2, 3, 7}) {
        std::vector<glrec::Call> calls;
        EXPECT_TRUE(Same(record(threads, 0, calls), reference)) << threads << " threads";
        ASSERT_EQ(calls.size(), one.size());
        for (size_t k = 0; k < calls.size(); ++k)
            ASSERT_TRUE(calls[k].Is(one[k].name) && calls[k].argc == one[k].argc &&
                        std::memcmp(calls[k].args, one[k].args, sizeof(double) * size_t(calls[k].argc)) == 0)
                << threads << " threads, call " << k;
    }
    // The smallest array there can be: the largest part.
    PolygonArrays smallest;
    smallest.Make(GRID_NX, GRID_NY, GRID_NZ, 1);
    std::vector<glrec::Call> cut;
    EXPECT_TRUE(Same(record(3, 1, cut), reference));
    int draws = 0;
    for (const glrec::Call& c : cut) {
        if (c.Is("glDrawArrays")) {
            ++draws;
            EXPECT_LE(c.args[2], double(smallest.Capacity()));
        }
    }
    EXPECT_GE(draws, 4);
}

} // namespace
