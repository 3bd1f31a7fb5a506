// aquabox-stage-timer: the five stages that run before drawing, timed at every
// instruction-set level this build and processor have, on the scene after 300 frames of
// the default animation rebuilt without GL (as aquabox-bench-recorder does). It needs
// neither Google Benchmark nor a GL library, so the same source times the native build
// and the WebAssembly build in node (scripts/bench-web puts the two side by side).
//
//   aquabox-stage-timer [--rounds N]
//
// Each round takes one sample of every stage at every level, so that a slow spell of a
// shared machine falls on all of them alike; a sample is a batch of calls lasting at least
// a millisecond. Prints one line per stage and level: the name, the level and the median
// over the rounds of the time per call in microseconds.
#include "SceneReplay.h"

#include "view/FluidView.h"
#include "view/SimdLevel.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr int WARM_UP_FRAMES = 300;
constexpr int DEFAULT_ROUNDS = 31;
constexpr double MIN_SAMPLE_US = 1000.0;
// Time for the engine to compile the hot code at its best tier (node tiers WebAssembly up
// while it runs) and for the processor to settle, before anything is measured.
constexpr double WARM_UP_US = 300000.0;

using Clock = std::chrono::steady_clock;

double MicrosecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

// Microseconds per call over a batch of at least MIN_SAMPLE_US.
double Sample(CFluidView& view, const TimedStage& stage, const ParticleState& saved)
{
    const bool moves = stage.run == &CFluidView::StepParticles;
    double total = 0.0;
    long calls = 0;
    while (total < MIN_SAMPLE_US) {
        const Clock::time_point start = Clock::now();
        if (moves) {
            (view.*stage.run)();
            total += MicrosecondsSince(start);
            saved.Restore(view);
            ++calls;
            continue;
        }
        for (int k = 0; k < 16; ++k)
            (view.*stage.run)();
        total += MicrosecondsSince(start);
        calls += 16;
    }
    return total / double(calls);
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : 0.5 * (values[n / 2 - 1] + values[n / 2]);
}

} // namespace

int main(int argc, char** argv)
{
    int rounds = DEFAULT_ROUNDS;
    if (argc == 3 && std::strcmp(argv[1], "--rounds") == 0) {
        char* end = nullptr;
        const long n = std::strtol(argv[2], &end, 10);
        if (*argv[2] == '\0' || *end != '\0' || n < 1 || n > 10000) {
            std::fprintf(stderr, "aquabox-stage-timer: --rounds needs a whole number from 1 to 10000\n");
            return 2;
        }
        rounds = int(n);
    } else if (argc != 1) {
        std::fprintf(stderr, "usage: aquabox-stage-timer [--rounds N]\n");
        return 2;
    }

    auto view = std::make_unique<CFluidView>();
    ReplayDefaultAnimation(*view, WARM_UP_FRAMES);
    ParticleState saved;
    saved.Save(*view);

    const SimdLevels levels = AvailableSimdLevels();

    const Clock::time_point warmUp = Clock::now();
    while (MicrosecondsSince(warmUp) < WARM_UP_US) {
        for (const SimdLevel level : levels) {
            CapSimdLevel(level);
            for (const TimedStage& stage : kTimedStages)
                Sample(*view, stage, saved);
        }
    }

    std::vector<double> samples[kTimedStageCount][3];
    for (int r = 0; r < rounds; ++r) {
        for (const SimdLevel level : levels) {
            CapSimdLevel(level);
            for (int s = 0; s < kTimedStageCount; ++s)
                samples[s][int(level)].push_back(Sample(*view, kTimedStages[s], saved));
        }
    }
    CapSimdLevel(BestSimdLevel());

    for (int s = 0; s < kTimedStageCount; ++s)
        for (const SimdLevel level : levels)
            std::printf("%s %s %.3f\n", kTimedStages[s].name, SimdLevelName(level), Median(samples[s][int(level)]));
    return 0;
}
