// The scene's own sine and cosine beside the C library's, on the same arguments: floats
// within pi/4 (no reduction), the range of the camera's angles, and floats of every size.
#include "math/CrMath.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int ARGUMENT_COUNT = 4096;

enum class Range { WithinQuarterPi, Angles, AllFloats };

// The seed is fixed, so every call with the same range gives the same arguments and the functions
// compared work on equal input.
std::vector<double> Arguments(Range range)
{
    std::vector<double> xs;
    uint32_t state = 12345;
    auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return state;
    };
    for (int i = 0; i < ARGUMENT_COUNT; ++i) {
        // Dividing by 2^32 puts u in [0, 1), which the first two cases stretch to a range
        // symmetric about zero.
        const double u = static_cast<double>(next()) / 4294967296.0;
        float x;
        switch (range) {
        case Range::WithinQuarterPi:
            // 0.78 stays just under pi/4, about 0.7854.
            x = static_cast<float>((u * 2 - 1) * 0.78);
            break;
        case Range::Angles:
            x = static_cast<float>((u * 2 - 1) * 8.0);
            break;
        // The mask keeps the sign and the 23 fraction bits. The exponent field is 100 plus at most
        // 154, so it ends at 254: field 255, infinity and NaN, cannot occur, nor can zero or
        // subnormals.
        case Range::AllFloats: {
            // Exponents from 2^-27 to 2^127, either sign.
            const uint32_t bits = (next() & 0x807FFFFFu) | (100u + next() % 155u) << 23;
            std::memcpy(&x, &bits, sizeof x);
            break;
        }
        }
        xs.push_back(x);
    }
    return xs;
}

template <double (*F)(double)>
void Run(benchmark::State& state, Range range)
{
    // Made before the timed loop, so generating the arguments does not count.
    const std::vector<double> xs = Arguments(range);
    for (auto _ : state) {
        double sum = 0;
        for (double x : xs)
            sum += F(x);
        // The sum depends on every result, so keeping it alive stops the compiler from dropping
        // the calls.
        benchmark::DoNotOptimize(sum);
    }
    // One iteration is 4096 calls, so the reported rate is calls per second.
    state.SetItemsProcessed(state.iterations() * ARGUMENT_COUNT);
}

// std::sin is overloaded; this wrapper gives Run a single function with the double signature.
double LibSin(double x)
{
    return std::sin(x);
}

double LibCos(double x)
{
    return std::cos(x);
}

void Register()
{
    struct Set {
        const char* name;
        Range range;
    };
    const Set sets[] = {{"quarter-pi", Range::WithinQuarterPi}, {"angles", Range::Angles}, {"all-floats", Range::AllFloats}};
    for (const Set& s : sets) {
        const std::string suffix = std::string("/") + s.name;
        // Names join function, implementation and range, as in Sin/crmath/angles, so a filter can
        // pick any of them.
        benchmark::RegisterBenchmark(("Sin/crmath" + suffix).c_str(), Run<crmath::Sin>, s.range);
        benchmark::RegisterBenchmark(("Sin/libm" + suffix).c_str(), Run<LibSin>, s.range);
        benchmark::RegisterBenchmark(("Cos/crmath" + suffix).c_str(), Run<crmath::Cos>, s.range);
        benchmark::RegisterBenchmark(("Cos/libm" + suffix).c_str(), Run<LibCos>, s.range);
    }
}

// Initialising this constant registers the benchmarks at start-up, before main runs them; the
// comma operator turns the void call into a value.
const bool g_registered = (Register(), true);

} // namespace
