// The whole game, standing at a board of the test's own. Every test that uses it also checks the board's invariants.
#pragma once

#include "board/game_play_controller.h"
#include "playtest/invariants.h"
#include "support/game.h"

namespace test {

using data::ITEM_STATUS;

struct Placed {
  std::string cell, id;
  ITEM_STATUS status = ITEM_STATUS::NONE;
};

class BoardGame : public Game {
 public:
  // The highest level without bubbles, which would make a merge's outcome a matter of luck.
  static constexpr int kQuietLevel = 4;

  explicit BoardGame(const std::vector<Placed>& items, int level = kQuietLevel,
                     const std::function<void(data::GameData&)>& edit = {}, playtest::Options options = {})
      : Game({.level = level,
              .edit =
                  [&](data::GameData& record) {
                    Arrange(record, items);
                    if (edit) edit(record);
                  },
              .options = std::move(options)}) {}
  ~BoardGame() { EXPECT_THAT(playtest::BrokenPromises(), testing::IsEmpty()); }

  static data::ItemPtr At(std::string_view cell) {
    return board::Board().GetItemHolder(data::Point(cell))->GetChildIngameItemData();
  }
  // "" for an empty cell.
  static std::string IdAt(std::string_view cell) { return At(cell) ? At(cell)->ID : ""; }
  static size_t ItemCount() { return board::Board().IIDOnBoard->size(); }
  // Whether a badge, or any other object whose name begins so, shows in a cell.
  static bool Shows(std::string_view cell, std::string_view badge) {
    return std::ranges::any_of(playtest::FindOnScreen(cell)->GetAllInChildren<engine::Component>(),
                               [=](const auto& part) { return part->Owner().name.starts_with(badge); });
  }

  // Fills the cells that are still free with cartons.
  static void FillUp(data::GameData& record) {
    for (int index = 0; index < data::kBoardCells; ++index) {
      if (std::ranges::count(record.IIDOnBoard, data::Point(index), &data::IngameItemData::Point) > 0) continue;
      record.IIDOnBoard.emplace_back(data::NewItem("2_1_1", data::Point(index)))->ITEM_STATUS =
          ITEM_STATUS::SEAL_CARTON;
    }
  }

  // Drags, and waits for whatever moves to land.
  void Move(std::string_view from, std::string_view to) {
    Drag(from, to);
    Wait(0.6);
  }

 private:
  static void Arrange(data::GameData& record, const std::vector<Placed>& items) {
    record.IIDOnBoard.clear();
    record.ListItemInQueue.clear();
    record.ListInitItemIDs.clear();
    // No discovery may cover the board.
    record.ListDiscoveryID.assign(data::Hub().DiscoveryList().begin(), data::Hub().DiscoveryList().end());
    for (const Placed& placed : items) {
      data::IngameItemData& item = *record.IIDOnBoard.emplace_back(data::NewItem(placed.id, data::Point(placed.cell)));
      item.ITEM_STATUS = placed.status;
      item.BubbleTimeStamp = core::TimerNow();
    }
  }
};

}  // namespace test
