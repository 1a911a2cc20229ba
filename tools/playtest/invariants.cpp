#include "playtest/invariants.h"

#include <fmt/core.h>

#include <set>

#include "board/game_play_controller.h"
#include "data/data_controller.h"
#include "shell/scenes/scene_controller.h"

namespace playtest {
namespace {

using data::ItemList;
using data::ItemPtr;
using Faults = std::vector<std::string>;

void CheckRecord(const data::GameData& game, int shownLayout, Faults& faults) {
  // Items of a damaged save that share a cell are sent to the queue when their layout is next laid out, so only the
  // layout on show is sure to have settled.
  std::set<std::string> taken;
  for (const ItemPtr& item : shownLayout == 0 ? game.IIDOnBoard : game.IIDOnBoard1) {
    const std::string cell = item->Point.ToString();
    if (!item->Point.OnBoard() || !taken.insert(cell).second)
      faults.push_back(fmt::format("{} has no cell of its own at {}", item->ID, cell));
  }
  std::set<std::string_view> instances;
  for (const ItemList* list : {&game.IIDOnBoard, &game.IIDOnBoard1, &game.IIDInInventory, &game.ListItemInQueue}) {
    for (const ItemPtr& item : *list) {
      if (!instances.insert(item->InstanceID).second) faults.push_back(fmt::format("one {} is listed twice", item->ID));
    }
  }
  for (const data::Collectible& balance : game.collectibles) {
    if (balance.amount < 0) faults.push_back(fmt::format("the balance of {} is {}", balance.id, balance.amount));
  }
}

void CheckViews(const board::BoardController& board, Faults& faults) {
  const size_t records = board.IIDOnBoard->size(), shown = engine::FindAll<board::IItem>().size();
  if (board.ItemControllers.size() != records || shown != records) {
    faults.push_back(
        fmt::format("{} records have {} views, and {} show", records, board.ItemControllers.size(), shown));
  }
  for (const ItemPtr& item : *board.IIDOnBoard) {
    const auto view = board.GetItemController(item->InstanceID);
    const auto cell = board.GetItemHolder(item->Point);
    const bool inPlace = view && cell && cell->GetIItem() == view &&
                         (view->GetTransform().Parent() == &cell->GetTransform() || view == board.CurrentMoveItem);
    if (!inPlace) faults.push_back(fmt::format("{} is not shown at {}", item->ID, item->Point.ToString()));
  }
}

}  // namespace

Faults BrokenPromises() {
  Faults faults;
  if (!data::DataController::Instance() || !data::Hub().isInitData) return faults;
  CheckRecord(data::Hub().gameData, data::Hub().CurrentBoard, faults);
  // A scene that is on its way out may be showing a record that has been replaced.
  const auto& board = board::GamePlayController::instance;
  if (board && board->isInit && !shell::SceneController::Instance()->isLoading) CheckViews(*board, faults);
  return faults;
}

}  // namespace playtest
