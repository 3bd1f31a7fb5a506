// Run-time choice of the instruction set: AVX2 where the processor has it, SSE2 on every
// other x86-64 processor, SIMD128 in WebAssembly built for it, plain code elsewhere.
#include "view/SimdLevel.h"

namespace {

SimdLevel Detect()
{
#if defined(__x86_64__) || defined(__i386__)
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx2"))
        return SimdLevel::AVX2;
    return SimdLevel::SSE2;
#elif defined(__wasm_simd128__) && defined(__SSE2__)
    // Checked when the module is compiled: an engine without SIMD128 does not load it.
    return SimdLevel::SSE2;
#else
    return SimdLevel::Scalar;
#endif
}

const SimdLevel g_best = Detect();
SimdLevel g_active = g_best;

constexpr SimdLevel kLevels[] = {SimdLevel::Scalar, SimdLevel::SSE2, SimdLevel::AVX2};

char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameLetters(const char* a, const char* b)
{
    for (; *a != '\0' && Lower(*a) == Lower(*b); ++a, ++b) {
    }
    return *a == '\0' && *b == '\0';
}

} // namespace

SimdLevel ActiveSimdLevel()
{
    return g_active;
}

SimdLevel BestSimdLevel()
{
    return g_best;
}

const char* SimdLevelName(SimdLevel level)
{
    switch (level) {
    case SimdLevel::AVX2:
        return "AVX2";
    case SimdLevel::SSE2:
#if defined(__wasm_simd128__)
        return "SIMD128";
#else
        return "SSE2";
#endif
    case SimdLevel::Scalar:
        break;
    }
    return "Scalar";
}

bool FindSimdLevel(const char* name, SimdLevel& level)
{
    for (const SimdLevel candidate : kLevels) {
        if (SameLetters(name, SimdLevelName(candidate))) {
            level = candidate;
            return true;
        }
    }
    return false;
}

SimdLevels AvailableSimdLevels()
{
    SimdLevels available{};
    for (const SimdLevel level : kLevels)
        if (level <= g_best)
            available.levels[available.count++] = level;
    return available;
}

void CapSimdLevel(SimdLevel cap)
{
    g_active = static_cast<int>(cap) < static_cast<int>(g_best) ? cap : g_best;
}
