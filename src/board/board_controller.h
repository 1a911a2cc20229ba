// The 9 x 7 board: its cells, the views standing in them, what is dragged, selected and hinted at, and the searches
// for cells. Its lists are those of the saved game, so every change to them is written at the next save.
// A search that finds nothing answers an empty Ref.
#pragma once

#include "board/items/item.h"
#include "board/rules/item_rules.h"

namespace board {

class BoardController : public engine::Component {
 public:
  using Cells = std::vector<engine::Ref<IHolder>>;
  using Views = std::vector<engine::Ref<IItem>>;

  static constexpr int MaxX = data::kBoardColumns;
  static constexpr int MaxY = data::kBoardRows;
  // In ticks.
  static constexpr int CHECK_CAN_MERGE_TIME = 5;
  static constexpr int CHECK_CAN_SAVE_DATA_TIME = 10;

  engine::Ref<engine::Object> itemHoldersContain;
  engine::Template pfIem;

  // Null until InitInGameData.
  data::ItemList *IIDOnBoard = nullptr, *ListItemInQueue = nullptr, *IIDInInventory = nullptr;
  data::KeyValues* CurrentUnlockItemLevel = nullptr;
  std::vector<data::InitItemIDs>* ListInitItemIDs = nullptr;

  Cells ItemHolders;
  Views ItemControllers;  // oldest first
  bool isInit = false;    // the board has been built
  engine::Ref<IItem> CurrentMoveItem, CurrentSelectedItem;
  engine::Ref<IItem> icCanMerge1, icCanMerge2;  // the hint's pair

  // Records.
  void InitInGameData(data::ItemList& onBoard, data::ItemList& inQueue, data::ItemList& inInventory,
                      data::KeyValues& bestLevels, std::vector<data::InitItemIDs>& firstDrops);
  // Every sixth addition saves.
  void AddIngameItemData(const data::ItemPtr& iid);
  void RemoveIngameItemData(data::ItemPtr iid) { std::erase(*IIDOnBoard, iid); }
  // These two only ever raise a family's best level.
  void SetCurrentUnlockItemLevel(std::string_view ID);
  void SetCurrentUnlockItemLevel(int ID, int Value);
  int GetCurrentUnlockItemLevel(int ID) const;

  // Cells.
  engine::Ref<IHolder> GetItemHolder(data::Point point) const;
  Cells GetItemHoldersContainItem(std::string_view ItemID) const;
  // The four edge neighbours, and the eight surrounding cells.
  Cells GetNeighbor10Point(data::Point point) const;
  Cells GetNeighborsPoint(data::Point point) const;
  engine::Ref<IHolder> GetRandomEmptyItemHolder() const;
  engine::Ref<IHolder> GetEmptyItemHolderNearest(data::Point point) const;
  bool HasEmptyCell() const;

  // Views.
  engine::Ref<IItem> GetItemController(std::string_view instanceID) const;
  engine::Ref<IItem> GetItemControllerByItemID(std::string_view ItemID, ITEM_STATUS status) const;
  // The lifted item, if it is this finger that holds it.
  engine::Ref<IItem> ItemDraggedBy(const engine::PointerEvent& event) const;
  int CountBubbleItem() const;
  // Puts a record on the board and flies its view to the cell from a point of the screen.
  virtual engine::Ref<IItem> SpawnItemController(data::ItemPtr iid, IHolder& ih, engine::Vec2 position);
  // An empty id spawns nothing.
  void SpawnItemController(std::string ID, IHolder& ih, engine::Vec2 position, ITEM_STATUS itemStatus);
  void DestroyItem(data::ItemPtr iid);
  // Forgets a view that is leaving.
  void RemoveItemController(IItem& item);

  void CheckItemOnBoardTask();
  // A moment later, lets the items that drop by themselves fill the cells around them.
  void CheckSubTypeDrop();
  void OnDeselectCurrentItem();
  void OnUseItemSpeedUp(int sec);

  bool GlobalMove() const { return globalMove_; }
  // Dragging is allowed again half a second after it was forbidden.
  void SetGlobalMove(bool allowed);

  // The hint's animations. The first answers whether the view was not animating yet.
  bool AddItemDoCanMergeAnimation(IItem& item);
  void RemoveItemDoCanMergeAnimation(IItem& item) { std::erase(ItemDoCanMergeAnimation, &item); }
  void KillCanMergeAnimation();
  void HardKillCanMerge();
  // These two act only when the view is one of the pair: the first stops the animations, the second drops the pair.
  void CheckKillCanMergeAnimation(const IItem& item);
  void ReSetCanMerge(const IItem& item);

  // What the scene around the board does with it.
  virtual void OnReShowInfo(const data::ItemPtr& /*iid*/) {}
  virtual void OnShowInfo(data::ItemPtr /*iid*/) {}
  virtual void ShowLisItemByItemTypeID(std::string_view /*ID*/) {}
  virtual void CheckCanMerge() {}
  virtual bool IsInGamePlay() const { return true; }

 protected:
  // Stands a view of a listed record in a cell. Empty when the item turned out to be spent.
  engine::Ref<IItem> PlaceView(data::ItemPtr iid, IHolder& cell);
  bool IsHinted(const IItem& item) const { return icCanMerge1 == &item || icCanMerge2 == &item; }

  Views ItemDoCanMergeAnimation;
  int CheckCanMergeTime = CHECK_CAN_MERGE_TIME;
  int CheckCanSaveDataTime = CHECK_CAN_SAVE_DATA_TIME;

 private:
  Cells CellsAt(const std::vector<data::Point>& points) const;

  int countSave = 0;  // additions since this board last saved
  bool globalMove_ = true;
};

}  // namespace board
