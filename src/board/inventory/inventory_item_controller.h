// The cells of the inventory's grid. The merge-chain panel borrows them to show what a chest may hold.
#pragma once

#include "data/records/ingame_item_data.h"
#include "engine/motion/animator.h"
#include "shell/widgets/display_item.h"

namespace board {

class InventoryItemController : public engine::Component {
 public:
  engine::Ref<shell::DisplayItem> display;
  // A cell has only those that it needs. The mask covers an item that belongs on the other board.
  engine::Ref<engine::Object> Cobweeb, newTag, mask;

  void SetUpData(data::ItemPtr item);
  // These two only show an item.
  virtual void SetUpData(std::string_view IDItem) { display->SetUpData(shell::IconName(IDItem)); }
  void SetUpData(std::string_view IDItem, bool showCobweeb);
  void ActiveNewTag() { newTag->SetActive(true); }

  virtual void OnItemClick();
  void OnBtnInfoClick();

 private:
  data::ItemPtr iid;
};

// The last cell, which sells one more.
class InventoryItemBuySlotController : public InventoryItemController {
 public:
  engine::Ref<engine::Label> txtCost;

  void SetUpData(std::string_view Cost) override { txtCost->SetText(Cost); }
  void OnItemClick() override;
};

}  // namespace board
