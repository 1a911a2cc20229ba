#include "frame_cost.h"
#include "playtest/scratch_folder.h"
#include "playtest/shortcuts.h"
#include "shell/scenes/scene_controller.h"

namespace benchmarks {
namespace {

// The fullest section, which opens by itself on arrival, over the fullest street.
void ItemsShop(benchmark::State& state) {
  const playtest::ScratchFolder folder;
  playtest::Driver driver({.dataDir = folder.Path()});
  playtest::AwaitScene(driver, "");
  playtest::SkipToLevel(168);
  driver.Restart();
  playtest::AwaitScene(driver, shell::kDecorationScene);
  driver.Await("ItemsShop/OnClickFreeBtn");
  MeasureFrames(state, driver);
}
BENCHMARK(ItemsShop)->Iterations(kMeasuredFrames)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace benchmarks
