// How much memory a long game holds, and whether changing scenes leaves any behind.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <fstream>

#include "playtest/scratch_folder.h"
#include "playtest/shortcuts.h"
#include "shell/scenes/scene_controller.h"

namespace benchmarks {
namespace {

// A line of the kernel's report on this process.
double Megabytes(std::string_view field) {
  std::ifstream status("/proc/self/status");
  double kilobytes = 0;
  for (std::string word; status >> word;) {
    if (word == field) status >> kilobytes;
  }
  return kilobytes / 1024;
}

// So that what earlier benchmarks used is not counted.
void ResetPeak() {
  malloc_trim(0);
  std::ofstream("/proc/self/clear_refs") << 5;
}

// With no graphics card, OpenGL would be done in this process and its memory counted as the game's.
struct SoftwareRenderer {
  SoftwareRenderer() { SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE); }
  ~SoftwareRenderer() { SDL_ResetHint(SDL_HINT_VIDEODRIVER); }
};

void ChangeScenes(playtest::Driver& driver, int changes) {
  for (int change = 0; change < changes; ++change) {
    const std::string_view scene = change % 2 == 0 ? shell::kMergeScene : shell::kDecorationScene;
    shell::SceneController::Instance()->LoadScene(scene, true, true);
    playtest::AwaitScene(driver, scene);
    driver.Capture();
  }
}

void Memory(benchmark::State& state) {
  constexpr int kLevel = 92, kWarmUpChanges = 10, kChanges = 200;
  const SoftwareRenderer software;
  ResetPeak();
  const playtest::ScratchFolder folder;
  playtest::Driver driver({.dataDir = folder.Path()});
  playtest::AwaitScene(driver);
  playtest::SkipToLevel(kLevel);
  driver.Restart();
  playtest::SilenceOffers();
  playtest::AwaitScene(driver);
  ChangeScenes(driver, kWarmUpChanges);

  const double before = Megabytes("VmRSS:");
  for ([[maybe_unused]] auto iteration : state) ChangeScenes(driver, kChanges);
  state.counters["peak_MB"] = Megabytes("VmHWM:");
  state.counters["growth_percent"] = (Megabytes("VmRSS:") / before - 1) * 100;
}
BENCHMARK(Memory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace benchmarks
