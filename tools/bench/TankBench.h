// aquabox-bench --tank K [--threads N] [--rounds R] [--settle F]: each stage and the whole
// frame of tank K on N threads (default: every core), offscreen at 700 x 700 into real Mesa,
// as medians of R rounds (default 15), on the scene after F steps (default 300), with the
// process's peak memory.
#pragma once

// The options, taken out of argv when present; false when there are none of them. A bad
// value is a one-line message and status 2 in `status`.
bool TankBenchOptions(int& argc, char** argv, int& tank, int& threads, int& rounds, int& settle, int& status);

// Measures and prints; the program must have started (offscreen::Start). The exit status.
int RunTankBench(int tank, int threads, int rounds, int settle);
