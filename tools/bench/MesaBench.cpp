// aquabox-bench: the stages on the scene after 300 frames of the default animation, the
// drawing stages into real Mesa (OSMesa, each iteration finished with glFinish), and
// whole frames offscreen at 700 x 700. With --tank, --threads, --rounds or --settle, the
// table of one tank's stages instead (TankBench.h).
#include "StageBench.h"
#include "TankBench.h"

#include "app/FluidApp.h"
#include "framework/offscreen/Offscreen.h"
#include "view/FluidView.h"

#include <GL/gl.h>
#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr int WARM_UP_FRAMES = 300;
constexpr int CLIENT_SIZE = 700;

template <void (CFluidView::*Stage)()>
void BM_DrawStage(benchmark::State& state)
{
    CFluidView& view = BenchView();
    for (auto _ : state) {
        (view.*Stage)();
        glFinish();
    }
}

// Runs last: each frame moves the animation on.
void BM_Frame(benchmark::State& state)
{
    for (auto _ : state) {
        if (!offscreen::RunFrame()) {
            state.SkipWithError("the program stopped running frames");
            break;
        }
    }
}

} // namespace

CFluidView& BenchView()
{
    return *theApp.m_pView;
}

int main(int argc, char** argv)
{
    int tank, threads, rounds, settle, status;
    const bool tankTable = TankBenchOptions(argc, argv, tank, threads, rounds, settle, status);
    if (status != 0)
        return status;
    if (!tankTable)
        benchmark::Initialize(&argc, argv);
    if (!offscreen::Start(CLIENT_SIZE, CLIENT_SIZE)) {
        std::fprintf(stderr, "aquabox-bench: the program did not start\n");
        return 1;
    }
    if (tankTable) {
        status = RunTankBench(tank, threads, rounds, settle);
        offscreen::Close();
        return status;
    }
    for (int f = 0; f < WARM_UP_FRAMES; ++f) {
        if (!offscreen::RunFrame()) {
            std::fprintf(stderr, "aquabox-bench: frame %d did not run\n", f + 1);
            return 1;
        }
    }

    RegisterFieldBenchmarks();
    benchmark::RegisterBenchmark("Mesa/SetupRenderState", BM_DrawStage<&CFluidView::SetupRenderState>);
    benchmark::RegisterBenchmark("Mesa/DrawWallCaps", BM_DrawStage<&CFluidView::DrawWallCaps>);
    benchmark::RegisterBenchmark("Mesa/DrawInteriorCells", BM_DrawStage<&CFluidView::DrawInteriorCells>);
    benchmark::RegisterBenchmark("Mesa/DrawContainer", BM_DrawStage<&CFluidView::DrawContainer>);
    benchmark::RegisterBenchmark("Frame700x700", BM_Frame);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    offscreen::Close();
    return 0;
}
