/*
 * Builds the inventory's grid from the saved game and carries out its two trades: a stored item
 * for a free cell of the board, and gems for one more slot. SetUpData throws the old cells away
 * and makes stored, empty and buy cells in that order. Taking an item out patches the grid in
 * place, while buying a slot rebuilds it. Showing and hiding share the owner's interactable flag,
 * which is true only while the panel is open and not closing.
 */
#include "board/inventory/inventory_panel_controller.h"

#include "board/game_play_controller.h"
#include "core/audio/audio_controller.h"
#include "data/data_controller.h"
#include "online/firebase_service_controller.h"
#include "shell/kit/motion.h"
#include "shop/offers/starter_pack_icon.h"
#include "shop/payment.h"

namespace board {
namespace {

using core::KeshMessageType;
using data::Hub;

// Not counting the slots that packs have brought.
constexpr int kMostSlots = 32;
constexpr double kMiniPackDelay = 0.02;

// The price depends on the slots owned without those from packs: with 10 slots, 3 of them from
// packs, it is the entry at index 7. A table too short for the index makes at() throw.
int SlotPrice(int slotsOwned) {
  return data::FromJson<std::vector<int>>(data::BuiltInTableText("Buy_Slot")).at(slotsOwned);
}

// Moves the start of each running timer forward by the time spent in storage. Stored at 100 and
// taken out at 160, a timer begun at 90 now begins at 150, so 10 have passed, as when it was
// stored. A zero stamp stays zero.
void ThawTimers(data::IngameItemData& item) {
  const double stored = core::TimerNow() - item.InInventoryTimeStamp;
  if (item.DropItemTimeStamp != 0) item.DropItemTimeStamp += stored;
  if (item.SubTypeDropTimeStamp != 0) item.SubTypeDropTimeStamp += stored;
}

}  // namespace

void InventoryPanelController::OnShow() {
  // A Close still waiting for its animation would otherwise hide the panel just reopened.
  StopSequences();
  Owner().interactable = true;
  Owner().SetActive(true);
  animator->Play("Appear");
  SetUpData(false, false);
}

void InventoryPanelController::OnHide() {
  // The exchange lets one call through, so a second tap while the panel is closing does nothing.
  if (std::exchange(Owner().interactable, false)) Run(Close());
}

engine::Sequence InventoryPanelController::Close() {
  miniPack->DestroyChildren();
  animator->Play("Disappear");
  co_await engine::GameSeconds(kit::kCloseSeconds);
  Owner().SetActive(false);
  if (!Hub().CanPutItemInInventory()) shop::OfferInventoryPack();
}

InventoryItemController& InventoryPanelController::AddCell(const engine::Template& recipe) {
  return *engine::Instantiate(recipe, *TaskContent).Get<InventoryItemController>();
}

void InventoryPanelController::SetUpData(bool ignoreMiniPack, bool) {
  TaskContent->DestroyChildren();
  AddSlots();
  const int slotsOwned = Hub().gameData.InventorySlot - Hub().gameData.InventorySlotBought;
  buyCell_ = nullptr;
  if (slotsOwned >= 0 && slotsOwned < kMostSlots) {
    BuySlotCost = SlotPrice(slotsOwned);
    buyCell_ = AddCell(pfItemInventoryBuySlot);
    buyCell_->SetUpData(std::to_string(BuySlotCost));
  }
  if (ignoreMiniPack) return;
  miniPack->DestroyChildren();
  DeactiveMinipack();
  Run(OfferMiniPack());
}

engine::Sequence InventoryPanelController::OfferMiniPack() {
  co_await engine::GameSeconds(kMiniPackDelay);
  shop::OfferMiniPack(*miniPack);
}

// Saved items beyond the slot count still get cells, hence the larger of the two numbers. New tags
// go on the last cells: with 8 slots, 3 bought and 1 seen, two are unseen and slots 6 and 7 are
// tagged. Evening the counts afterwards keeps the next build from tagging them again.
void InventoryPanelController::AddSlots() {
  data::GameData& game = Hub().gameData;
  const int stored = static_cast<int>(game.IIDInInventory.size());
  const int slots = std::max(stored, game.InventorySlot);
  const int unseen = game.InventorySlotBought - game.InventorySlotBoughtNewActive;
  for (int slot = 0; slot < slots; ++slot) {
    InventoryItemController& cell = AddCell(slot < stored ? pfItemInventory : pfItemInventoryEmpty);
    if (slot < stored) cell.SetUpData(game.IIDInInventory[slot]);
    if (slot >= slots - unseen) cell.ActiveNewTag();
  }
  if (unseen > 0) game.InventorySlotBoughtNewActive = game.InventorySlotBought;
}

bool InventoryPanelController::OnItemClick(data::ItemPtr iid) {
  const engine::Ref<IHolder> cell = Board().GetRandomEmptyItemHolder();
  if (!cell) return false;
  Hub().RemoveItemInventory(iid);
  ThawTimers(*iid);
  Board().SpawnItemController(iid, *cell, BtnInventory->ScreenPosition());
  // The tapped cell destroys itself once this returns true, so an empty one is added to keep the
  // count. It lands at the end, and the buy cell has to be moved behind it.
  AddCell(pfItemInventoryEmpty);
  if (buyCell_) buyCell_->Owner().SetAsLastSibling();
  core::Send(KeshMessageType::OnItemSpawned, iid->ID, ITEM_STATUS::NONE);
  core::PlaySound("sfx_spawn_manual");
  return true;
}

void InventoryPanelController::OnBuySlot() {
  if (Hub().Gem() < BuySlotCost) {
    DeactiveMinipack();
    return shop::NotEnoughGem();
  }
  ++Hub().gameData.InventorySlot;
  Hub().AddGem(-BuySlotCost);
  online::CloudService().LogSpend("gem", BuySlotCost, "gem_spend_inventory");
  core::Send(KeshMessageType::OnDataChange);
  // Passing true keeps the offer under the panel as it is while the cells and the next price are
  // renewed.
  SetUpData(true, false);
  core::PlaySound("sfx_collect_gems");
  Run(ScrollToEnd());
}

engine::Sequence InventoryPanelController::ScrollToEnd() {
  co_await engine::EndOfFrame();
  // Arranged before scrolling, so that the furthest offset takes in the cells just made.
  TaskContent->Arrange();
  scroll->ScrollTo(scroll->MaxOffset());
}

}  // namespace board
