#include "StageBench.h"

#include "ReferenceStages.h"
#include "SceneReplay.h"
#include "view/FluidView.h"
#include "view/SimdLevel.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

namespace {

ReferenceRandom g_random;

// Each stage of the program beside its straightforward reference, so that every ratio
// comes from one run: the references in the order of kTimedStages.
using Baseline = void (*)(CFluidView&);
const Baseline kBaselines[] = {
    [](CFluidView& v) { ReferenceStepParticles(v, g_random); },
    ReferenceBuildDensityField,
    ReferenceFindCrossings,
    ReferenceComputeNodeNormals,
    ReferenceComputeCrossingNormals,
};
static_assert(sizeof kBaselines / sizeof kBaselines[0] == kTimedStageCount, "a reference for every stage");

// The program's stage at the best level the machine has (the plain name) and at each
// lower level (".../sse2", ".../scalar"), and the reference (".../baseline").
struct Variant {
    const char* suffix;
    bool baseline;
    SimdLevel level;
};

const Variant kVariants[] = {
    {"", false, SimdLevel::AVX2},
    {"/baseline", true, SimdLevel::AVX2},
    {"/sse2", false, SimdLevel::SSE2},
    {"/scalar", false, SimdLevel::Scalar},
};

void BM_Stage(benchmark::State& state, int index, const Variant* variant)
{
    CFluidView& view = BenchView();
    const TimedStage& stage = kTimedStages[index];
    const bool moves = stage.run == &CFluidView::StepParticles;
    ParticleState saved;
    saved.Save(view);
    CapSimdLevel(variant->level);
    for (auto _ : state) {
        if (variant->baseline)
            kBaselines[index](view);
        else
            (view.*stage.run)();
        benchmark::ClobberMemory();
        if (moves) {
            state.PauseTiming();
            saved.Restore(view);
            state.ResumeTiming();
        }
    }
    CapSimdLevel(SimdLevel::AVX2);
    saved.Restore(view);
}

} // namespace

void RegisterFieldBenchmarks()
{
    for (int s = 0; s < kTimedStageCount; ++s) {
        for (const Variant& v : kVariants) {
            if (v.suffix[0] == '\0' || v.baseline || v.level < BestSimdLevel())
                benchmark::RegisterBenchmark((std::string(kTimedStages[s].name) + v.suffix).c_str(), BM_Stage, s, &v);
        }
    }
}
