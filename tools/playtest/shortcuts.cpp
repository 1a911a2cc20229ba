#include "playtest/shortcuts.h"

#include <algorithm>
#include <map>

#include "board/rules/item_rules.h"
#include "data/data_controller.h"
#include "engine/services.h"
#include "shell/scenes/scene_controller.h"
#include "tutorial/ids.h"

namespace playtest {
namespace {

using data::Hub;
using data::ItemDataBase;
using data::ItemList;
namespace item_type = data::item_type;

constexpr int kKitchen = 0, kHarbour = 1;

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

const ItemDataBase& RowOf(std::string_view id) {
  const ItemDataBase* row = Hub().GetItemDataBase(id);
  if (!row) throw Failure(fmt::format("the item {} is not in the table", id));
  return *row;
}

const ItemDataBase* RowAt(int family, int level) {
  const auto rows = Hub().ItemDataBases();
  const auto found = std::ranges::find_if(
      rows, [=](const ItemDataBase& row) { return row.ItemTypeID == family && row.ItemLevel == level; });
  return found == rows.end() ? nullptr : &*found;
}

// A family that holds a source or a cooker; its lower items are parts.
bool IsAppliance(int family) {
  return std::ranges::any_of(Hub().ItemDataBases(), [family](const ItemDataBase& row) {
    return row.ItemTypeID == family && (row.ItemType == item_type::kGenerator || row.ItemType == item_type::kContainer);
  });
}

int BoardOf(const ItemDataBase& row) { return row.BoardConfig == kHarbour ? kHarbour : kKitchen; }

// In items of the family's first level.
int UnitsOf(const ItemDataBase& row) { return 1 << (row.ItemLevel - 1); }

// What a player who merges every pair of twins keeps of so many units: the best item as often as it fits, then one
// of each lower level that the rest needs.
std::vector<const ItemDataBase*> Merged(int family, int units) {
  int level = 1;
  while (RowAt(family, level + 1)) ++level;
  std::vector<const ItemDataBase*> kept;
  for (; level > 0 && units > 0; --level) {
    const ItemDataBase* row = RowAt(family, level);
    for (; row && UnitsOf(*row) <= units; units -= UnitsOf(*row)) kept.push_back(row);
  }
  return kept;
}

// A cooker drops what its recipe bakes.
const data::KeyValues& DropsOf(const ItemDataBase& row) {
  const data::ItemType8Config* recipes = Hub().GetType8Config(row.ID);
  return recipes ? RowOf(recipes->Receipts.front().Target).DropItem : row.DropItem;
}

void PaidItems(const data::KeyValues& rewards, auto use) {
  for (const data::KeyValue& reward : rewards) {
    if (!Hub().GetItemDataBase(reward.Key)) continue;  // a currency
    for (int times = reward.GetValueToInt(); times > 0; --times) use(RowOf(reward.Key));
  }
}

// One layout as it is left by the levels played on it: the sources and cookers merged as far as they go, beside the
// best source of each family a pair of each first item it drops, and of the first layout only the doors and the
// dishes that nothing owned drops yet, their cartons opened.
class Layout {
 public:
  // The parts on the first layout are merged with the rest.
  explicit Layout(const std::vector<data::IngameItemData>& start) : start_(start) {
    for (const data::IngameItemData& item : start_) {
      if (IsAppliance(RowOf(item.ID).ItemTypeID)) Receive(RowOf(item.ID));
    }
  }

  void Receive(const ItemDataBase& row) { units_[row.ItemTypeID] += UnitsOf(row); }

  // The fixtures come first, so that they find room whatever else is laid.
  ItemList Lay(std::vector<std::string> fixtures) const {
    std::vector<std::string> sources = std::move(fixtures), drops;
    std::vector<int> supplied;
    for (const auto& [family, units] : units_) {
      const std::vector<const ItemDataBase*> owned = Merged(family, units);
      for (const ItemDataBase* row : owned) {
        sources.push_back(row->ID);
        for (const data::KeyValue& drop : DropsOf(*row)) supplied.push_back(RowOf(drop.Key).ItemTypeID);
      }
      if (owned.empty() || owned.front()->ItemType != item_type::kGenerator) continue;
      for (const data::KeyValue& drop : owned.front()->DropItem) {
        if (RowOf(drop.Key).ItemLevel == 1) drops.insert(drops.end(), 2, drop.Key);
      }
    }
    ItemList laid;
    std::array<bool, data::kBoardCells> taken{};
    for (const data::IngameItemData& item : start_) {
      const ItemDataBase& row = RowOf(item.ID);
      const bool waits = row.ItemType == item_type::kPlain && !IsAppliance(row.ItemTypeID) &&
                         std::ranges::find(supplied, row.ItemTypeID) == supplied.end();
      if (!waits && row.ItemType != item_type::kPortal) continue;
      laid.push_back(std::make_shared<data::IngameItemData>(item));
      if (item.ITEM_STATUS == data::ITEM_STATUS::SEAL_CARTON) laid.back()->ITEM_STATUS = data::ITEM_STATUS::COBWEBBED;
      taken.at(static_cast<size_t>(item.Point.ToArrayIndex())) = true;
    }
    sources.insert(sources.end(), drops.begin(), drops.end());
    auto id = sources.begin();
    for (const data::Point cell : CellsFromTheMiddle()) {
      if (id == sources.end()) break;
      if (!taken.at(static_cast<size_t>(cell.ToArrayIndex()))) laid.push_back(data::NewItem(*id++, cell));
    }
    return laid;
  }

