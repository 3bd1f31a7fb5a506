#include "StageBench.h"

#include "view/FluidView.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

// Every iteration steps the same particles: the particle state is put back untimed.
void BM_StepParticles(benchmark::State& state)
{
    CFluidView& view = BenchView();
    Float3 pos[PARTICLE_COUNT], prev[PARTICLE_COUNT], vel[PARTICLE_COUNT];
    std::memcpy(pos, view.m_pos, sizeof pos);
    std::memcpy(prev, view.m_prevPos, sizeof prev);
    std::memcpy(vel, view.m_vel, sizeof vel);
    for (auto _ : state) {
        view.StepParticles();
        state.PauseTiming();
        std::memcpy(view.m_pos, pos, sizeof pos);
        std::memcpy(view.m_prevPos, prev, sizeof prev);
        std::memcpy(view.m_vel, vel, sizeof vel);
        state.ResumeTiming();
    }
}

template <void (CFluidView::*Stage)()>
void BM_FieldStage(benchmark::State& state)
{
    CFluidView& view = BenchView();
    for (auto _ : state) {
        (view.*Stage)();
        benchmark::ClobberMemory();
    }
}

} // namespace

void RegisterFieldBenchmarks()
{
    benchmark::RegisterBenchmark("StepParticles", BM_StepParticles);
    benchmark::RegisterBenchmark("BuildDensityField", BM_FieldStage<&CFluidView::BuildDensityField>);
    benchmark::RegisterBenchmark("FindCrossings", BM_FieldStage<&CFluidView::FindCrossings>);
    benchmark::RegisterBenchmark("ComputeNodeNormals", BM_FieldStage<&CFluidView::ComputeNodeNormals>);
    benchmark::RegisterBenchmark("ComputeCrossingNormals", BM_FieldStage<&CFluidView::ComputeCrossingNormals>);
}
