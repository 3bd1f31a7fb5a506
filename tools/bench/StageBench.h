// Benchmarks of the stages that make no GL call, shared by both benchmark binaries.
#pragma once

class CFluidView;

// The view the benchmarks run on, set up by the binary's main before they run.
CFluidView& BenchView();

void RegisterFieldBenchmarks();
