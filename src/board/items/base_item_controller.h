// The view of one item: it binds a record, shows its status and badges, keeps its charges and timers running, and
// moves it between cells. What a finger does to it is ItemController's.
#pragma once

#include "board/board_controller.h"
#include "board/items/charges.h"
#include "board/items/item_ty8_effect_controller.h"
#include "core/pool/smart_pool.h"

namespace board {

class BaseItemController : public engine::Component, public IItem, public core::ITimer {
 public:
  // One less than the panel counts down from, so that the countdown never shows a zero that can still be bought.
  static constexpr int kBubbleSeconds = 59;
  static constexpr int kNoSlot = -1;

  engine::Ref<engine::Image> Icon;
  engine::Ref<board::EffectItemController> EffectItemController;
  // Set by the inventory's button when it accepts the item, just before the drag ends.
  bool IsDropInventory = false;
  bool IgnoreByTutorial = false;

  const data::ItemDataBase& GetItemDataBase() const override { return *itemDataBase; }
  const data::ItemPtr& GetIngameItemData() const override { return itemData; }
  engine::Object& GetTransform() const override { return Owner(); }
  core::ITimer& GetITimer() override { return *this; }
  data::Point Point() const { return itemData ? itemData->Point : data::Point(); }

  // Binding and badges.
  void SetUpData(data::ItemPtr record) override;
  void ReSetUpData() override;
  void OnRemove() override;
  void UnLockSealCarton() override;
  // At the end of the frame, a new free item takes this one's place and view.
  void Change2OtherItem(std::string itemID1, bool saveData);
  void SetWatchingAdsBubble(bool watching) override { WatchingAdsBubble = watching; }
  void OnReSelectItem();
  void OnDeselectItem() override { EffectItemController->SetActiveSelecting(false); }
  void SetActiveItemEff(ITEM_EFFECT effect, bool active) override {
    EffectItemController->SetActiveItemEff(effect, active);
  }
  void SetEnableCanOpenChest(bool active) override;
  void CheckTaskComplete() override;
  bool TaskRequired() const override { return EffectItemController->TaskRequired(); }
  bool DailyGameTaskRequired() const override { return EffectItemController->DailyGameTaskRequired(); }
  void DOSpawnAnimation() override { EffectItemController->DOSpawnAnimation(); }
  void DoAddTimeAnimation(float percent) override { EffectItemController->ShowClock(percent, true); }

  // Moving: base_item_controller_moves.cpp.
  bool CanMove() const { return itemData->CanMove() && canTap; }
  bool CanSwap() const override;
  void SetPoint(data::Point point) override { itemData->Point = point; }
  void SetTranformParent(engine::Object& parent) override { Owner().SetParent(parent); }
  void SetPlaceHolderParent(engine::Ref<IHolder> target) override { placeHolderParent = std::move(target); }
  engine::Ref<IHolder> GetPlaceHolderParent() const override { return placeHolderParent; }
  void RemovePlaceHolder() override { parentToReturnTo = placeHolderParent = nullptr; }
  void DoResetLocalPosition() override;
  void DoMoveToCenter(bool ShowEffect) override;
  bool IsMaxLevel() const override { return !itemDataBase->Merges(); }
  void CalculatePriority() override;
  int GetPriority() const override { return Priority; }
  void DOCanMergeAnimation(engine::Vec2 direction) override;
  void KillCanMergeAnimation() override;

  // Charges and timers: base_item_controller_charges.cpp.
  void DropItemWhenClick() override;
  void CheckCanDropItem() override;
  void CheckSubTypeDrop() override;
  void OnTick() override;
  void OnAddTime(int sec) override;

 protected:
  static constexpr float kEffectSeconds = 0.5f;
  static constexpr float kComplaintSeconds = 1.2f;

  // Null for an id that the tables do not know.
  virtual const data::ItemDataBase* GetItemDataBase(std::string_view ID) const = 0;
  virtual std::string GetInitItemID(std::string_view ItemIDRoots) = 0;
  virtual void SetUpItemStatusNone();
  // `ID`, or the stand-in's if that has no row.
  std::string KnownId(std::string ID) const { return GetItemDataBase(ID) ? ID : std::string(kStandInItem); }
  bool IsSelected() const { return BoardController->CurrentSelectedItem == this; }
  bool IsLifted() const { return BoardController->CurrentMoveItem == this; }
  bool IsUnlocking() const {
    return NeedsUnlocking(*itemDataBase) && itemData->UnlockStart == data::IngameItemData::kUnlocking;
  }
  bool BubbleIsOver() const { return core::TimerNow() - itemData->BubbleTimeStamp >= kBubbleSeconds; }
  void BurstBubble();
  // Removes the item, clears the panel and lets others drop into its cell.
  void Vanish();

  // Fetches a companion from the pool, unless the view has it already.
  template <class Companion>
  void Take(engine::Ref<Companion>& companion, const engine::Template& recipe) {
    if (!companion) companion = core::SmartPool::Instance()->Spawn(recipe, Owner()).Get<Companion>();
  }

  // The ways a drag begins and ends.
  void Lift();
  void ChangePointAfterDrag();
  void OnMoveToPlaceHolderParent();
  void OnSwap();
  void DropIntoInventory();

  data::ItemPtr itemData;
  const data::ItemDataBase* itemDataBase = nullptr;
  engine::Ref<board::BoardController> BoardController;
  engine::Ref<board::ItemSourceController> ItemSourceController;
  engine::Ref<board::SubTypeController> SubTypeController;
  engine::Ref<board::ItemTy8EffectController> ItemTy8EffectController;
  engine::Ref<IHolder> parentToReturnTo, placeHolderParent;  // a drag's origin and target
  bool isSource = false;
  bool canTap = true;  // false on the way to its cell
  bool WatchingAdsBubble = false;
  bool isChange2OtherItem = false;

 private:
  void SetBoadController();
  void Unbind();
  void SetUpItemStatus();
  void SetIcon();
  void SetUpCharges();
  void SetUpChestBadges();
  engine::Sequence ChangeAtEndOfFrame(std::string itemID, bool saveData);

  void SetLifted(bool lifted);
  void LeanTowards(engine::Vec2 direction, float delay);
  void PlayRestingAnimation();

  bool PayForDrop();
  void DOCanDropItemAnimation();
  void RetireSpentItem();

  int Priority = 0;
  engine::Ref<engine::Tween> flight_;
};

}  // namespace board
