// The whole game, arrived in the restaurant with nothing in the way.
#pragma once

#include "restaurant/decoration/decoration_data_controller.h"
#include "restaurant/decoration/decoration_item.h"
#include "support/game.h"

namespace test {

using Edit = std::function<void(data::GameData&)>;

// The tasks come from the level the record holds at the time of the call, so set Level first. They
// are appended without a check for duplicates, which means a second call lists them twice.
inline void FinishTasks(data::GameData& record) {
  const std::vector<std::string>& tasks = data::Hub().GetPlayerLevelData(record.Level)->TaskRequire;
  record.DoneTasks.insert(record.DoneTasks.end(), tasks.begin(), tasks.end());
  record.CurrentTasks.clear();
}

class RestaurantGame : public Game {
 public:
  explicit RestaurantGame(int level, const Edit& edit = {})
      : Game({.level = level, .scene = shell::kDecorationScene, .edit = edit}) {}

  // The piece must be in the loaded scene under its id, so 117 is looked up as "Furniture117".
  static restaurant::DecorationItem& Piece(int id) {
    return *engine::Ref(engine::Root().Find("Furniture" + std::to_string(id)))->Get<restaurant::DecorationItem>();
  }
  static std::vector<int> Skins(int id) { return restaurant::Decorations().GetDecorationState(id)->skins; }
  // Reads a given record, such as one loaded from the disk, where Skins asks the live controller.
  // The record must hold a state for the id, because the found entry is dereferenced directly.
  static std::vector<int> SkinsIn(const data::GameData& record, int id) {
    return std::ranges::find(record.decorationStates, id, &data::DecorationState::id)->skins;
  }
};

}  // namespace test
