#include "StageBench.h"

#include "ReferenceStages.h"
#include "SceneReplay.h"
#include "view/FluidView.h"
#include "view/SimdLevel.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

namespace {

// Each stage of the program beside its straightforward reference, so that every ratio
// comes from one run.
struct StageEntry {
    const char* name;
    void (CFluidView::*stage)();
    void (*baseline)(CFluidView&);
};

ReferenceRandom g_random;

const StageEntry kStages[] = {
    {"StepParticles", &CFluidView::StepParticles, [](CFluidView& v) { ReferenceStepParticles(v, g_random); }},
    {"BuildDensityField", &CFluidView::BuildDensityField, ReferenceBuildDensityField},
    {"FindCrossings", &CFluidView::FindCrossings, ReferenceFindCrossings},
    {"ComputeNodeNormals", &CFluidView::ComputeNodeNormals, ReferenceComputeNodeNormals},
    {"ComputeCrossingNormals", &CFluidView::ComputeCrossingNormals, ReferenceComputeCrossingNormals},
};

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

void BM_Stage(benchmark::State& state, const StageEntry* entry, const Variant* variant)
{
    CFluidView& view = BenchView();
    const bool moves = entry->stage == &CFluidView::StepParticles;
    ParticleState saved;
    saved.Save(view);
    CapSimdLevel(variant->level);
    for (auto _ : state) {
        if (variant->baseline)
            entry->baseline(view);
        else
            (view.*entry->stage)();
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
    for (const StageEntry& entry : kStages) {
        for (const Variant& v : kVariants) {
            if (v.suffix[0] == '\0' || v.baseline || v.level < BestSimdLevel())
                benchmark::RegisterBenchmark((std::string(entry.name) + v.suffix).c_str(), BM_Stage, &entry, &v);
        }
    }
}
