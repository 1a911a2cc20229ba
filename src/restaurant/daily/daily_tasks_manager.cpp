/*
 * Runs the daily orders kept in the game record as pairs of order id and start time. New orders
 * come from the first set, one for each unlocked item type, and a served or expired order is
 * replaced from a neighbouring set. Before choosing, the manager rebuilds the list of items the
 * open main tasks ask for; candidates that would compete for those items are dropped, and those
 * that pay in them are preferred. Changes are made in the live list itself, and nothing here saves
 * it.
 */
#include "restaurant/daily/daily_tasks_manager.h"

#include "core/global_timer.h"
#include "core/lists.h"
#include "core/tool_helper.h"
#include "data/data_controller.h"
#include "engine/services.h"
#include "online/firebase_service_controller.h"
#include "restaurant/daily/daily_missions_controller.h"
#include "restaurant/orders/new_task_ui_controller.h"

namespace restaurant {
namespace {

using core::ToolHelper::GetRandomInList;
using data::DailyGameTask;
using data::Hub;
using data::KeyValue;

constexpr int kFirstSet = 1, kLastSet = 12;
// At this many live orders CheckNewDailyUnlock stops before looking for free item types.
constexpr size_t kFullHouse = 6;

std::vector<LiveOrder>& LiveOrders() { return Hub().gameData.ListCurrentDailyTasks; }

KeyValue StartingNow(const DailyGameTask& row) { return {row.GameTask.TaskID, data::NumberText(core::TimerNow())}; }

bool IsUnlocked(const DailyGameTask& row) { return row.LevelUnlock <= Hub().Level(); }

bool IsShortOf(const KeyValue& need) { return Hub().CountItem(need.Key) < need.GetValueToInt(); }

}  // namespace

double StartOf(const KeyValue& order) {
  try {
    // Text that is no number gives NaN. The age is then NaN too, and its comparison with the time
    // limit is false, so such an order does not expire.
    return order.GetValueToDouble();
  } catch (const std::invalid_argument&) {
    return std::numeric_limits<double>::quiet_NaN();
  }
}

void DailyTasksManager::PrepareGameData() { catalogue_.Load(online::CloudService().GetDailygameTask()); }

void DailyTasksManager::ResetDailyTask() {
  LiveOrders().clear();
  AddNewListCurrentDailyTasks({});
}

void DailyTasksManager::ResetNewDayData() {
  Hub().gameData.BuyEnergyByGem = 0;
  ResetDailyTask();
  Missions().ReSetDailyMissions();
}

void DailyTasksManager::CheckNewDailyUnlock() {
  // This has to come first, as the loop below uses each order's row without testing for null.
  DropOrdersWithoutRow();
  if (LiveOrders().size() == kFullHouse) return;
  std::vector<int> liveTypes;
  for (const LiveOrder& order : LiveOrders()) liveTypes.push_back(GetDailyGameTaskData(order->Key)->ItemType);
  AddNewListCurrentDailyTasks(std::move(liveTypes));
}

void DailyTasksManager::CheckDailyTaskTimeOut() {
  DropOrdersWithoutRow();
  // The loop walks a copy because ResetDailyTask1Type may erase from the live list. The copied
  // pointers still share the entries, so changes in place reach the record.
  for (const LiveOrder& order : std::vector(LiveOrders())) {
    const double age = core::TimerNow() - StartOf(*order);
    if (age >= GetDailyGameTaskData(order->Key)->TimeLimit) ResetDailyTask1Type(order, false);
  }
}

void DailyTasksManager::DropOrdersWithoutRow() {
  std::erase_if(LiveOrders(), [this](const LiveOrder& order) { return !GetDailyGameTaskData(order->Key); });
}

void DailyTasksManager::AddNewListCurrentDailyTasks(std::vector<int> takenTypes) {
  // ChooseFirstOrder and Candidates read this list, so it has to be rebuilt before the loop.
  SetUpListItemTaskRequiredType();
  for (const DailyGameTask& row : ListDailyGameTask()) {
    if (!IsUnlocked(row) || core::Contains(takenTypes, row.ItemType)) continue;
    // The type counts as taken even when no order can be chosen, so its later rows do not try
    // again.
    takenTypes.push_back(row.ItemType);
    if (const DailyGameTask* chosen = ChooseFirstOrder(row.ItemType)) {
      LiveOrders().push_back(std::make_shared<KeyValue>(StartingNow(*chosen)));
    }
  }
  Hub().hooks.refreshOrderBadges();
  if (const auto bar = engine::Find<NewTaskUIController>()) bar->ResetCurrentDailyTasks();
}

// The first unlocked row, in catalogue order, that pays an item the main tasks are short of wins.
// Failing that, one is drawn at random, and null means the type gets no order for now.
const DailyGameTask* DailyTasksManager::ChooseFirstOrder(int itemType) const {
  Rows candidates = Candidates(itemType, kFirstSet);
  std::erase_if(candidates, [](const DailyGameTask* row) { return !IsUnlocked(*row); });
  for (const DailyGameTask* row : candidates) {
    const auto isNeeded = [this](const KeyValue& reward) { return IsMainTaskRequiredItemID(reward.Key); };
    if (std::ranges::any_of(row->GameTask.Rewards, isNeeded)) return row;
  }
  return candidates.empty() ? nullptr : GetRandomInList(candidates);
}

// The pointer is taken by value, so the entry outlives its removal from the live list.
void DailyTasksManager::ResetDailyTask1Type(LiveOrder kv, bool IsDoneTask) {
  SetUpListItemTaskRequiredType();
  Rows candidates, preferred;
  if (const DailyGameTask* current = GetDailyGameTaskData(kv->Key)) {
    // Serving an order of set 3 leads to set 4, missing it to set 2. At the ends the set stays: 12
    // remains 12 when served, 1 remains 1 when missed.
    candidates = Candidates(current->ItemType, std::clamp(current->SetNo + (IsDoneTask ? 1 : -1), kFirstSet, kLastSet));
  }
  if (candidates.empty()) return core::EraseFirst(LiveOrders(), kv);
  // Rewards are matched by item type here, while ChooseFirstOrder matches the exact item. If no
  // candidate qualifies, the draw is made from all of them.
  std::ranges::copy_if(candidates, std::back_inserter(preferred),
                       [this](const DailyGameTask* row) { return HasNeededType(row->GameTask.Rewards); });
  *kv = StartingNow(*GetRandomInList(preferred.empty() ? candidates : preferred));
  Hub().hooks.refreshOrderBadges();
}

DailyTasksManager::Rows DailyTasksManager::Candidates(int itemType, int set) const {
  Rows rows;
  for (const DailyGameTask& row : ListDailyGameTask()) {
    // An order must not ask for a type that a main task still lacks, or the two would compete for
    // the same items.
    if (row.ItemType == itemType && row.SetNo == set && !HasNeededType(row.GameTask.CompleteCondition)) {
      rows.push_back(&row);
    }
  }
  return rows;
}

bool DailyTasksManager::HasNeededType(const data::KeyValues& items) const {
  return std::ranges::any_of(items, [this](const KeyValue& item) {
    const int type = GetItemTypeID(item.Key);
    // Unknown items all share kNoItemType, so without this test two unrelated ones would match as
    // the same type.
    return type != kNoItemType && IsMainTaskRequiredItemTypeID(type);
  });
}

bool DailyTasksManager::DailyTaskConditionContainItem(std::string_view itemID) const {
  return std::ranges::any_of(LiveOrders(), [&](const LiveOrder& order) {
    const DailyGameTask* row = GetDailyGameTaskData(order->Key);
    return row && data::FindKey(row->GameTask.CompleteCondition, itemID);
  });
}

void DailyTasksManager::SetUpListItemTaskRequiredType() {
  ListItemTaskRequired.clear();
  for (const data::GameTask* task : Hub().ListGameCurrentTasks) {
    // Each condition row adds one. An item named in two rows counts 2, so a player holding one of
    // it is still short.
    for (const KeyValue& row : task->CompleteCondition) data::CountKey(ListItemTaskRequired, row.Key);
  }
}

bool DailyTasksManager::IsMainTaskRequiredItemID(std::string_view ItemID) const {
  const KeyValue* need = data::FindKey(ListItemTaskRequired, ItemID);
  return need && IsShortOf(*need);
}

bool DailyTasksManager::IsMainTaskRequiredItemTypeID(int ItemTypeID) const {
  return std::ranges::any_of(ListItemTaskRequired, [ItemTypeID](const KeyValue& need) {
    return GetItemTypeID(need.Key) == ItemTypeID && IsShortOf(need);
  });
}

int DailyTasksManager::GetItemTypeID(std::string_view ID) {
  const data::ItemDataBase* item = Hub().GetItemDataBase(ID);
  return item ? item->ItemTypeID : kNoItemType;
}

}  // namespace restaurant
