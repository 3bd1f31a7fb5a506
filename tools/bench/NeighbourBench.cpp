// The big tanks' neighbour finding against a general-purpose one. For the particles of a
// settled tank, every pair closer than the repulsion radius is found through a lattice like
// the particle step's (a counting sort into its cells of side 1/8, then a scan of the 27
// cells around each particle's), and through nanoflann's k-d tree (built over the particles, then
// one radius search a particle). Both test the same double squared distance, so both count
// the same pairs (the counter "pairs" shows it). The whole particle step of the tank, on one
// thread, is timed beside them.
//
//   aquabox-bench-neighbours [--benchmark_filter=...]     (tanks 2 to 5)
#include "parallel/Workers.h"
#include "scene/FluidScene.h"
#include "sim/Cells.h"

#include <benchmark/benchmark.h>
#include <nanoflann.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace {

constexpr double RADIUS_SQUARED = double(REPULSION_RADIUS) * double(REPULSION_RADIUS);

// A tank's scene after 400 frames of its particle step from the seeding, made once a tank.
FluidScene& Settled(int tank)
{
    static std::map<int, std::unique_ptr<FluidScene>> scenes;
    std::unique_ptr<FluidScene>& scene = scenes[tank];
    if (!scene) {
        workers::SetThreadCount(1);
        scene = std::make_unique<FluidScene>(tank);
        scene->SeedParticles();
        for (int f = 0; f < 400; ++f)
            scene->StepParticles();
    }
    return *scene;
}

double SquaredDistance(const Float3& a, const Float3& b)
{
    const double dx = double(a.x) - double(b.x);
    const double dy = double(a.y) - double(b.y);
    const double dz = double(a.z) - double(b.z);
    return (dx * dx + dy * dy) + dz * dz;
}

// The lattice of the particle step, and the pairs found through it.
class Lattice {
public:
    explicit Lattice(const FluidScene& s)
        : m_nx(s.m_cellsX), m_ny(s.m_cellsY), m_nz(s.m_cellsZ), m_min(s.m_boxMin),
          m_cellOf(static_cast<std::size_t>(s.m_particleCount)),
          m_start(static_cast<std::size_t>(m_nx) * m_ny * m_nz + 1),
          m_order(static_cast<std::size_t>(s.m_particleCount))
    {
    }

    std::int64_t Pairs(const Float3* pos, int n)
    {
        for (int i = 0; i < n; ++i)
            m_cellOf[i] = (AxisCell(pos[i].z, m_min.z, m_nz) * m_ny + AxisCell(pos[i].y, m_min.y, m_ny)) * m_nx +
                          AxisCell(pos[i].x, m_min.x, m_nx);
        std::fill(m_start.begin(), m_start.end(), 0);
        for (int i = 0; i < n; ++i)
            ++m_start[m_cellOf[i] + 1];
        for (std::size_t c = 1; c < m_start.size(); ++c)
            m_start[c] += m_start[c - 1];
        m_next.assign(m_start.begin(), m_start.end() - 1);
        for (int i = 0; i < n; ++i)
            m_order[m_next[m_cellOf[i]]++] = i;

        std::int64_t pairs = 0;
        for (int i = 0; i < n; ++i) {
            const int c = m_cellOf[i];
            const int cx = c % m_nx;
            const int cy = c / m_nx % m_ny;
            const int cz = c / (m_nx * m_ny);
            for (int z = cz > 0 ? cz - 1 : 0; z <= cz + 1 && z < m_nz; ++z)
                for (int y = cy > 0 ? cy - 1 : 0; y <= cy + 1 && y < m_ny; ++y) {
                    const int row = (z * m_ny + y) * m_nx;
                    const int first = m_start[row + (cx > 0 ? cx - 1 : cx)];
                    const int last = m_start[row + (cx < m_nx - 1 ? cx + 2 : cx + 1)];
                    for (int s = first; s < last; ++s) {
                        const int j = m_order[s];
                        pairs += j > i && SquaredDistance(pos[i], pos[j]) < RADIUS_SQUARED;
                    }
                }
        }
        return pairs;
    }

private:
    int m_nx, m_ny, m_nz;
    Float3 m_min;
    std::vector<int> m_cellOf;
    std::vector<int> m_start;
    std::vector<int> m_order;
    std::vector<int> m_next;
};

// The particles as nanoflann's data set, their coordinates widened to double.
struct Cloud {
    const Float3* pos;
    int n;
    std::size_t kdtree_get_point_count() const { return static_cast<std::size_t>(n); }
    double kdtree_get_pt(std::size_t i, std::size_t dim) const
    {
        return dim == 0 ? pos[i].x : dim == 1 ? pos[i].y : pos[i].z;
    }
    template <class Box>
    bool kdtree_get_bbox(Box&) const
    {
        return false;
    }
};

using KdTree = nanoflann::KDTreeSingleIndexAdaptor<nanoflann::L2_Simple_Adaptor<double, Cloud, double>, Cloud, 3>;

void PairsByCells(benchmark::State& state)
{
    const FluidScene& scene = Settled(static_cast<int>(state.range(0)));
    Lattice lattice(scene);
    std::int64_t pairs = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(pairs = lattice.Pairs(scene.m_pos, scene.m_particleCount));
    state.counters["pairs"] = static_cast<double>(pairs);
    state.counters["particles"] = scene.m_particleCount;
}

void PairsByKdTree(benchmark::State& state)
{
    const FluidScene& scene = Settled(static_cast<int>(state.range(0)));
    const Cloud cloud{scene.m_pos, scene.m_particleCount};
    std::vector<std::pair<unsigned, double>> found;
    nanoflann::SearchParams params;
    params.sorted = false;
    std::int64_t pairs = 0;
    for (auto _ : state) {
        KdTree tree(3, cloud, nanoflann::KDTreeSingleIndexAdaptorParams(10));
        tree.buildIndex();
        pairs = 0;
        for (int i = 0; i < cloud.n; ++i) {
            const double query[3] = {scene.m_pos[i].x, scene.m_pos[i].y, scene.m_pos[i].z};
            // nanoflann keeps points at exactly the radius; the step's test is strict.
            tree.radiusSearch(query, RADIUS_SQUARED, found, params);
            for (const auto& match : found)
                pairs += static_cast<int>(match.first) > i && match.second < RADIUS_SQUARED;
        }
        benchmark::DoNotOptimize(pairs);
    }
    state.counters["pairs"] = static_cast<double>(pairs);
    state.counters["particles"] = scene.m_particleCount;
}

// The tank's whole particle step (motion, sort, repulsion, walls, velocities), one thread.
void ParticleStep(benchmark::State& state)
{
    FluidScene& scene = Settled(static_cast<int>(state.range(0)));
    workers::SetThreadCount(1);
    for (auto _ : state)
        scene.StepParticles();
    state.counters["particles"] = scene.m_particleCount;
}

BENCHMARK(PairsByCells)->DenseRange(2, 5)->Unit(benchmark::kMicrosecond);
BENCHMARK(PairsByKdTree)->DenseRange(2, 5)->Unit(benchmark::kMicrosecond);
BENCHMARK(ParticleStep)->DenseRange(2, 5)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
