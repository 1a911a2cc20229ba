/*
 * Works out from the player's items, level and finished tasks how a task stands. The questions
 * build on each other: a need for each row, then all rows, then whether the task can be finished,
 * then how many can. Nothing is cached, so an answer holds only until the items change.
 */
#include "restaurant/tasks/task_rules.h"

#include "data/data_controller.h"
#include "engine/services.h"
#include "online/api_controller.h"

namespace restaurant {

using data::GameTask;
using data::Hub;
using data::KeyValue;
using engine::Prefs;

Need NeedOf(const GameTask& task, size_t row) {
  const std::string& item = task.CompleteCondition[row].Key;
  int held = Hub().CountItem(item);
  for (const KeyValue& earlier : std::span(task.CompleteCondition).first(row)) {
    // With 2 held and two rows asking for 2 and 1 of the same item, the first row is met and the
    // second holds 0 of 1. With 1 held, the second would come to -1, which is raised to 0.
    if (earlier.Key == item) held -= earlier.GetValueToInt();
  }
  return {std::max(held, 0), task.CompleteCondition[row].GetValueToInt()};
}

bool HoldsItemsFor(const GameTask& task) {
  for (size_t row = 0; row < task.CompleteCondition.size(); ++row) {
    if (!NeedOf(task, row).Met()) return false;
  }
  return true;
}

bool CanFinish(const GameTask& task) { return Hub().IsCompleteTask(task.TaskID) && HoldsItemsFor(task); }

void TakeItemsFor(const GameTask& task, const std::function<void(const data::ItemPtr&)>& remove) {
  for (const KeyValue& row : task.CompleteCondition) {
    for (int left = row.GetValueToInt(); left > 0; --left) {
      // Looks for a fresh item on each pass, which is why `remove` must take the record. A missing
      // item is skipped without a word, so check CanFinish first.
      if (const data::ItemPtr item = Hub().GetRandomIngameItemData(row.Key)) remove(item);
    }
  }
}

int LevelNeededBy(const GameTask& task) {
  int level = 0;
  for (const KeyValue& row : task.UnlockRequirements) {
    // If several rows name a level, the last one counts.
    if (row.GetKeyToInt() == GameTask::kNeedsLevel) level = row.GetValueToInt();
  }
  return level;
}

void ReportCanFinish(const GameTask& task) {
  const std::string key = task.TaskID + "CheckTask";
  // The presence of the key is the mark; its value is not read here.
  if (Prefs().HasKey(key)) return;
  Prefs().SetString(key, "");
  online::APIController::Instance()->TrackTask({"ta_" + task.TaskID, "tacandone"});
  Prefs().Save();
}

int CountFinishableTasks() {
  int count = 0;
  for (const GameTask* task : Hub().ListGameCurrentTasks) {
    if (!CanFinish(*task)) continue;
    ReportCanFinish(*task);
    ++count;
  }
  return count;
}

int CountDoneTasks(const data::PlayerLevelData& level) {
  return static_cast<int>(
      std::ranges::count_if(level.TaskRequire, [](const std::string& id) { return Hub().IsDoneTask(id); }));
}

bool AllTasksAreDone(const data::PlayerLevelData& level) {
  // A level that requires no tasks counts as done, 0 being equal to 0.
  return CountDoneTasks(level) == std::ssize(level.TaskRequire);
}

}  // namespace restaurant