 private:
  static std::vector<data::Point> CellsFromTheMiddle() {
    std::vector<data::Point> cells;
    for (int index = 0; index < data::kBoardCells; ++index) cells.emplace_back(index);
    const auto distance = [](data::Point cell) {
      const int x = 2 * cell.X - (data::kBoardColumns - 1), y = 2 * cell.Y - (data::kBoardRows - 1);
      return std::pair(x * x + y * y, cell.ToArrayIndex());
    };
    std::ranges::sort(cells, {}, distance);
    return cells;
  }

  const std::vector<data::IngameItemData>& start_;
  std::map<int, int> units_;  // by appliance family
};

// The best level reached in each family, from what is on the boards and what the orders served took; and so the
// discoveries already paid for.
void NoteBestLevels(data::GameData& record) {
  std::map<int, int> best;
  const auto reach = [&best](const ItemDataBase& row) {
    best[row.ItemTypeID] = std::max(best[row.ItemTypeID], row.ItemLevel);
  };
  for (const ItemList* layout : {&record.IIDOnBoard, &record.IIDOnBoard1}) {
    for (const data::ItemPtr& item : *layout) {
      if (item->IsFree()) reach(RowOf(item->ID));
    }
  }
  for (const std::string& task : record.DoneTasks) {
    if (const data::GameTask* order = Hub().GetGameTaskData(task)) {
      for (const data::KeyValue& wanted : order->CompleteCondition) reach(RowOf(wanted.Key));
    }
  }
  record.CurrentUnlockItemLevel.clear();
  for (const auto& [family, level] : best) {
    record.CurrentUnlockItemLevel.push_back({std::to_string(family), std::to_string(level)});
  }
  record.ListDiscoveryID.clear();
  for (const std::string& id : Hub().DiscoveryList()) {
    const ItemDataBase* row = Hub().GetItemDataBase(id);
    if (row && best[row->ItemTypeID] >= row->ItemLevel) record.ListDiscoveryID.push_back(id);
  }
}

}  // namespace

void StockBoards(int level) {
  if (level <= 1) return;
  data::GameData& record = Hub().gameData;
  const data::Table<std::vector<data::IngameItemData>> kitchenStart("First_Board_Data"),
      harbourStart("First_Board_Data1");
  Layout kitchen(*kitchenStart), harbour(*harbourStart);
  const bool harbourPlayed = level > board::kHarbourLevel;  // arriving there hands out its door
  record.ListItemInQueue.clear();
  for (int passed = 1; passed < level - 1; ++passed) {
    PaidItems(Hub().GetPlayerLevelData(passed)->Rewards, [&](const ItemDataBase& row) {
      if (!IsAppliance(row.ItemTypeID)) return;
      if (BoardOf(row) == kKitchen) return kitchen.Receive(row);
      if (harbourPlayed) return harbour.Receive(row);
      record.ListItemInQueue.push_back(data::NewItem(row.ID));
    });
  }
  // The rewards of the level just finished wait to be taken out.
  PaidItems(Hub().GetPlayerLevelData(level - 1)->Rewards,
            [&](const ItemDataBase& row) { record.ListItemInQueue.push_back(data::NewItem(row.ID)); });

  std::vector<std::string> doors;
  if (harbourPlayed) doors.emplace_back(board::kPortalToHarbour);
  record.IIDOnBoard = kitchen.Lay(std::move(doors));
  if (harbourPlayed) record.IIDOnBoard1 = harbour.Lay({});
  record.IIDInInventory.clear();
  for (data::InitItemIDs& firstDrops : record.ListInitItemIDs) firstDrops.DropIDs.clear();
  record.CurrentUnlockChest.clear();
  NoteBestLevels(record);
  if (harbourPlayed) {
    for (const std::string_view done : {board::kPortalToHarbour, tutorial::kHarbourDoor, tutorial::kHarbour}) {
      Hub().AddDoneTutorial(done);
    }
  }
}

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
