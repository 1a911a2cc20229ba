// The pop-up with the stored items, the empty slots and the price of one more. It stays in the merge scene, hidden,
// and makes its cells afresh whenever it shows. An item's timers stand still while it is stored.
#pragma once

#include "board/inventory/inventory_item_controller.h"

namespace board {

class InventoryPanelController : public engine::Component {
 public:
  engine::Ref<engine::Object> BtnInventory;  // where the items taken out fly from
  engine::Template pfItemInventory, pfItemInventoryEmpty, pfItemInventoryBuySlot;
  engine::Ref<engine::Object> TaskContent;  // the grid
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::ScrollView> scroll;
  engine::Ref<engine::Object> miniPack;  // room for an offer under the panel

  void OnShow();
  void OnHide();
  // The cells are made afresh whatever `reInstantiateItem` says.
  void SetUpData(bool ignoreMiniPack, bool reInstantiateItem);
  // Puts a stored item on the board. Answers false when there is no room.
  bool OnItemClick(data::ItemPtr iid);
  void OnBuySlot();
  void DeactiveMinipack() { miniPack->SetActive(false); }

 private:
  InventoryItemController& AddCell(const engine::Template& recipe);
  void AddSlots();
  engine::Sequence ScrollToEnd();
  engine::Sequence OfferMiniPack();
  engine::Sequence Close();

  engine::Ref<InventoryItemController> buyCell_;
  int BuySlotCost = 0;
};

}  // namespace board
