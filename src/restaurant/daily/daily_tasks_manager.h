// Keeps the daily orders: timed side orders, one live for each item type. Serving one brings an order of the next set,
// letting it run out one of the set before. They keep clear of what the main tasks need, and prefer to pay in it.
// Every live order has a catalogue row: one that has lost it is dropped when the record is loaded.
#pragma once

#include <memory>

#include "data/records/progress_rows.h"
#include "data/table.h"
#include "engine/scene/singleton.h"

namespace restaurant {

// An entry of the record's live list: the order's id and when it began.
using LiveOrder = std::shared_ptr<data::KeyValue>;

// Not a number when the entry holds none.
double StartOf(const data::KeyValue& order);

class DailyTasksManager : public engine::Singleton<DailyTasksManager> {
 public:
  static constexpr int kNoItemType = -999;

  // An item id to the number of condition rows, not of items, in which the open main tasks name it.
  data::KeyValues ListItemTaskRequired;

  void PrepareGameData();
  std::span<const data::DailyGameTask> ListDailyGameTask() const { return catalogue_.All(); }
  const data::DailyGameTask* GetDailyGameTaskData(std::string_view TaskID) const { return catalogue_.Find(TaskID); }

  // Starts every order afresh.
  void ResetDailyTask();
  // The same, with the missions and the price of energy.
  void ResetNewDayData();
  // Gives an order to each unlocked item type that has none.
  void CheckNewDailyUnlock();
  void CheckDailyTaskTimeOut();
  // Changes the entry in place, or removes it when no order can follow.
  void ResetDailyTask1Type(LiveOrder kv, bool IsDoneTask);
  bool DailyTaskConditionContainItem(std::string_view itemID) const;

  void SetUpListItemTaskRequiredType();
  bool IsMainTaskRequiredItemID(std::string_view ItemID) const;
  bool IsMainTaskRequiredItemTypeID(int ItemTypeID) const;
  static int GetItemTypeID(std::string_view ID);

 private:
  using Rows = std::vector<const data::DailyGameTask*>;

  void OnSecondInstance() override { Remove(); }
  void AddNewListCurrentDailyTasks(std::vector<int> takenTypes);
  void DropOrdersWithoutRow();
  Rows Candidates(int itemType, int set) const;
  const data::DailyGameTask* ChooseFirstOrder(int itemType) const;
  bool HasNeededType(const data::KeyValues& items) const;

  data::IndexedTable<data::DailyGameTask, std::string_view> catalogue_{
      "DailyTask", [](const data::DailyGameTask& row) -> std::string_view { return row.GameTask.TaskID; }};
};

inline DailyTasksManager& DailyOrders() { return *DailyTasksManager::Instance(); }

}  // namespace restaurant
