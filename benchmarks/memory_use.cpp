/*
 * Plays a late game without a graphics card and prints how much memory the process holds. It warms
 * up with ten scene changes, notes the resident size, makes 200 more and compares. The figures
 * come from /proc, so this works on Linux only.
 */
#include "memory_use.h"

#include <SDL.h>
#include <fmt/core.h>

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
  // The report is read word by word, and the number follows its label, so the field must include
  // the colon, as in "VmRSS:". A label that is not found gives 0.
  for (std::string word; status >> word;) {
    if (word == field) status >> kilobytes;
  }
  return kilobytes / 1024;
}

// With no graphics card, OpenGL would be done in this process and its memory counted as the game's.
struct SoftwareRenderer {
  // Override priority beats an environment variable as well.
  SoftwareRenderer() { SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE); }
  ~SoftwareRenderer() { SDL_ResetHint(SDL_HINT_VIDEODRIVER); }
};

void ChangeScenes(playtest::Driver& driver, int changes) {
  for (int change = 0; change < changes; ++change) {
    // Even changes go to the merge scene and odd ones to the decoration scene. Both the warm-up
    // and the measured run have an even count, so memory is compared in the same scene.
    const std::string_view scene = change % 2 == 0 ? shell::kMergeScene : shell::kDecorationScene;
    shell::SceneController::Instance()->LoadScene(scene, true, true);
    playtest::AwaitScene(driver, scene);
    driver.Capture();
  }
}

}  // namespace

void PrintMemoryUse() {
  constexpr int kLevel = 92, kWarmUpChanges = 10, kChanges = 200;
  // Must come before the driver, since SDL reads the hint when video starts.
  const SoftwareRenderer software;
  const playtest::ScratchFolder folder;
  playtest::Driver driver({.dataDir = folder.Path()});
  playtest::AwaitScene(driver);
  playtest::SkipToLevel(kLevel);
  driver.Restart();
  playtest::SilenceOffers();
  playtest::AwaitScene(driver);
  ChangeScenes(driver, kWarmUpChanges);

  const double before = Megabytes("VmRSS:");
  ChangeScenes(driver, kChanges);
  // Growth is relative to the size after the warm-up: from 200 MB to 210 MB prints 5.0 %. The peak
  // covers the whole process so far, launch included.
  fmt::print("Memory at level {}: peak {:.0f} MB, growth over {} scene changes {:.1f} %\n", kLevel, Megabytes("VmHWM:"),
             kChanges, (Megabytes("VmRSS:") / before - 1) * 100);
}

}  // namespace benchmarks
