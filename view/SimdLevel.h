// Which instruction set the fast stages use. Every level gives the same results bit for
// bit; the level is chosen once from what the processor offers, and may be capped (tests
// run every level the machine has, the benchmarks compare them).
#pragma once

enum class SimdLevel { Scalar = 0, SSE2 = 1, AVX2 = 2 };

// The level in use: the best the processor has, no higher than the cap.
SimdLevel ActiveSimdLevel();

// The best level this processor and build offer.
SimdLevel BestSimdLevel();

// Caps the level in use (a level above BestSimdLevel() has the effect of BestSimdLevel()).
void CapSimdLevel(SimdLevel cap);

// "Scalar", "SSE2" or "AVX2".
const char* SimdLevelName(SimdLevel level);
