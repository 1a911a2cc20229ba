#include "frame_cost.h"
#include "playtest/scratch_folder.h"
#include "playtest/shortcuts.h"
#include "shell/scenes/scene_controller.h"

namespace benchmarks {
namespace {

// The whole street is renovated and has all its guests; the camera is on the largest restaurant, zoomed right out.
void RenovatedRestaurant(benchmark::State& state) {
  const playtest::ScratchFolder folder;
  playtest::Driver driver({.dataDir = folder.Path()});
  playtest::AwaitScene(driver, "");
  playtest::SkipToLevel(169);
  driver.Restart();
  playtest::SilenceOffers();
  playtest::AwaitScene(driver, shell::kDecorationScene);
  driver.Wheel({540, 900}, -10);
  driver.Tap(engine::Vec2{900, 600});
  driver.Wait(4);
  MeasureFrames(state, driver);
}
BENCHMARK(RenovatedRestaurant)->Iterations(kMeasuredFrames)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace benchmarks
