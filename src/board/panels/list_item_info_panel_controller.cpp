/*
 * Opens the pop-up for one item and fills it from the data tables. Spawn checks the id and creates
 * the panel, OnShow makes it visible, and SetUpData looks up the row and its family and hands them
 * to ShowSources, ShowChain and ShowDrops. Each of these empties its container before filling it,
 * so SetUpData can run again on an open panel.
 */
#include "board/panels/list_item_info_panel_controller.h"

#include <sstream>

#include "board/inventory/inventory_item_controller.h"
#include "board/panels/list_item_info_view.h"
#include "data/data_controller.h"
#include "engine/localisation.h"
#include "shell/kit/motion.h"
#include "shell/widgets/item_info_buttons.h"

namespace board {
namespace {

using data::Hub;
namespace item_type = data::item_type;

// An empty list gives no entries and a trailing comma adds none, but a doubled comma yields an
// empty entry: "a,,b" becomes "a", "" and "b".
std::vector<std::string> SplitAtCommas(std::string_view list) {
  std::vector<std::string> entries;
  std::istringstream stream{std::string(list)};
  for (std::string entry; std::getline(stream, entry, ',');) entries.push_back(entry);
  return entries;
}

}  // namespace

void ListItemInfoPanelController::Spawn(std::string_view itemID) {
  if (Hub().GetItemDataBase(itemID))
    engine::Instantiate(kChainPanel).Get<ListItemInfoPanelController>()->OnShow(itemID);
}

void ListItemInfoPanelController::OnShow(std::string_view ID) {
  Owner().SetActive(true);
  SetUpData(ID);
  scroll->ScrollTo(0);
}

void ListItemInfoPanelController::OnHide() { kit::Dismiss(*this); }

void ListItemInfoPanelController::SetUpData(std::string_view IDItem) {
  // The row is dereferenced unchecked, so the id must be in the tables. Spawn tests that before it
  // creates the panel; a direct caller of OnShow has to do the same.
  const data::ItemDataBase& row = *Hub().GetItemDataBase(IDItem);
  const data::KeyValueMaxLevel* family = Hub().GetInfoMaxLevel(row.ItemTypeID);
  txtTitle->SetKey("name_" + row.ID);
  ShowSources(family ? family->Source : "");
  // An item without a family is shown as a chain of one, itself.
  ShowChain(row, family ? family->Value : row.ID);
  ShowDrops(row);
  txtMoreInfo->Owner().Parent()->SetActive(row.ItemType == item_type::kConsumable);
  txtMoreInfo->SetText(engine::TranslateOr("des_" + row.ID, ""));
}

void ListItemInfoPanelController::ShowSources(std::string_view sources) {
  SourceContent->DestroyChildren();
  Source->SetActive(!sources.empty());
  for (const std::string& id : SplitAtCommas(sources)) {
    engine::Object& cell = engine::Instantiate(pfSourceItem, *SourceContent);
    // An id without a row still gets a cell, only with no level on it.
    const data::ItemDataBase* row = Hub().GetItemDataBase(id);
    const std::string level = row ? "Lv. " + std::to_string(row->ItemLevel) : "";
    cell.GetInChildren<shell::DisplayItem>()->SetUpData(shell::IconName(id), level, false, row, false);
    cell.Get<shell::SourceItemClick>()->SetUpData(id);
  }
}

void ListItemInfoPanelController::ShowChain(const data::ItemDataBase& row, std::string_view chain) {
  TaskContent->DestroyChildren();
  currentFocusIndex = 0;
  // Three ids make three columns and nine make four. The lower bound keeps one column when the
  // chain is empty.
  const std::vector<std::string> ids = SplitAtCommas(chain);
  // A short chain is centred.
  TaskContent->Get<engine::Grid>()->columns = std::clamp(static_cast<int>(ids.size()), 1, kChainColumns);
  const int bestLevel = Hub().GetCurrentUnlockItemLevel(row.ItemTypeID);
  for (int level = 1; level <= std::ssize(ids); ++level) {
    const std::string& id = ids[level - 1];
    const bool askedFor = id == row.ID;
    if (askedFor) currentFocusIndex = level - 1;
    // No arrow at the end of a row or of the chain: with six ids, levels 1, 2, 3 and 5 have one.
    const bool leadsOn = level % kChainColumns != 0 && level < std::ssize(ids);
    // With a best level of 3 and level 5 asked for, levels 1 to 3 and 5 are shown and the rest are
    // masked. The mask replaces the id itself, so a masked cell also asks the shop about the mask
    // and not about the hidden item.
    engine::Instantiate(pfInfoItem, *TaskContent)
        .Get<ListItemInfoItemController>()
        ->SetUpData(askedFor || level <= bestLevel ? id : "QuestionMask", ShowIDS ? id : std::to_string(level), leadsOn,
                    askedFor);
  }
}

void ListItemInfoPanelController::ShowDrops(const data::ItemDataBase& row) {
  const bool cobwebbed = row.ItemType == item_type::kCobwebOneShot;
  const bool listed = cobwebbed || row.ItemType == item_type::kChest || row.ItemType == item_type::kFreeOneShot;
  // Emptied before the early return, so drops of an item shown earlier do not linger in the hidden
  // section.
  TaskContentType6->DestroyChildren();
  TaskContentType6->Parent()->SetActive(listed);
  if (!listed) return;
  for (const data::KeyValue& drop : row.DropItem) {
    engine::Instantiate(pfInfoItem1, *TaskContentType6).Get<InventoryItemController>()->SetUpData(drop.Key, cobwebbed);
  }
}

}  // namespace board
