// Which instruction set the fast stages use. Every level gives the same results bit for
// bit; the level is chosen once from what the processor offers, and may be capped (tests
// run every level the machine has, the benchmarks compare them).
#pragma once

// SSE2 is the level of 128-bit vectors: SSE2 on x86, SIMD128 in WebAssembly, where the
// same code is carried on SIMD128 by the compiler. AVX2 is x86's alone.
//
// The fast stages write their 128-bit paths in SSE2 intrinsics: the processor's own on
// x86, in WebAssembly the compiler's, each on its SIMD128 instruction. Their AVX2 paths
// are built where AQUABOX_X86 is defined.
#if defined(__SSE2__)
#include <immintrin.h>
#endif
#if defined(__x86_64__) || defined(__i386__)
#define AQUABOX_X86 1
#endif

enum class SimdLevel { Scalar = 0, SSE2 = 1, AVX2 = 2 };

// The level in use: the best the processor has, no higher than the cap.
SimdLevel ActiveSimdLevel();

// The best level this processor and build offer.
SimdLevel BestSimdLevel();

// Caps the level in use (a level above BestSimdLevel() has the effect of BestSimdLevel()).
void CapSimdLevel(SimdLevel cap);

// "Scalar", "SSE2" or "AVX2"; "SIMD128" for the 128-bit level in WebAssembly.
const char* SimdLevelName(SimdLevel level);

// The level whose SimdLevelName is name, in any case; false when no level has that name.
bool FindSimdLevel(const char* name, SimdLevel& level);

// The levels this processor and build offer, lowest first: Scalar up to BestSimdLevel().
struct SimdLevels {
    SimdLevel levels[3];
    int count;
    const SimdLevel* begin() const { return levels; }
    const SimdLevel* end() const { return levels + count; }
};
SimdLevels AvailableSimdLevels();
