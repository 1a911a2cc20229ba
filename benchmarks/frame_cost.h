// Measures whatever a driver has on screen, the same way for every scene.
#pragma once

#include <benchmark/benchmark.h>

#include "playtest/driver.h"

namespace benchmarks {

// Runs the benchmark's iterations as frames, and reports as counters:
//   cpu_p99_ms   updating and building the draw list, 99th percentile
//   draw_calls   in the busiest frame
//   frame_ms     the whole frame, drawn to the last pixel (median)
//   times_floor  that against floor.h's yardstick
void MeasureFrames(benchmark::State& state, playtest::Driver& driver);

inline constexpr int kMeasuredFrames = 3000;

}  // namespace benchmarks
