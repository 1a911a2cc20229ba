/*
 * Keeps the item records of the board and their views in step, and answers questions about cells,
 * items and merge hints. The records live in lists owned elsewhere, which InitInGameData must
 * supply before the methods that use them are called. Free cells are worked out from the records
 * and not from the views, so a spawn sets the record's point and lists it before making a view.
 * Removing a view also clears the selection, drag and hint that refer to it.
 */
#include "board/board_controller.h"

#include "board/rules/cell_search.h"
#include "core/lists.h"
#include "core/pool/smart_pool.h"
#include "data/data_controller.h"
#include "engine/random.h"

namespace board {
namespace {

using data::Hub;
using data::ItemPtr;
using data::Point;
using engine::Ref;

constexpr int kAdditionsPerSave = 6;
constexpr double kAutoDropDelay = 0.05;
constexpr double kMoveBanSeconds = 0.5;

// Gives the earliest match in list order, or null when there is none.
template <class T>
Ref<T> FirstOf(const std::vector<Ref<T>>& list, auto matches) {
  const auto found = std::ranges::find_if(list, [&](const Ref<T>& entry) { return matches(*entry); });
  return found == list.end() ? nullptr : *found;
}

}  // namespace

void BoardController::InitInGameData(data::ItemList& onBoard, data::ItemList& inQueue, data::ItemList& inInventory,
                                     data::KeyValues& bestLevels, std::vector<data::InitItemIDs>& firstDrops) {
  // Only the addresses are kept, so the lists must outlive their use here. Once isInit is set, a
  // further call leaves the existing lists in place.
  if (isInit) return;
  IIDOnBoard = &onBoard;
  ListItemInQueue = &inQueue;
  IIDInInventory = &inInventory;
  CurrentUnlockItemLevel = &bestLevels;
  ListInitItemIDs = &firstDrops;
}

void BoardController::AddIngameItemData(const ItemPtr& iid) {
  // A record that is already listed changes nothing, not even the count towards the next save.
  if (core::Contains(*IIDOnBoard, iid)) return;
  IIDOnBoard->push_back(iid);
  if (iid->IsFree()) SetCurrentUnlockItemLevel(iid->ID);
  // The count runs from 0 to 5, so the step from 5 back to 0 saves and the five additions between
  // two saves do not.
  countSave = (countSave + 1) % kAdditionsPerSave;
  if (countSave == 0) Hub().SaveData(false);
}

void BoardController::SetCurrentUnlockItemLevel(std::string_view ID) {
  // An ID without a row in the item table is ignored.
  if (const data::ItemDataBase* row = Hub().GetItemDataBase(ID))
    SetCurrentUnlockItemLevel(row->ItemTypeID, row->ItemLevel);
}

void BoardController::SetCurrentUnlockItemLevel(int ID, int Value) {
  if (data::KeyValue* best = data::FindKey(*CurrentUnlockItemLevel, std::to_string(ID))) {
    // Levels are stored as text but compared as numbers, and they never go down: a stored 4 stays
    // 4 when 3 arrives and becomes 6 when 6 does.
    best->Value = std::to_string(std::max(best->GetValueToInt(), Value));
  } else {
    CurrentUnlockItemLevel->push_back({std::to_string(ID), std::to_string(Value)});
  }
}

int BoardController::GetCurrentUnlockItemLevel(int ID) const { return Hub().GetCurrentUnlockItemLevel(ID); }

Ref<IHolder> BoardController::GetItemHolder(Point point) const {
  // A point off the board gives null instead of an index out of range.
  return point.OnBoard() ? ItemHolders.at(point.ToArrayIndex()) : nullptr;
}

BoardController::Cells BoardController::GetItemHoldersContainItem(std::string_view ItemID) const {
  Cells cells;
  for (const Ref<IHolder>& cell : ItemHolders) {
    if (const ItemPtr item = cell->GetChildIngameItemData(); item && item->ID == ItemID) cells.push_back(cell);
  }
  return cells;
}

BoardController::Cells BoardController::CellsAt(const std::vector<Point>& points) const {
  Cells cells;
  for (const Point point : points) cells.push_back(GetItemHolder(point));
  return cells;
}

BoardController::Cells BoardController::GetNeighbor10Point(Point point) const { return CellsAt(EdgeNeighbours(point)); }

BoardController::Cells BoardController::GetNeighborsPoint(Point point) const {
  return CellsAt(SurroundingCells(point));
}

bool BoardController::HasEmptyCell() const { return FreeCells(*IIDOnBoard).any(); }

Ref<IHolder> BoardController::GetRandomEmptyItemHolder() const {
  const CellSet free = FreeCells(*IIDOnBoard);
  // Draws how many free cells to pass over. With cells 2, 5 and 9 free and a draw of 1, cell 2
  // uses up the skip and cell 5 is returned. The counter moves only on free cells, because the
  // test of the cell comes first. On a full board no cell matches and the result is null.
  int toSkip = engine::Random().Range(0, static_cast<int>(free.count()));
  for (int index = 0; index < data::kBoardCells; ++index) {
    if (free[index] && toSkip-- == 0) return GetItemHolder(Point(index));
  }
  return nullptr;
}

Ref<IHolder> BoardController::GetEmptyItemHolderNearest(Point point) const {
  const std::optional<Point> nearest = NearestFreeCell(FreeCells(*IIDOnBoard), point);
  // When the search finds no nearest cell the random choice takes over, and that gives null if
  // nothing is free.
  return nearest ? GetItemHolder(*nearest) : GetRandomEmptyItemHolder();
}

Ref<IItem> BoardController::GetItemController(std::string_view instanceID) const {
  return FirstOf(ItemControllers,
                 [=](const IItem& view) { return view.GetIngameItemData()->InstanceID == instanceID; });
}

Ref<IItem> BoardController::GetItemControllerByItemID(std::string_view ItemID, ITEM_STATUS status) const {
  return FirstOf(ItemControllers, [=](const IItem& view) {
    return view.GetIngameItemData()->ID == ItemID && view.GetIngameItemData()->ITEM_STATUS == status;
  });
}

Ref<IItem> BoardController::ItemDraggedBy(const engine::PointerEvent& event) const {
  // Compares the identity of the transform, so a drag of any other object gives null even while an
  // item is being moved.
  return CurrentMoveItem && event.dragged == &CurrentMoveItem->GetTransform() ? CurrentMoveItem : nullptr;
}

int BoardController::CountBubbleItem() const {
  return static_cast<int>(std::ranges::count_if(
      ItemControllers, [](const Ref<IItem>& view) { return IsBubble(*view->GetIngameItemData()); }));
}

Ref<IItem> BoardController::PlaceView(ItemPtr iid, IHolder& cell) {
  const Ref<IItem> view = core::SmartPool::Instance()->Spawn(pfIem, cell.GetTransform()).Get<IItem>();
  ItemControllers.push_back(view);
  view->SetUpData(std::move(iid));
  // Setting up can leave the view inactive. Null then tells the spawner to skip placing and
  // animating it.
  return view->GetTransform().ActiveSelf() ? view : nullptr;
}

Ref<IItem> BoardController::SpawnItemController(ItemPtr iid, IHolder& ih, engine::Vec2 position) {
  // The point has to be set before the record is listed. Listing makes the cell count as taken,
  // and it may also trigger a save, which should hold the right cell.
  iid->Point = ih.GetPoint();
  AddIngameItemData(iid);
  const Ref<IItem> view = PlaceView(iid, ih);
  if (!view) return nullptr;
  // The view is already a child of its cell, so it is first put at the place it appears from and
  // then moves to the cell's centre.
  view->GetTransform().SetScreenPosition(position);
  view->DOSpawnAnimation();
  view->DoMoveToCenter(iid->IsFree());
  return view;
}

void BoardController::SpawnItemController(std::string ID, IHolder& ih, engine::Vec2 position, ITEM_STATUS itemStatus) {
  // An empty ID means that there is nothing to spawn.
  if (ID.empty()) return;
  const ItemPtr item = data::NewItem(std::move(ID));
  item->ITEM_STATUS = itemStatus;
  SpawnItemController(item, ih, position);
}

void BoardController::DestroyItem(ItemPtr iid) {
  const Ref<IItem> view = GetItemController(iid->InstanceID);
  if (!view) return;
  view->OnRemove();
  core::Send(core::KeshMessageType::OnItemOnBoardChange);
}

void BoardController::RemoveItemController(IItem& item) {
  std::erase(ItemControllers, &item);
  // Ends the hint if this item is part of it, so no animation or pair is left pointing at a pooled
  // view.
  ReSetCanMerge(item);
  // The pool will hand the view to another item, which must not inherit these.
  if (CurrentSelectedItem == &item) CurrentSelectedItem = nullptr;
  if (CurrentMoveItem == &item) CurrentMoveItem = nullptr;
}

void BoardController::CheckItemOnBoardTask() {
  for (const Ref<IItem>& view : ItemControllers) view->CheckTaskComplete();
}

void BoardController::CheckSubTypeDrop() {
  // The size is read again at every step, so views added by a drop are visited in the same pass.
  AfterGameSeconds(kAutoDropDelay, [this] {
    // By index: the drops join the list.
    for (size_t i = 0; i < ItemControllers.size(); ++i) ItemControllers[i]->CheckSubTypeDrop();
  });
}

void BoardController::OnDeselectCurrentItem() {
  if (CurrentSelectedItem) CurrentSelectedItem->OnDeselectItem();
}

void BoardController::OnUseItemSpeedUp(int sec) { core::GlobalTimer::Instance()->OnAddTime(sec); }

// Allowing takes effect at once and lasts. A ban lifts itself after half a second, so callers need
// not end it.
void BoardController::SetGlobalMove(bool allowed) {
  globalMove_ = allowed;
  if (!allowed) AfterGameSeconds(kMoveBanSeconds, [this] { globalMove_ = true; });
}

bool BoardController::AddItemDoCanMergeAnimation(IItem& item) {
  // False means that the view is already listed, and nothing is added a second time.
  if (core::Contains(ItemDoCanMergeAnimation, &item)) return false;
  ItemDoCanMergeAnimation.emplace_back(item);
  return true;
}

void BoardController::KillCanMergeAnimation() {
  // The list is emptied before any view is called, so a view that changes the list in response
  // cannot disturb this loop.
  for (const Ref<IItem>& view : std::exchange(ItemDoCanMergeAnimation, {})) view->KillCanMergeAnimation();
}

void BoardController::HardKillCanMerge() {
  KillCanMergeAnimation();
  icCanMerge1 = icCanMerge2 = nullptr;
}

// Stops the animation but keeps the hinted pair, unlike ReSetCanMerge, which forgets the pair and
// restarts the wait for the next hint.
void BoardController::CheckKillCanMergeAnimation(const IItem& item) {
  if (IsHinted(item)) KillCanMergeAnimation();
}

void BoardController::ReSetCanMerge(const IItem& item) {
  // An item outside the hint leaves both the hint and its countdown as they are.
  if (!IsHinted(item)) return;
  HardKillCanMerge();
  CheckCanMergeTime = CHECK_CAN_MERGE_TIME;
}

}  // namespace board
