// The scene's atan2 beside the C library's, on pairs like those of the polygon stage: the
// dot products of unit directions with a unit u and with w = u x r.
#include "math/Atan2Paths.h"
#include "math/CrMath.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

struct Pair {
    double a, b;
};

std::vector<Pair> PolygonPairs()
{
    std::uint32_t state = 12345;
    auto next = [&state]() {
        state = state * 1664525u + 1013904223u;
        return float(double(state >> 8) * 0x1p-23 - 1.0);
    };
    auto length = [](float x, float y, float z) {
        return std::sqrt((double(x) * x + double(y) * y) + double(z) * z);
    };
    std::vector<Pair> pairs;
    while (pairs.size() < 4096) {
        const float dx = next(), dy = next(), dz = next();
        const float ex = next(), ey = next(), ez = next();
        const double ld = length(dx, dy, dz), le = length(ex, ey, ez);
        if (ld == 0.0 || le == 0.0)
            continue;
        const float ux = float(dx / ld), uy = float(dy / ld), uz = float(dz / ld);
        // r = (0, 0, 1): w = u x r
        const float wx = uy, wy = -ux, wz = 0.0f;
        const double nx = ex / le, ny = ey / le, nz = ez / le;
        pairs.push_back({(nx * ux + ny * uy) + nz * uz, (nx * wx + ny * wy) + nz * wz});
    }
    return pairs;
}

template <double (*Function)(double, double)>
void BM_Atan2Pairs(benchmark::State& state)
{
    static const std::vector<Pair> pairs = PolygonPairs();
    for (auto _ : state)
        for (const Pair& p : pairs)
            benchmark::DoNotOptimize(Function(p.a, p.b));
    state.SetItemsProcessed(std::int64_t(state.iterations()) * std::int64_t(pairs.size()));
}

double LibraryAtan2(double y, double x)
{
    return std::atan2(y, x);
}

} // namespace

BENCHMARK_TEMPLATE(BM_Atan2Pairs, crmath::Atan2)->Name("Atan2/Scene");
BENCHMARK_TEMPLATE(BM_Atan2Pairs, LibraryAtan2)->Name("Atan2/CLibrary");
BENCHMARK_TEMPLATE(BM_Atan2Pairs, crmath::detail::Atan2Accurate)->Name("Atan2/SceneAccuratePathOnly");
