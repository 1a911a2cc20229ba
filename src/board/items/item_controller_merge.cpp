/*
 * Turns the dragged item and the one lying in the target cell into the next item of their chain,
 * then deals out what a merge leaves behind. OnMerge swaps the records first and runs the
 * follow-ups on the result: neighbouring cartons, animation, drops, messages and first-time
 * rewards. The drops form a chain: bonus coins, then a roll for a bubble, and only a bubble that
 * is really blown leads to a roll for a lucky gift. The miss counter on the board and the two
 * static flags carry the state of these rolls from one merge to the next.
 */
#include "board/game_play_controller.h"
#include "board/items/item_controller.h"
#include "board/items/item_view.h"
#include "board/rules/merge_rules.h"
#include "core/audio/audio_controller.h"
#include "core/lists.h"
#include "data/data_controller.h"
#include "engine/random.h"
#include "restaurant/daily/daily_missions_controller.h"
#include "restaurant/daily/daily_tasks_manager.h"
#include "shell/developer/cheat_controller.h"
#include "shell/ui_controller.h"
#include "shop/offers/starter_pack_icon.h"
#include "tutorial/ids.h"

namespace board {
namespace {

using core::KeshMessageType;
using data::Hub;
using data::ItemDataBase;
using engine::Ref;

constexpr int kBonusCoinsLevel = 7;
constexpr int kBubblesThatCrowdOutGift = 3;

// The highest roll is taken to be 99, so with `roll < percent` a chance of 30 wins on 0 to 29 and
// a chance of 0 never wins.
int RollPercent() { return engine::Random().Range(0, 100); }

// The three answers are separate: the result itself is wanted, the item it merges into is wanted,
// or its family or a linked one is needed by a main daily task.
OrderInterest InterestIn(const ItemDataBase& row) {
  const auto isNeeded = [](int family) { return restaurant::DailyOrders().IsMainTaskRequiredItemTypeID(family); };
  return {.item = Hub().TaskConditionContainItem(row.ID),
          .nextLevel = Hub().TaskConditionContainItem(row.MergeID),
          .family =
              isNeeded(row.ItemTypeID) || std::ranges::any_of(Hub().GetListLinkedItemTypeID(row.ItemTypeID), isNeeded)};
}

// A copy of the result, or now and then a small time skip for a player who has no larger one. The bubble tutorial
// always gets the time skip.
std::string_view ChooseBubbleContent(const ItemDataBase& result, bool forOrder) {
  // Stands in for a real roll and gives the copy for any configured percent up to 99.
  constexpr int kHighestRoll = 99;
  const int roll = forOrder || !ItemController::canAddBubble209_4_1 ? kHighestRoll : RollPercent();
  const bool hasTimeSkip = !Hub().GetAllItemsByItemID({"209_4_2", "209_4_3", "209_4_4", "209_4_5"}).empty();
  // With a percent of 10, a roll of 9 gives the time skip and a roll of 10 the copy. Until the
  // tutorial is done the first test fails, whatever the roll.
  if (Hub().IsDoneTutorial(tutorial::kBubble) &&
      (roll >= Hub().DoubleBubbleConfig().Change209_4_1_Percent || hasTimeSkip)) {
    return result.ID;
  }
  ItemController::canAddBubble209_4_1 = false;
  return kSmallTimeSkipItem;
}

// Follows a bubble roll that failed. The icon may be absent, so it is tested before use.
void OfferItemPack(const ItemDataBase& result) {
  constexpr int kItemPackLevel = 4;
  constexpr size_t kMostOpenTasks = 3;
  if (Hub().Level() < kItemPackLevel || Hub().gameData.CurrentTasks.size() > kMostOpenTasks) return;
  const auto& icon = shop::StarterPackIcon::Instance();
  if (icon && Hub().IsDoneTutorial(tutorial::kBubble)) icon->SpawnItemPack(result);
}

}  // namespace

void ItemController::OnMerge() {
  const data::SaveHold hold;
  shell::NoteItemHandled(itemData->ID);
  // Read before the move below, while the cell still answers with the other item.
  IItem& twin = *placeHolderParent->GetIItem();
  OnMoveToPlaceHolderParent();
  core::PlaySound(core::MergeSoundName(itemDataBase->ItemLevel));

  const data::ItemPtr result = data::NewItem(KnownId(itemDataBase->MergeID), Point());
  const ItemDataBase& resultRow = *GetItemDataBase(result->ID);
  // Needs the records of both merged items, so it has to come before either of them is removed.
  CarryCharges(*itemData, *twin.GetIngameItemData(), *itemDataBase, *result, resultRow, core::TimerNow());
  Hub().CheckCurrentUnlockChest(itemData->InstanceID);
  BoardController->RemoveIngameItemData(itemData);
  BoardController->AddIngameItemData(result);
  BoardController->ReSetCanMerge(*this);
  twin.OnRemove();
  // Until this call itemData and itemDataBase still describe the merged item, which the steps
  // above rely on; the follow-ups below work on the result.
  SetUpData(result);

  CheckSealCarton();
  DOSpawnAnimation();
  BurstSparkles(Owner());
  OnReSelectItem();
  CheckDropItemAfterMerge(resultRow);
  OnTick();
  core::Send(KeshMessageType::OnItemOnBoardChange);
  CheckFirstTimes();
  restaurant::CountMission(restaurant::mission::kMerge);
  core::Send(KeshMessageType::OnItemMerged, result->ID);
}

void ItemController::CheckSealCarton() {
  for (const Ref<IHolder>& cell : BoardController->GetNeighbor10Point(Point())) {
    if (const Ref<IItem> neighbour = cell->GetIItem()) neighbour->UnLockSealCarton();
  }
}

// Reads itemDataBase, so it must run after SetUpData has put the result in place.
void ItemController::CheckFirstTimes() {
  const std::string& id = itemDataBase->ID;
  if (id == tutorial::kBottledLightning) Board().Spawn202_4_5();
  if (Hub().CheckGetReward(id, itemDataBase->ItemLevel)) {
    shell::UIController::Instance()->ShowDiscoveryReward(id, itemDataBase->ItemLevel);
  }
  if (id == tutorial::kCrownJewel) Board().Spawn206_4_4();
  if (id == tutorial::kMoreGemsTwins) Board().Check206_4_3Tutorial();
}

// The two drops are independent, and each looks for its own empty cell. Coins go first, so when a
// single cell is free they take it and no bubble can follow.
void ItemController::CheckDropItemAfterMerge(const ItemDataBase& newItemDataBase) {
  // Merged coins earn no bonus, or they would pay out more coins in turn.
  if (newItemDataBase.ItemLevel >= kBonusCoinsLevel && newItemDataBase.ItemTypeID != data::family::kCoins) {
    if (const Ref<IHolder> cell = BoardController->GetEmptyItemHolderNearest(Point())) {
      BoardController->SpawnItemController(std::string(kBonusCoinsItem), *cell, Owner().ScreenPosition(),
                                           ITEM_STATUS::NONE);
    }
  }
  if (Hub().CanDropBubble && !core::Contains(Hub().DoubleBubbleConfig().NoneDropBubble, newItemDataBase.ID)) {
    RollForBubble(newItemDataBase);
  }
}

void ItemController::RollForBubble(const ItemDataBase& result) {
  const data::DoubleBubbleConfig& config = Hub().DoubleBubbleConfig();
  const OrderInterest interest = InterestIn(result);
  // A reference into the board's own state, so the count of failed rolls lasts beyond this item.
  int& misses = Board().AdjustStepConfigCount;
  // With a limit of 100 and a chance of 20, rolls of 0 to 19 go on to the bubble and the others
  // count as a miss.
  if (engine::Random().Range(0, BubbleRollLimit(config, misses)) >= BubbleChance(config, result, interest)) {
    ++misses;
    return OfferItemPack(result);
  }
  const Ref<IHolder> cell = BoardController->GetEmptyItemHolderNearest(Point());
  // A won roll that finds no room leaves the miss count as it was, neither raised nor reset.
  if (!cell || BoardController->CountBubbleItem() >= config.MaxDoubleBubble) return;
  const std::string_view content =
      ChooseBubbleContent(result, result.ItemType == data::item_type::kPlain && interest.nextLevel);
  if (Hub().IsContainInListBubbleID(content)) return;
  misses = 0;
  BlowBubble(content, *cell);
  Hub().AddListBubbleID(content);
  RollForLuckyGift();
}

void ItemController::RollForLuckyGift() {
  if (!canAddBubbleLuckyGift || !Hub().IsDoneTutorial(tutorial::kBubble)) return;
  // Searched afresh, because the bubble just blown has taken the cell found earlier.
  const Ref<IHolder> cell = BoardController->GetEmptyItemHolderNearest(Point());
  if (!cell || BoardController->CountBubbleItem() >= kBubblesThatCrowdOutGift) return;
  if (RollPercent() >= Hub().DoubleBubbleConfig().LuckyGiftPercent) return;
  canAddBubbleLuckyGift = false;
  BlowBubble(kLuckyGiftItem, *cell);
}

// Status and start time are set before the item is spawned from the record. Listing the content is
// left to the caller: RollForBubble does so, while the lucky gift relies on its flag.
void ItemController::BlowBubble(std::string_view content, IHolder& cell) {
  const data::ItemPtr bubble = data::NewItem(std::string(content));
  bubble->ITEM_STATUS = ITEM_STATUS::DOUBLE_BUBBLE;
  bubble->BubbleTimeStamp = core::TimerNow();
  BoardController->SpawnItemController(bubble, cell, Owner().ScreenPosition());
  core::Send(KeshMessageType::OnItemSpawned, content, bubble->ITEM_STATUS);
  core::PlaySound("sfx_bubble_spawn");
}

}  // namespace board
