// The stage table of one tank on one thread count (TankBench.h). The scene is first stepped
// on its own, as the frame cycle steps it, to a liquid at rest; then each round takes one
// sample of every stage and of a whole frame, in the order of the frame cycle, so that a slow
// spell of a shared machine falls on all of them alike. A sample is a batch of calls lasting
// at least a millisecond; the particle step's calls each start from the same particles.
#include "TankBench.h"

#include "app/FluidApp.h"
#include "framework/offscreen/Offscreen.h"
#include "parallel/Workers.h"
#include "view/FluidView.h"

#include <GL/gl.h>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr int SETTLE_FRAMES = 300;
constexpr double MIN_SAMPLE_US = 1000.0;

using Clock = std::chrono::steady_clock;

double MicrosecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : 0.5 * (values[n / 2 - 1] + values[n / 2]);
}

bool Number(const char* text, long low, long high, int& out)
{
    char* end = nullptr;
    const long n = std::strtol(text, &end, 10);
    if (*text == '\0' || *end != '\0' || n < low || n > high)
        return false;
    out = int(n);
    return true;
}

} // namespace

bool TankBenchOptions(int& argc, char** argv, int& tank, int& threads, int& rounds, int& settle, int& status)
{
    bool any = false;
    status = 0;
    tank = DEFAULT_TANK;
    threads = workers::DefaultThreadCount();
    rounds = 15;
    settle = SETTLE_FRAMES;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const char* name = argv[i];
        int* value = nullptr;
        long high = 0;
        if (std::strcmp(name, "--tank") == 0) {
            value = &tank;
            high = MAX_TANK;
        } else if (std::strcmp(name, "--threads") == 0) {
            value = &threads;
            high = 1024;
        } else if (std::strcmp(name, "--rounds") == 0) {
            value = &rounds;
            high = 10000;
        } else if (std::strcmp(name, "--settle") == 0) {
            value = &settle;
            high = 100000;
        } else {
            argv[kept++] = argv[i];
            continue;
        }
        any = true;
        if (i + 1 >= argc || !Number(argv[i + 1], 1, high, *value)) {
            std::fprintf(stderr, "aquabox-bench: %s needs a whole number from 1 to %ld\n", name, high);
            status = 2;
            return true;
        }
        ++i;
    }
    argc = kept;
    argv[argc] = nullptr;
    return any;
}

namespace {

// The particles, put back between the particle step's calls so that each works on the same.
struct Particles {
    std::vector<Float3> pos, prev, vel;
    void Save(const FluidScene& s)
    {
        pos.assign(s.m_pos.begin(), s.m_pos.end());
        prev.assign(s.m_prevPos.begin(), s.m_prevPos.end());
        vel.assign(s.m_vel.begin(), s.m_vel.end());
    }
    void Restore(FluidScene& s) const
    {
        std::copy(pos.begin(), pos.end(), s.m_pos.begin());
        std::copy(prev.begin(), prev.end(), s.m_prevPos.begin());
        std::copy(vel.begin(), vel.end(), s.m_vel.begin());
    }
};

struct Stage {
    const char* name;
    void (*run)(CFluidView& view);
    bool beforeDrawing;
};

const Stage STAGES[] = {
    {"StepParticles", [](CFluidView& v) { v.StepParticles(); }, true},
    {"BuildDensityField", [](CFluidView& v) { v.BuildDensityField(); }, true},
    {"FindCrossings", [](CFluidView& v) { v.FindCrossings(); }, true},
    {"ComputeNodeNormals", [](CFluidView& v) { v.ComputeNodeNormals(); }, true},
    {"ComputeCrossingNormals", [](CFluidView& v) { v.ComputeCrossingNormals(); }, true},
    {"DrawWallCaps+DrawInteriorCells (Mesa)",
     [](CFluidView& v) {
         v.DrawWallCaps();
         v.DrawInteriorCells();
         glFinish();
     },
     false},
};
constexpr int STAGE_COUNT = sizeof STAGES / sizeof STAGES[0];

// Milliseconds a call, over calls lasting at least MIN_SAMPLE_US together.
double Sample(CFluidView& view, const Stage& stage, const Particles& saved)
{
    const bool moves = stage.run == STAGES[0].run;
    double total = 0.0;
    long calls = 0;
    while (total < MIN_SAMPLE_US) {
        const Clock::time_point start = Clock::now();
        stage.run(view);
        total += MicrosecondsSince(start);
        ++calls;
        if (moves)
            saved.Restore(view.m_scene);
    }
    return total / double(calls) / 1000.0;
}

double FrameSample()
{
    const Clock::time_point start = Clock::now();
    offscreen::RunFrame();
    return MicrosecondsSince(start) / 1000.0;
}

} // namespace

int RunTankBench(int tank, int threads, int rounds, int settle)
{
    CFluidView& view = *theApp.m_pView;
    if (!view.ResetIntoTank(tank)) {
        std::fprintf(stderr, "aquabox-bench: tank %d cannot be made\n", tank);
        return 1;
    }
    workers::SetThreadCount(threads);
    // The tank's first frame seeds it; then the scene steps on its own, as the frames step it.
    if (!offscreen::RunFrame()) {
        std::fprintf(stderr, "aquabox-bench: the first frame of tank %d did not run\n", tank);
        return 1;
    }
    for (int f = 1; f < settle; ++f)
        view.StepParticles();
    for (const Stage& stage : STAGES)
        if (stage.run != STAGES[0].run)
            stage.run(view);
    Particles saved;
    saved.Save(view.m_scene);

    std::vector<double> samples[STAGE_COUNT + 1];
    for (int r = 0; r < rounds; ++r) {
        for (int s = 0; s < STAGE_COUNT; ++s)
            samples[s].push_back(Sample(view, STAGES[s], saved));
        samples[STAGE_COUNT].push_back(FrameSample());
        saved.Restore(view.m_scene);
    }

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("tank %d: %d particles, %d x %d x %d nodes; %d threads; %d rounds after %d steps; medians in ms\n", tank,
                view.m_scene.m_particleCount, view.m_scene.m_nx, view.m_scene.m_ny, view.m_scene.m_nz, threads, rounds,
                settle);
    double before = 0.0;
    for (int s = 0; s < STAGE_COUNT; ++s) {
        const double m = Median(samples[s]);
        if (STAGES[s].beforeDrawing)
            before += m;
        std::printf("  %-40s %9.3f\n", STAGES[s].name, m);
    }
    std::printf("  %-40s %9.3f\n", "the stages before drawing, together", before);
    std::printf("  %-40s %9.3f\n", "a whole frame, 700 x 700 (Mesa)", Median(samples[STAGE_COUNT]));
    std::printf("  %-40s %9.1f MB\n", "peak memory (max RSS)", double(usage.ru_maxrss) / 1024.0);
    return 0;
}
