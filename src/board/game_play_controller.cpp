/*
 * Builds the merge board from the saved records and then keeps it running on timer ticks.
 * InitGameBoard binds the record lists, stands views in the cells that are free for them, and
 * after a short pause sends the records left over to the queue. From then on OnTick drives the
 * merge hint, the periodic save and the return of energy, while SpawnItemController adds queue and
 * tutorial checks to the base class's spawn. OnAwake has to come first, because placing needs the
 * cells it collects.
 */
#include "board/game_play_controller.h"

#include "board/inventory/inventory_holder.h"
#include "board/inventory/item_in_queue_controller.h"
#include "board/items/item_controller.h"
#include "board/panels/info_detail_controller.h"
#include "board/play_habits.h"
#include "data/data_controller.h"
#include "data/resource_helper.h"
#include "engine/services.h"
#include "shell/ui_controller.h"
#include "tutorial/ids.h"

namespace board {
namespace {

using data::Hub;
using data::ItemPtr;
using engine::Ref;
using shell::UIController;

constexpr double kSettleSeconds = 0.1;
constexpr double kFullBoardHintDelay = 1.1;
constexpr int kSavesPerCloudCopy = 50;

}  // namespace

void GamePlayController::OnAwake() {
  instance = this;
  ItemHolders = itemHoldersContain->GetAllInChildren<IHolder>();
}

void GamePlayController::OnStart() {
  ReportPlayHabits();
  core::GlobalTimer::Instance()->SubcribeITimer(this);
  ItemController::canAddBubbleLuckyGift = ItemController::canAddBubble209_4_1 = true;
}

void GamePlayController::OnApplicationFocus(bool focused) {
  // A copy of the reference is used, so the item stays reachable even if the call clears
  // CurrentMoveItem.
  if (focused && CurrentMoveItem) Ref(CurrentMoveItem)->DoResetLocalPosition();
}

engine::Sequence GamePlayController::InitGameBoard() {
  data::ResourceHelper::Instance()->BoardController = this;
  data::GameData& game = Hub().gameData;
  // Only the on-board list depends on the layout; queue, inventory, best levels and scripted drops
  // are shared.
  InitInGameData(Hub().CurrentBoard == 0 ? game.IIDOnBoard : game.IIDOnBoard1, game.ListItemInQueue,
                 game.IIDInInventory, game.CurrentUnlockItemLevel, game.ListInitItemIDs);
  BtnInventory->Owner().SetActive(true);
  if (!isInit) {
    const data::ItemList homeless = PlaceSavedItems();
    co_await engine::GameSeconds(kSettleSeconds);
    FinishBuilding(homeless);
  }
  Hub().hooks.rebuildOrderBar();
  co_await engine::GameSeconds(kFullBoardHintDelay);
  if (Hub().IsDoneTutorial(tutorial::kQueue)) CheckPassiveInventoryTutorial();
}

data::ItemList GamePlayController::PlaceSavedItems() {
  data::ItemList homeless;
  // A copy, because binding a view may replace or remove its record.
  for (const ItemPtr& item : data::ItemList(*IIDOnBoard)) {
    // Once a view stands in a cell, a later record with the same Point finds it taken and is
    // answered as homeless, as is one whose Point names no cell.
    if (const Ref<IHolder> cell = GetItemHolder(item->Point); cell && cell->IsEmptyHolder()) {
      PlaceView(item, *cell);
    } else {
      homeless.push_back(item);
    }
  }
  return homeless;
}

void GamePlayController::FinishBuilding(const data::ItemList& homeless) {
  for (const ItemPtr& item : homeless) {
    engine::LogWarning("Same Posision: {}", item->Point.ToString());
    Hub().RemoveIngameItemData(item);
    Hub().AddItemInQueue(item, true);
  }
  // Comes after the loop, so that the widget takes in the records just queued.
  InitInQueueItem();
  CheckSubTypeDrop();
  isInit = true;
  OnDeselectCurrentItem();
  CurrentSelectedItem = nullptr;
  RerangeIHChildIndex();
  OnShowInfo(nullptr);
}

void GamePlayController::InitInQueueItem() {
  if (!goInQueue) {
    engine::Object& anchor = *UIController::Instance()->tfInQueue;
    const data::ItemList waiting = QueuedForThisBoard();
    anchor.SetActive(!waiting.empty());
    if (waiting.empty()) return;
    goInQueue =
        engine::Instantiate(data::ResourceHelper::Instance()->pfItemInQueue, anchor).Get<ItemInQueueController>();
    goInQueue->SetUpData(waiting.front());
  }
  goInQueue->UpDateNumber();
}

void GamePlayController::EnableAllChestCanOpen(bool enable) {
  for (const Ref<IItem>& view : ItemControllers) {
    if (view->GetItemDataBase().ItemType == data::item_type::kChest) view->SetEnableCanOpenChest(enable);
  }
}

// Takes the id off the front of the bound list, so each scripted drop is handed out once: from {a,
// b} the first call returns a and leaves {b}. An empty string means that the family has no script
// or has used it up.
std::string GamePlayController::GetInitItemID(std::string_view RootID) {
  const auto script = std::ranges::find(*ListInitItemIDs, RootID, &data::InitItemIDs::ItemIDRoots);
  if (script == ListInitItemIDs->end() || script->DropIDs.empty()) return "";
  std::string next = std::move(script->DropIDs.front());
  script->DropIDs.erase(script->DropIDs.begin());
  return next;
}

BoardController::Views GamePlayController::GetAllItemsControllerByItemID(std::string_view ID) const {
  Views views = ItemControllers;
  std::erase_if(views, [=](const Ref<IItem>& view) { return view->GetIngameItemData()->ID != ID; });
  return views;
}

void GamePlayController::RerangeIHChildIndex() {
  for (const Ref<IHolder>& cell : ItemHolders) cell->GetTransform().SetAsLastSibling();
}

Ref<IItem> GamePlayController::SpawnItemController(ItemPtr iid, IHolder& ih, engine::Vec2 position) {
  const Ref<IItem> view = BoardController::SpawnItemController(iid, ih, position);
  if (Hub().IsDoneTutorial(tutorial::kQueue)) CheckPassiveInventoryTutorial();
  IntroduceItem(*iid);
  core::Send(core::KeshMessageType::OnItemOnBoardChange);
  if (goInQueue && !HasEmptyCell()) goInQueue->SetHandTutOff();
  return view;
}

void GamePlayController::OnReShowInfo(const ItemPtr& iid) {
  UIController::Instance()->InfoDetailController->ReSetUpData(iid);
}

void GamePlayController::OnShowInfo(ItemPtr iid) { UIController::Instance()->OnShowInfo(std::move(iid)); }

void GamePlayController::OnTick() {
  // The countdown keeps falling during a drag, so an overdue check runs on the first tick without
  // one instead of waiting another 5.
  if (--CheckCanMergeTime <= 0 && !CurrentMoveItem) {
    CheckCanMergeTime = CHECK_CAN_MERGE_TIME;
    CheckCanMerge();
  }
  if (--CheckCanSaveDataTime <= 0 && !CurrentMoveItem) SavePeriodically();
  Hub().RegenerateEnergy(core::TimerNow());
  StopStaleHints();
}

void GamePlayController::SavePeriodically() {
  CheckCanSaveDataTime = CHECK_CAN_SAVE_DATA_TIME;
  // Counts 1, 2 and so on to 49, then 0: the fiftieth periodic save passes true, which at 10 ticks
  // a save is about every 500 ticks.
  countPostData = (countPostData + 1) % kSavesPerCloudCopy;
  Hub().SaveData(countPostData == 0);
}

}  // namespace board
