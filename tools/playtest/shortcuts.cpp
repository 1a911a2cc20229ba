#include "playtest/shortcuts.h"

#include <algorithm>

#include "data/data_controller.h"
#include "engine/services.h"
#include "shell/scenes/scene_controller.h"
#include "tutorial/ids.h"

namespace playtest {
namespace {

using data::Hub;

// A level's FunitureID has the shape of an item id: restaurant, piece, skin.
void Renovate(const std::string& furnitureId) {
  const auto [restaurant, piece, skin] = data::ItemIdParts::Of(furnitureId);
  for (data::DecorationState& state : Hub().gameData.decorationStates) {
    if (state.id == piece) state.SetSkin(skin);
  }
}

void ListFurniture() {
  const data::Table<data::DecorationCollection> furniture("decoration_data");
  Hub().gameData.decorationStates.clear();
  for (const data::DecorationData& row : furniture->decorationsCollection) {
    Hub().gameData.decorationStates.emplace_back(row);
  }
}

int MilestoneOf(int level) {
  const auto isBehind = [level](const data::MilestonesData& milestone) {
    return std::ranges::all_of(milestone.LevelRequire, [level](int required) { return required < level; });
  };
  return 1 + static_cast<int>(std::ranges::count_if(Hub().MilestonesDatas(), isBehind));
}

}  // namespace

void SkipToLevel(int level) {
  if (level < 1 || (level > 1 && !Hub().GetPlayerLevelData(level - 1))) throw Failure("there is no such level");
  data::GameData& record = Hub().gameData;
  record.CurrentTasks.clear();
  record.DoneTasks.clear();
  ListFurniture();
  for (int passed = 1; passed < level; ++passed) {
    const data::PlayerLevelData& row = *Hub().GetPlayerLevelData(passed);
    record.DoneTasks.insert(record.DoneTasks.end(), row.TaskRequire.begin(), row.TaskRequire.end());
    Renovate(row.FunitureID);
  }
  record.Day = MilestoneOf(level);
  Hub().SetLevel(level);
  engine::Prefs().DeleteKey(data::kSavedLevelKey);
  if (level > 1) SkipTutorials();
}

void SilenceOffers() {
  data::DataController& hub = data::Hub();
  hub.FirstCheckOpen = false;
  hub.itemPackTimeStamp = hub.inventoryPackTimeStamp = std::numeric_limits<double>::infinity();
  engine::Prefs().SetInt("should_open_starter", 0);
}

void SkipTutorials() {
  const data::SaveHold hold;
  for (const std::string_view id : tutorial::kBeforeHarbour) Hub().AddDoneTutorial(id);
}

void PatchRecord(std::string_view json) {
  data::JsonReader::Parse(json, [](data::JsonReader reader) { reader.Read(Hub().gameData); });
}

void AwaitRecord(Driver& driver) {
  driver.WaitUntil([] { return Hub().isInitData; }, "the record");
}

void AwaitScene(Driver& driver, std::string_view name) {
  driver.WaitUntil(
      [name] {
        const shell::SceneController& loader = *shell::SceneController::Instance();
        return !loader.isLoading && loader.currentScene.root && (name.empty() || loader.currentScene.name == name);
      },
      fmt::format("the scene {}", name));
}

}  // namespace playtest
