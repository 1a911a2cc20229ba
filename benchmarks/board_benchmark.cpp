// The busiest board: every cell taken, with badges, covers, animated icons and the merge hint all running.
#include "board/game_play_controller.h"
#include "data/data_controller.h"
#include "frame_cost.h"
#include "playtest/scratch_folder.h"
#include "playtest/shortcuts.h"
#include "shell/scenes/scene_controller.h"

namespace benchmarks {
namespace {

// Repeats the sixteen entries of the mix over the board's cells in order. Cell 17, for example,
// takes entry 17 % 16 = 1, a plain 2_1_3.
data::ItemList FullBoard() {
  using enum data::ITEM_STATUS;
  constexpr std::pair<const char*, data::ITEM_STATUS> kMix[] = {
      {"1_2_4", NONE},   {"2_1_3", NONE},   {"2_1_3", COBWEBBED}, {"3_1_4", NONE},
      {"107_6_1", NONE}, {"202_4_5", NONE}, {"6_1_2", NONE},      {"9_1_2", SEAL_CARTON},
      {"101_3_1", NONE}, {"2_1_7", NONE},   {"5_8_1", NONE},      {"204_4_3", NONE},
      {"8_2_3", NONE},   {"3_1_2", NONE},   {"6_1_4", COBWEBBED}, {"7_1_3", NONE}};
  data::ItemList items;
  for (int cell = 0; cell < data::kBoardCells; ++cell) {
    const auto& [id, status] = kMix[cell % std::size(kMix)];
    items.emplace_back(data::NewItem(id, data::Point(cell)))->ITEM_STATUS = status;
  }
  return items;
}

// The folder is declared before the driver, so the driver is destroyed first, while the directory
// it was given still exists.
void FullBoardFrame(benchmark::State& state) {
  const playtest::ScratchFolder folder;
  playtest::Driver driver({.dataDir = folder.Path()});
  playtest::AwaitScene(driver);
  playtest::SkipToLevel(12);
  // The list must be in place before the merge scene is asked for. The wait that follows lets the
  // load finish before the tap on cell 0_0.
  data::Hub().gameData.IIDOnBoard = FullBoard();
  shell::SceneController::Instance()->LoadScene(shell::kMergeScene, true, true);
  playtest::AwaitScene(driver, shell::kMergeScene);
  driver.Tap("0_0");
  // Measuring starts only once the hint is there, so its animation is part of the measured frames.
  driver.WaitUntil([] { return static_cast<bool>(board::Board().icCanMerge1); }, "the merge hint");
  MeasureFrames(state, driver);
}
BENCHMARK(FullBoardFrame)->Iterations(kMeasuredFrames)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace benchmarks
