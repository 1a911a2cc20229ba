// How the board, its cells, the panels and the tutorials reach the view of an item. Views are pooled: a Ref to one
// outlasts the item, so whatever waits should keep the record and ask the board for its view again.
#pragma once

#include "board/item_holder.h"
#include "core/global_timer.h"

namespace board {

// The badges and effects that can lie on an item.
enum class ITEM_EFFECT {
  effChestCanDrop,
  effCanMerge,
  effSpawn,
  effCanDropSub,
  effCanDrop,
  effUseTimeSkip,
  effItemType4,
  goTapMe,
  goOpenMe,
  goFull,
  goRecharging,
  goSelected,
  goCanOpen,
  goTask,
  goMax,
  goDailyTask,
  goImgEffect,  // the bubble, cobweb or carton
};

inline constexpr size_t kItemEffectCount = static_cast<size_t>(ITEM_EFFECT::goImgEffect) + 1;

struct IItem {
  virtual ~IItem() = default;

  virtual const data::ItemDataBase& GetItemDataBase() const = 0;
  virtual const data::ItemPtr& GetIngameItemData() const = 0;
  virtual engine::Object& GetTransform() const = 0;
  virtual core::ITimer& GetITimer() = 0;

  // Binding. Either may find the item spent and remove it.
  virtual void SetUpData(data::ItemPtr record) = 0;
  virtual void ReSetUpData() = 0;
  // Takes the record off the board and gives the view back to the pool.
  virtual void OnRemove() = 0;
  virtual void UnLockSealCarton() = 0;
  virtual void SetWatchingAdsBubble(bool watching) = 0;

  // A first tap selects; a second uses the item. `irgnoreDOKill` leaves a running pulse alone.
  virtual void OnSelectItem(bool irgnoreDOKill) = 0;
  virtual void OnDeselectItem() = 0;
  virtual void DoPassvieTutorial() {}

  // Moving between cells.
  virtual bool CanSwap() const = 0;
  virtual void SetPoint(data::Point point) = 0;
  virtual void SetTranformParent(engine::Object& parent) = 0;
  virtual void SetPlaceHolderParent(engine::Ref<IHolder> target) = 0;
  virtual engine::Ref<IHolder> GetPlaceHolderParent() const = 0;
  virtual void RemovePlaceHolder() = 0;
  // Puts a dragged item back where it came from.
  virtual void DoResetLocalPosition() = 0;
  virtual void DoMoveToCenter(bool ShowEffect) = 0;

  // Merging and the hint.
  virtual bool CanMerge(std::string_view ID) const = 0;
  virtual bool IsMaxLevel() const = 0;
  virtual void CalculatePriority() = 0;
  virtual int GetPriority() const = 0;
  // Leans that way again and again; pulses for a zero direction.
  virtual void DOCanMergeAnimation(engine::Vec2 direction) = 0;
  virtual void KillCanMergeAnimation() = 0;

  // Dropping other items.
  virtual void DropItemWhenClick() = 0;
  // Brings the badges in line with the charges, and retires a spent item.
  virtual void CheckCanDropItem() = 0;
  virtual void CheckSubTypeDrop() = 0;

  // Containers: the slot that would take an id, or -1.
  virtual int CanDropIntoType8(std::string_view ID) = 0;
  virtual void CheckItemType8Slot() = 0;

  // Badges.
  virtual void SetActiveItemEff(ITEM_EFFECT effect, bool active) = 0;
  virtual void SetEnableCanOpenChest(bool active) = 0;
  virtual void CheckTaskComplete() = 0;
  virtual bool TaskRequired() const = 0;
  virtual bool DailyGameTaskRequired() const = 0;
  virtual void DOSpawnAnimation() = 0;
  virtual void DoAddTimeAnimation(float percent) = 0;
};

}  // namespace board
