// What a player waits for: the launch, and the first opening of each panel, when its art and letters are drawn.
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>

#include "playtest/scratch_folder.h"
#include "playtest/shortcuts.h"
#include "shell/scenes/scene_controller.h"

namespace benchmarks {
namespace {

using playtest::Driver;

double Milliseconds(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Time in which another process had the processor does not count.
double CpuMilliseconds(const std::function<void()>& work) {
  const auto now = [] {
    timespec time;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
  };
  const double start = now();
  work();
  return now() - start;
}

// Leaves a game of that level in the folder.
void Prepare(const std::filesystem::path& folder, int level) {
  Driver driver({.dataDir = folder});
  playtest::AwaitScene(driver);
  playtest::SkipToLevel(level);
}

// From nothing to a drawn, playable scene. A frame counts as long as it took, but at least a sixtieth of a second.
void LaunchToPlayable(benchmark::State& state) {
  const playtest::ScratchFolder folder;
  if (state.range(0) > 1) Prepare(folder.Path(), static_cast<int>(state.range(0)));
  for ([[maybe_unused]] auto iteration : state) {
    std::optional<Driver> driver;
    double total = Milliseconds([&] { driver.emplace(playtest::Options{.dataDir = folder.Path()}); });
    const shell::SceneController& loader = *shell::SceneController::Instance();
    while (loader.isLoading || !loader.currentScene.root) {
      const double frame = Milliseconds([&] {
        driver->Frame();
        driver->Engine().Draw();
      });
      // The waits are in real time, so a slow frame brings their end nearer.
      const double overrun = std::max(0.0, frame / 1000 - Driver::kFrameSeconds);
      driver->Machine().clock.elapsed += overrun;
      total += (Driver::kFrameSeconds + overrun) * 1000;
    }
    state.SetIterationTime(total / 1000);
  }
}
BENCHMARK(LaunchToPlayable)
    ->ArgName("level")
    ->Arg(1)
    ->Arg(92)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The worst frame, in updating and building the draw list, of the second after a button's first tap.
void FirstOpening(benchmark::State& state, std::string_view scene, std::string_view button) {
  constexpr int kLevel = 40, kFrames = 60;
  const playtest::ScratchFolder folder;
  Prepare(folder.Path(), kLevel);
  Driver driver({.dataDir = folder.Path()});
  playtest::SilenceOffers();
  playtest::AwaitScene(driver);
  shell::SceneController::Instance()->LoadScene(scene, true, true);
  playtest::AwaitScene(driver, scene);
  driver.Await(button);
  driver.Engine().Draw();

  for ([[maybe_unused]] auto iteration : state) {
    const engine::Vec2 point = driver.Locate(button);
    driver.Press(point);
    double worst = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
      worst = std::max(worst, CpuMilliseconds([&] {
                         frame == 0 ? driver.Release(point) : driver.Frame();
                         driver.Engine().BuildDrawList();
                       }));
    }
    state.SetIterationTime(worst / 1000);
  }
}

[[maybe_unused]] const bool kOpeningsRegistered = [] {
  const std::pair<std::string_view, std::string_view> buttons[] = {
      {shell::kDecorationScene, "OnClickSettingBtn"}, {shell::kDecorationScene, "OnClickDecorationBtn"},
      {shell::kDecorationScene, "OnClickLevelBtn"},   {shell::kDecorationScene, "OnClickTaskBtn"},
      {shell::kDecorationScene, "OnClickDailyPack"},  {shell::kDecorationScene, "RelaxCornerIcon/OnClick"},
      {shell::kMergeScene, "OnClickBtnShop"},         {shell::kMergeScene, "OnClickEnergyBtn"},
      {shell::kMergeScene, "OnClickCashExchange"},    {shell::kMergeScene, "BtnInventory"},
      {shell::kMergeScene, "BtnDailyMission"},
  };
  for (const auto& [scene, button] : buttons) {
    benchmark::RegisterBenchmark(("FirstOpening/" + std::string(button)).c_str(), FirstOpening, scene, button)
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace
}  // namespace benchmarks
