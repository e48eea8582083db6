// display_runs.h — what the benchmarks of the display back ends share: the
// engine's work for a band beside the back end's presenting of it, and the
// CPU time and peak memory of a saver process watched from outside.
#pragma once

#include <benchmark/benchmark.h>
#include <sys/types.h>

#include "start/start_settings.h"

namespace bench {

// The saver's full-screen window as the back end of settings shows it,
// presented a band at a time, the display's events taken after each.
void PresentBands(benchmark::State& state, const plat::StartSettings& settings, int width, int height, int bandRows);

// PlotRow8 over rows of renderWidth pixels, bandRows rows an iteration.
void EngineBands(benchmark::State& state, int renderWidth, int bandRows, int screenHeight);

// A saver process whose sweep is done (counter sweep_ms): its CPU over the
// next two seconds (idle_cpu_pct) and its peak memory (peak_MB), then the
// process ended and the sweep taken as the iteration's time.
void EndSweptRun(benchmark::State& state, pid_t pid);

}  // namespace bench
