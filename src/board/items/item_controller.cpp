/*
 * Carries out what a player does to an item, and what time does to bubbles and to items being
 * unlocked. A tap runs from OnPointerClick through OnSelectItem to Use, which drops, consumes or
 * complains. A drag runs from OnBeginDrag and OnDrag to OnEndDrag, where PutDown tries a
 * container, a merge, a free cell and a swap before sending the item back. held_, IsDropInventory
 * and placeHolderParent carry the drag from one event to the next.
 */
#include "board/items/item_controller.h"

#include "board/game_play_controller.h"
#include "board/game_play_state.h"
#include "board/items/item_view.h"
#include "board/panels/info_detail_controller.h"
#include "core/audio/audio_controller.h"
#include "core/lists.h"
#include "core/pool/smart_pool.h"
#include "data/data_controller.h"
#include "data/resource_helper.h"
#include "online/firebase_service_controller.h"
#include "online/push_notification_controller.h"
#include "restaurant/daily/daily_missions_controller.h"
#include "shell/developer/cheat_controller.h"
#include "shell/top_bar/top_bar_controller.h"
#include "shell/ui_controller.h"

namespace board {
namespace {

using core::KeshMessageType;
using data::Hub;
using data::IngameItemData;
using engine::PointerEvent;
using engine::Ref;
namespace item_type = data::item_type;
namespace family = data::family;

constexpr size_t kContainerSlots = 3;
constexpr std::array<std::string_view, 2> kGemBoxes{"205_7_1", "205_7_2"};
constexpr std::array kPayingFamilies{family::kEnergy, family::kCoins, family::kGems, family::kUnlimitedEnergy};

shell::GrantRule UseRule() {
  return {.items = {"coin_earn_item_use", "gem_earn_item_use", "energy_earn_item"},
          .announcesEnergyItems = true,
          .startsUnlimitedEnergy = true};
}

bool Matches(const data::ItemType8Receipt& recipe, const std::vector<std::string>& slots) {
  // A recipe of 2 ids is held against the first 2 of 3 slots and the third is ignored; with no ids
  // or no slots nothing matches.
  const size_t needed = std::min(recipe.Source.size(), slots.size());
  return needed > 0 && std::equal(slots.begin(), slots.begin() + std::ptrdiff_t(needed), recipe.Source.begin());
}

}  // namespace

void ItemController::AllowAnotherBubble(std::string_view ID) {
  if (ID == kSmallTimeSkipItem) canAddBubble209_4_1 = true;
  if (ID == kLuckyGiftItem) canAddBubbleLuckyGift = true;
}

const data::ItemDataBase* ItemController::GetItemDataBase(std::string_view ID) const {
  return Hub().GetItemDataBase(ID);
}

std::string ItemController::GetInitItemID(std::string_view ItemIDRoots) { return Board().GetInitItemID(ItemIDRoots); }

void ItemController::SetUpItemStatusNone() {
  // Null for anything but a container; CanDropIntoType8 and CheckItemType8Slot rely on that.
  itemType8Config = itemDataBase->ItemType == item_type::kContainer ? Hub().GetType8Config(itemData->ID) : nullptr;
  if (itemType8Config) {
    Take(ItemTy8EffectController, data::ResourceHelper::Instance()->pfContainerEffect);
    ItemTy8EffectController->SetUpData(*itemType8Config);
  }
  // An oven starts by itself the first time. One that is already unlocking keeps its stamp, and so
  // its progress.
  if (itemDataBase->ItemType == item_type::kOven && itemData->UnlockStart == IngameItemData::kClosed) {
    itemData->UnlockStart = IngameItemData::kUnlocking;
    itemData->DropItemTimeStamp = core::TimerNow();
  }
  BaseItemController::SetUpItemStatusNone();
}

void ItemController::OnRemove() {
  BaseItemController::OnRemove();
  // The view will serve another item; a finger still down would otherwise lift that one at the
  // next OnDrag.
  held_ = false;
  core::SmartPool::Instance()->Despawn(Owner());
}

void ItemController::OnPointerClick(const PointerEvent&) {
  shell::NoteItemHandled(itemData->ID);
  // No tap counts while this item is in flight or any item is being dragged.
  if (itemData->CanTap() && canTap && !BoardController->CurrentMoveItem) OnSelectItem(false);
}

void ItemController::OnSelectItem(bool irgnoreDOKill) {
  if (itemData->ID == kPortalToHarbour) return State().MoveToBoard(1);
  if (itemData->ID == kPortalToKitchen) return State().MoveToBoard(0);
  if (core::Contains(kGemBoxes, itemData->ID)) Board().CheckTutorial205_7_1();
  core::Send(KeshMessageType::OnSelectItem);
  EffectItemController->DOSelectAnimation(irgnoreDOKill);
  if (!IsSelected()) {
    core::PlaySound(IsBubble(*itemData) ? "sfx_bubble_spawn" : "sfx_spawn_manual");
    OnReSelectItem();
  } else if (itemData->IsFree() && !isChange2OtherItem) {
    Use();
  }
}

void ItemController::Use() {
  if (itemDataBase->ItemType == item_type::kConsumable) return Consume();
  const bool open = NeedsUnlocking(*itemDataBase) && itemData->UnlockStart == IngameItemData::kOpen;
  if (!isSource && !open) return;
  if (itemData->CurrentItemCandrop > 0) {
    DropItemWhenClick();
  } else {
    ComplainOfRecharging();
  }
}

void ItemController::ComplainOfRecharging() {
  core::PlaySound("sfx_cant_spawn");
  // This may retire the item, hence the question whether it is still live before the flash.
  CheckCanDropItem();
  shell::UIController::Instance()->InfoDetailController->DoEffectBtnRecharge();
  if (Live()) EffectItemController->Flash(ITEM_EFFECT::goRecharging, kComplaintSeconds);
}

void ItemController::Consume() {
  // What the item gives and its removal belong in one save, or it could be kept along with its
  // reward.
  const data::SaveHold hold;
  if (itemDataBase->ItemTypeID == family::kTimeSkip) {
    BoardController->OnUseItemSpeedUp(data::ResourceHelper::TimeSipItem.ForLevel(itemDataBase->ItemLevel));
    restaurant::CountMission(restaurant::mission::kSkipTime);
    core::PlaySound("sfx_activate_timeskip");
    online::CloudService().LogEventBoosterUsed(itemData->ID);
    online::PushNotificationController::Instance()->ReSetNoti_ItemRecharged();
  } else if (core::Contains(kPayingFamilies, itemDataBase->ItemTypeID)) {
    for (const shell::Payout& payout : shell::Grant({{itemData->ID, "1"}}, UseRule())) {
      engine::Find<shell::TopBarController>()->SpawnEarnEffect(payout, Owner().ScreenPosition());
    }
  }
  BurstSparkles(Owner());
  Vanish();
}

void ItemController::OnTick() {
  // While in a bubble, an item gets no charges and opens nothing.
  if (IsBubble(*itemData)) return TickBubble();
  BaseItemController::OnTick();
  if (Live() && IsUnlocking()) TickUnlocking();
}

void ItemController::TickBubble() {
  // A bubble whose time is up still waits for an advertisement being watched, or for a change
  // under way.
  if (!BubbleIsOver() || WatchingAdsBubble || isChange2OtherItem) return;
  BurstBubble();
  BurstFoam(Owner());
  if (BoardController->IsInGamePlay()) core::PlaySound("sfx_bubble_break");
  AllowAnotherBubble(itemData->ID);
}

void ItemController::TickUnlocking() {
  const double waited = core::TimerNow() - itemData->DropItemTimeStamp;
  // After 90 of 360 seconds the clock stands at 0.25. At exactly 360 the item opens, as
  // OpenWhenDue uses the same limit.
  if (waited < itemDataBase->StackRecharge) {
    return EffectItemController->ShowClock(static_cast<float>(waited / itemDataBase->StackRecharge), false);
  }
  if (itemDataBase->ItemType == item_type::kOven) core::PlaySound("sfx_oven_complete");
  if (ItemSourceController->SetCurrentItemCandrop()) CheckCanDropItem();
}

void ItemController::OnBeginDrag(const PointerEvent&) {
  held_ = true;
  core::Send(KeshMessageType::OnSelectItem);
}

// An item that was grabbed in flight comes to the finger as soon as it has landed.
void ItemController::OnDrag(const PointerEvent& event) {
  if (!BoardController->GlobalMove()) return;
  if (held_ && CanMove() && !BoardController->CurrentMoveItem) Lift();
  if (IsLifted()) Owner().SetScreenPosition(event.position);
}

void ItemController::OnEndDrag(const PointerEvent& event) {
  held_ = false;
  if (!IsLifted()) return;
  // Read and cleared in one go, so the next drag does not inherit it.
  if (std::exchange(IsDropInventory, false)) {
    DropIntoInventory();
    core::Send(KeshMessageType::OnItemSpawned, itemData->ID, itemData->ITEM_STATUS);
    return core::Send(KeshMessageType::OnItemOnBoardChange);
  }
  const bool overBoard = BoardController->itemHoldersContain->ScreenRect().Contains(event.position);
  // Without a target, PutDown sends the item back to its cell.
  if (event.cancelled || !overBoard || !BoardController->GlobalMove()) placeHolderParent = nullptr;
  // Before PutDown, which may hand this view back to the pool.
  BoardController->CheckKillCanMergeAnimation(*this);
  PutDown();
  BoardController->CheckSubTypeDrop();
}

void ItemController::PutDown() {
  const Ref<IItem> occupant =
      placeHolderParent && !placeHolderParent->IsEmptyHolder() ? placeHolderParent->GetIItem() : nullptr;
  // The order decides: a container is tried first, then a merge. An item that is not free can do
  // neither, and is left to move, swap or go back.
  if (occupant && itemData->IsFree()) {
    if (const int slot = occupant->CanDropIntoType8(itemData->ID); slot != kNoSlot) return OnDropIntoItemType8(slot);
    // Both sides are asked: the occupant's record, and this item, which wants the same id and a
    // level below the top.
    if (const IngameItemData& twin = *occupant->GetIngameItemData(); twin.CanMerge() && CanMerge(twin.ID))
      return OnMerge();
  }
  if (placeHolderParent && !occupant) {
    OnMoveToPlaceHolderParent();
  } else if (occupant && occupant->CanSwap()) {
    OnSwap();
  } else {
    // No target, or an occupant under a cobweb or in a carton, which does not give way.
    DoResetLocalPosition();
  }
  SetActiveItemEff(ITEM_EFFECT::effCanMerge, false);
  EffectItemController->DOSelectAnimation(false);
  OnReSelectItem();
}

bool ItemController::CanMerge(std::string_view ID) const {
  return !IsBubble(*itemData) && itemData->CanTap() && !IsMaxLevel() && ID == itemData->ID;
}

int ItemController::CanDropIntoType8(std::string_view ID) {
  if (!itemData->IsFree() || !itemType8Config) return kNoSlot;
  // Gives a record with fewer slots its full 3, so that front() exists.
  itemData->Type8SlotIDs.resize(kContainerSlots);
  // Only the first slot takes an id; once it is filled the answer is kNoSlot, and PutDown goes on
  // to a merge or a swap.
  return itemData->Type8SlotIDs.front().empty() && core::Contains(itemType8Config->Slot1, ID) ? 0 : kNoSlot;
}

void ItemController::OnDropIntoItemType8(int Slot) {
  // The container is found and the id copied before OnRemove, which gives up this item's view.
  IItem& container = *placeHolderParent->GetIItem();
  container.GetIngameItemData()->Type8SlotIDs.at(Slot) = itemData->ID;
  OnRemove();
  container.CheckItemType8Slot();
}

void ItemController::CheckItemType8Slot() {
  KillCanMergeAnimation();
  if (const auto& slots = itemData->Type8SlotIDs; itemType8Config && !slots.empty() && !slots.front().empty()) {
    const auto& recipes = itemType8Config->Receipts;
    // The first match wins, so the order of the recipes matters; without a match the id stays in
    // its slot.
    const auto recipe = std::ranges::find_if(recipes, [&](const auto& candidate) { return Matches(candidate, slots); });
    if (recipe != recipes.end()) Change2OtherItem(recipe->Target, true);
  }
  BurstSparkles(Owner());
  OnReSelectItem();
}

}  // namespace board
