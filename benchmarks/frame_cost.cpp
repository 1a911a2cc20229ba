/*
 * Measures a driver's scene in two passes. The first takes the median of whole frames, each ending
 * with a pixel read back so that the drawing is included. The second runs the benchmark's own
 * iterations, which update and build the draw list without drawing it, and yields the 99th
 * percentile and the largest number of batches.
 */
#include "frame_cost.h"

#include <SDL.h>

#include "floor.h"

namespace benchmarks {
namespace {

// The driver's window is the only one open.
SDL_Renderer* OpenRenderer() {
  constexpr Uint32 kMostWindowsEver = 1000;
  // SDL numbers windows from 1 upward, and the number of a closed window gives null, so the search
  // passes over windows of earlier benchmarks.
  for (Uint32 id = 1; id < kMostWindowsEver; ++id) {
    if (SDL_Window* window = SDL_GetWindowFromID(id)) return SDL_GetRenderer(window);
  }
  throw std::runtime_error("no window is open");
}

}  // namespace

void MeasureFrames(benchmark::State& state, playtest::Driver& driver) {
  driver.Engine().Draw();
  SDL_Renderer* renderer = OpenRenderer();
  const double frame = MedianMilliseconds([&] {
    driver.Frame();
    driver.Engine().Draw();
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
  });

  std::vector<double> times;
  size_t drawCalls = 0;
  for ([[maybe_unused]] auto iteration : state) {
    const auto start = std::chrono::steady_clock::now();
    driver.Frame();
    drawCalls = std::max(drawCalls, driver.Engine().BuildDrawList().batches.size());
    times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::ranges::sort(times);
  // With 3000 frames this is entry 2970 of the sorted times, leaving 29 slower ones above it.
  state.counters["cpu_p99_ms"] = times[times.size() * 99 / 100];
  state.counters["draw_calls"] = static_cast<double>(drawCalls);
  state.counters["frame_ms"] = frame;
  state.counters["floor_ms"] = FloorMilliseconds();
  state.counters["times_floor"] = frame / FloorMilliseconds();
}

}  // namespace benchmarks
