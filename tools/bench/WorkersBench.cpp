// What a call of RunParts costs beside its parts: 60 parts that do next to nothing, on one
// thread and on more.
#include "parallel/Workers.h"

#include <benchmark/benchmark.h>

#include <atomic>

namespace {

void BM_RunParts(benchmark::State& state)
{
    const int before = workers::ThreadCount();
    workers::SetThreadCount(static_cast<int>(state.range(0)));
    std::atomic<int> sum{0};
    auto part = [&](int p) { sum.fetch_add(p, std::memory_order_relaxed); };
    for (auto _ : state)
        workers::ForEachPart(60, part);
    benchmark::DoNotOptimize(sum.load());
    workers::SetThreadCount(before);
}

BENCHMARK(BM_RunParts)->Name("Workers/RunParts60")->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Arg(15)->UseRealTime();

} // namespace
