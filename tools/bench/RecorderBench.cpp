// aquabox-bench-recorder: the drawing stages into the GL call recorder instead of Mesa,
// on the scene after 300 frames of the default animation rebuilt without GL. Each
// iteration starts from an empty log that keeps its storage, so the figure is the
// stage's own work plus the recording of its calls.
#include "GlRecorder.h"
#include "SceneReplay.h"
#include "StageBench.h"

#include "view/FluidView.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int WARM_UP_FRAMES = 300;

std::unique_ptr<CFluidView> g_view;

template <void (CFluidView::*Stage)()>
void BM_RecordStage(benchmark::State& state)
{
    CFluidView& view = BenchView();
    std::size_t calls = 0;
    for (auto _ : state) {
        glrec::Reset();
        (view.*Stage)();
        calls = glrec::Calls().size();
    }
    state.counters["glCalls"] = double(calls);
}

} // namespace

CFluidView& BenchView()
{
    return *g_view;
}

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    g_view = std::make_unique<CFluidView>();
    ReplayDefaultAnimation(*g_view, WARM_UP_FRAMES);

    RegisterFieldBenchmarks();
    benchmark::RegisterBenchmark("Recorder/SetupRenderState", BM_RecordStage<&CFluidView::SetupRenderState>);
    benchmark::RegisterBenchmark("Recorder/DrawWallCaps", BM_RecordStage<&CFluidView::DrawWallCaps>);
    benchmark::RegisterBenchmark("Recorder/DrawInteriorCells", BM_RecordStage<&CFluidView::DrawInteriorCells>);
    benchmark::RegisterBenchmark("Recorder/DrawContainer", BM_RecordStage<&CFluidView::DrawContainer>);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
