/*
 * Fills the inventory's cells and hands their taps to the panel, which is reached through
 * UIController. A stored cell keeps its record, since both the tap and the info button need it
 * later.
 */
#include "board/inventory/inventory_item_controller.h"

#include "board/inventory/inventory_panel_controller.h"
#include "board/rules/item_rules.h"
#include "data/data_controller.h"
#include "shell/ui_controller.h"

namespace board {

using shell::UIController;

void InventoryItemController::SetUpData(data::ItemPtr item) {
  iid = std::move(item);
  const data::ItemDataBase* idb = data::Hub().GetItemDataBase(iid->ID);
  SetUpData(idb ? idb->ID : kStandInItem);
  mask->SetActive(idb && !BelongsToBoard(*idb, data::Hub().CurrentBoard));
}

void InventoryItemController::SetUpData(std::string_view IDItem, bool showCobweeb) {
  SetUpData(IDItem);
  if (!Cobweeb) return;
  Cobweeb->SetActive(showCobweeb);
  display->image->grey = showCobweeb;
}

// The cell goes only after the panel answers that the item found room on the board.
void InventoryItemController::OnItemClick() {
  if (!mask->ActiveSelf() && UIController::Instance()->InventoryPanelController->OnItemClick(iid)) Owner().Destroy();
}

void InventoryItemController::OnBtnInfoClick() { UIController::Instance()->ShowLisItemByItemTypeID(iid->ID); }

void InventoryItemBuySlotController::OnItemClick() { UIController::Instance()->InventoryPanelController->OnBuySlot(); }

}  // namespace board
