/*
 * Runs everything in an order that matters: memory use first, while the process is still fresh,
 * then the floor, then the benchmarks.
 */
#include <benchmark/benchmark.h>

#include "floor.h"
#include "memory_use.h"
#include "platform/log.h"

int main(int argc, char** argv) {
  platform::SetPrintedLogLevel(platform::LogLevel::kWarning);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmarks::PrintMemoryUse();
  benchmarks::FloorMilliseconds();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
