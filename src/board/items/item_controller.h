// An item under the player's finger: tapping, dragging, merging and what a merge leaves behind, and the rules of
// bubbles, ovens and recipe containers.
#pragma once

#include "board/items/base_item_controller.h"

namespace board {

class ItemController : public BaseItemController, public engine::ClickHandler, public engine::DragHandler {
 public:
  static constexpr std::string_view LUCKY_GIFT_ADS_NAME = "Ad_Luckygift_Bubble";

  // The board holds at most one bubble of each of these two kinds.
  static inline bool canAddBubbleLuckyGift = true, canAddBubble209_4_1 = true;
  // To be called when a bubble that held `ID` bursts or is freed.
  static void AllowAnotherBubble(std::string_view ID);

  using BaseItemController::GetItemDataBase;
  bool CanMerge(std::string_view ID) const override;
  int CanDropIntoType8(std::string_view ID) override;
  void CheckItemType8Slot() override;
  void OnSelectItem(bool irgnoreDOKill) override;
  void OnRemove() override;
  void OnTick() override;

  void OnPointerClick(const engine::PointerEvent& event) override;
  void OnBeginDrag(const engine::PointerEvent& event) override;
  void OnDrag(const engine::PointerEvent& event) override;
  void OnEndDrag(const engine::PointerEvent& event) override;

 private:
  const data::ItemDataBase* GetItemDataBase(std::string_view ID) const override;
  std::string GetInitItemID(std::string_view ItemIDRoots) override;
  void SetUpItemStatusNone() override;

  void Use();
  void Consume();
  void ComplainOfRecharging();
  void TickBubble();
  void TickUnlocking();

  void PutDown();
  void OnDropIntoItemType8(int Slot);

  // Merging: item_controller_merge.cpp.
  void OnMerge();
  void CheckSealCarton();
  void CheckFirstTimes();
  void CheckDropItemAfterMerge(const data::ItemDataBase& newItemDataBase);
  void RollForBubble(const data::ItemDataBase& result);
  void RollForLuckyGift();
  void BlowBubble(std::string_view content, IHolder& cell);

  const data::ItemType8Config* itemType8Config = nullptr;
  bool held_ = false;  // a finger is dragging this very item, though it may not have been lifted
};

}  // namespace board
