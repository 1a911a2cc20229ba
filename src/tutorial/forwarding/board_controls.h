// Tap targets for the merge scene: its items, the strip under the board, the queue, the inventory and the chain panel.
// Those that share their object with a dialog step advance it where they say so; the others leave that to its binding.
#pragma once

#include "board/items/item.h"
#include "tutorial/pointing/spotlight.h"
#include "tutorial/steps/dialog_steps.h"

namespace tutorial {

// Targets.
Target CellWith(std::string itemId, data::ITEM_STATUS status = data::ITEM_STATUS::NONE);
engine::Ref<engine::Object> QueueButton();
engine::Ref<engine::Object> FirstStoredItem();
engine::Ref<engine::Object> FirstWantedItem();
engine::Ref<engine::Object> FocusedChainCell();
engine::Ref<engine::Object> FirstChainSource();

// Puts a spotlight on the oldest item with an id and a status, when its step starts.
class ItemFocus : public DialogCompanion {
 public:
  std::string ItemID;
  engine::Ref<Spotlight> tfResetPosition;  // may be unset
  engine::Ref<board::IItem> it;

 protected:
  // Answers whether there is such an item.
  bool Focus(data::ITEM_STATUS status);
  // Does nothing once the item has left the board.
  void Select();

 private:
  engine::Sequence IgnoreLoopHintsShortly();

  data::ItemPtr record_;
};

// Without its bubble it ends the tutorial.
class BreakDoubleBubbleTutorial : public ItemFocus {
 public:
  void OnSelectBubleClick() { Select(); }
  // Advances.
  void OnBtnUnlockBubleClick();

 private:
  void OnEnable() override;
};

// Without its item it advances.
class TapHereTutorial : public ItemFocus {
 public:
  // Selects the item and uses it, once.
  void OnClickOnItem();
  void ResetIgnoreLoopTutorial();

 private:
  void OnEnable() override;
};

// All four advance.
class GetItemFromInventoryTutorial : public DialogCompanion {
 public:
  // The first step of taking an item out, which ends the tutorial when nothing is stored.
  bool isGetItemFromInventoryTutorial = false;

  void OnBtnInventoryClick();
  void OnItemClick();
  // Closes the inventory, so that the player is back at the board.
  void OnBtnCloseClick();
  void OnBtnUnlockChestClick();

 private:
  void OnEnable() override;
};

// Without a queue it advances.
class QueueItemTutorial : public DialogCompanion {
 public:
  int count = 0;

  // The first advances at its second tap, the other at once.
  void OnClickQueueItem();
  void OnClickQueueItem2();

 private:
  void OnEnable() override;
};

// Both advance.
struct RechargeTutorial : DialogCompanion {
  void OnClickBtnRecharge();
  void OnClickBtnRechargeGem();
};

struct ItemInformationTutorial : engine::Component {
  void OnClickOpenChest();
  void OnClickBreakBubble();
};

struct MergeGamePlayTutorial : engine::Component {
  void OnClickTaskBtn();
  void OnClickInventoryBtn();
};

class ShowOrderInfoController : public engine::Component {
 public:
  engine::Ref<Spotlight> ChangePosition;  // if set, goes to the cell of the item that the chain panel was opened for

  void OnShowOrderClick();
  void OnSourceClick();
  void OnBtnCloseClick();

 private:
  void OnEnable() override;
};

}  // namespace tutorial
