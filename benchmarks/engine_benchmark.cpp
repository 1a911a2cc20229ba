// The yardstick's picture, drawn through the engine.
#include "engine/scene/scenes.h"
#include "floor.h"
#include "frame_cost.h"
#include "playtest/scratch_folder.h"
#include "shell/kit/widgets.h"

namespace benchmarks {
namespace {

void BuildFloor(engine::Object& scene) {
  constexpr float kUnitsPerPixel = 2;
  // The layout counts in pixels and the engine scene in units, two to a pixel, so a 56-pixel cell
  // is 112 units wide.
  const auto square = [](int pixels) { return engine::Vec2{pixels, pixels} * kUnitsPerPixel; };
  kit::Backdrop(scene, "ui_sky");
  for (int i = 0; i < FloorLayout::kCells; ++i) {
    engine::Object& cell = kit::Picture(scene, "ui_disc", square(FloorLayout::kCell)).Anchored(engine::kTopLeft);
    // Cell 10 is in column 1 of row 1: pixel (96, 428), hence (192, 856) in units.
    cell.At(engine::Vec2{FloorLayout::X(i), FloorLayout::Y(i)} * kUnitsPerPixel);
    // The icon is a child of its cell and needs no position of its own. Odd cells get the gem,
    // even ones the coin.
    kit::Picture(cell, i % 2 ? kit::kGemIcon : kit::kCoinIcon, square(FloorLayout::kIcon));
  }
}

void EngineFloor(benchmark::State& state) {
  const playtest::ScratchFolder folder;
  playtest::Driver driver(
      {.dataDir = folder.Path(), .launch = [] { engine::Scenes().LoadNow({"Floor", BuildFloor}); }});
  MeasureFrames(state, driver);
}
BENCHMARK(EngineFloor)->Iterations(kMeasuredFrames)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace benchmarks
