// Which main tasks are open, which are done, and which could be served.
#include <algorithm>

#include "core/lists.h"
#include "data/data_controller.h"

namespace data {
namespace {

// Lets the caller finish with the board before the widgets look at it.
constexpr double kRefreshDelay = 0.1;

}  // namespace

// Rebuilds the list of row pointers from the saved ids. An id without a row in the task table is
// skipped here but stays in the record, so the two lists can differ in length.
void DataController::ReSetListGameCurrentTasks() {
  ListGameCurrentTasks.clear();
  for (const std::string& id : gameData.CurrentTasks) {
    if (const GameTask* task = GetGameTaskData(id)) ListGameCurrentTasks.push_back(task);
  }
  CheckCanDropBubble();
}

void DataController::ReCheckGameTask() {
  engine::Guarded([this] {
    const bool openedAny = OpenDueTasks();
    CheckCanDropBubble();
    hooks.checkNewDailyUnlock();
    // openedAny is captured by value because the callback outlives this call. Badges are refreshed
    // after each check, the order bar only when a task was added to it.
    AfterRealSeconds(kRefreshDelay, [this, openedAny] {
      hooks.refreshOrderBadges();
      if (openedAny) hooks.rebuildOrderBar();
    });
  });
}

// Looks only at the tasks listed for the current level, and returns whether it opened one.
// LevelAllows is not asked here; it holds a gated task back later, in IsCompleteTask.
bool DataController::OpenDueTasks() {
  const PlayerLevelData* level = GetPlayerLevelData(Level());
  if (!level) return false;
  bool openedAny = false;
  for (const std::string& id : level->TaskRequire) {
    const GameTask* task = GetGameTaskData(id);
    // The null test must come first, since the last test dereferences the row. Skipping ids that
    // are done or already current lets this run again and again without opening a task twice.
    if (!task || IsDoneTask(id) || IsInCurrentTask(id) || !TasksBeforeAreDone(*task)) continue;
    AddGameDataCurrentTask(id);
    ListGameCurrentTasks.push_back(task);
    hooks.taskOpened(id);
    openedAny = true;
  }
  return openedAny;
}

// Requirements of other kinds count as met, and so does an empty list.
bool DataController::TasksBeforeAreDone(const GameTask& task) const {
  return std::ranges::all_of(task.UnlockRequirements, [this](const KeyValue& need) {
    return need.GetKeyToInt() != GameTask::kNeedsTask || IsDoneTask(need.Value);
  });
}

bool DataController::LevelAllows(const GameTask& task) const {
  return std::ranges::all_of(task.UnlockRequirements, [this](const KeyValue& need) {
    return need.GetKeyToInt() != GameTask::kNeedsLevel || Level() >= need.GetValueToInt();
  });
}

bool DataController::IsDoneTask(std::string_view TaskID) const { return core::Contains(gameData.DoneTasks, TaskID); }

bool DataController::IsInCurrentTask(std::string_view TaskID) const {
  return core::Contains(gameData.CurrentTasks, TaskID);
}

// Searches the row pointers, not the saved ids, so a saved id without a row gives null as well.
const GameTask* DataController::GetCurrentTaskData(std::string_view GameTaskID) const {
  const auto found = std::ranges::find(ListGameCurrentTasks, GameTaskID, &GameTask::TaskID);
  return found == ListGameCurrentTasks.end() ? nullptr : *found;
}

bool DataController::IsCompleteTask(std::string_view ID) const {
  const GameTask* task = GetCurrentTaskData(ID);
  if (!task || IsDoneTask(ID)) return false;
  if (task->IsGated() && !(TasksBeforeAreDone(*task) && LevelAllows(*task))) return false;
  // Each entry is an item and the count needed, so need 3 with 2 counted fails. A task with no
  // conditions is complete at once.
  return std::ranges::all_of(task->CompleteCondition,
                             [this](const KeyValue& need) { return CountItem(need.Key) >= need.GetValueToInt(); });
}

void DataController::OnFinishTask(const GameTask& gameTask) {
  core::EraseFirst(ListGameCurrentTasks, GetCurrentTaskData(gameTask.TaskID));
  core::EraseFirst(gameData.CurrentTasks, gameTask.TaskID);
  // The task must be recorded as done before the recheck, which then opens tasks that were waiting
  // for it: if B needs A, finishing A opens B in this same call, provided B is listed for the
  // current level.
  gameData.DoneTasks.push_back(gameTask.TaskID);
  ReCheckGameTask();
  hooks.listMainTaskNeeds();
}

bool DataController::TaskConditionContainItem(std::string_view itemID) const {
  return std::ranges::any_of(ListGameCurrentTasks,
                             [itemID](const GameTask* task) { return FindKey(task->CompleteCondition, itemID); });
}

// The share of the level's tasks that are done, from 0 to 1: 3 of 4 gives 0.75. A level with no
// row or no tasks gives 0, which also avoids dividing by zero.
float DataController::GetTaskLevelProgress() {
  const PlayerLevelData* level = GetPlayerLevelData(Level());
  if (!level || level->TaskRequire.empty()) return 0;
  const auto done = std::ranges::count_if(level->TaskRequire, [this](const std::string& id) { return IsDoneTask(id); });
  return static_cast<float>(done) / static_cast<float>(level->TaskRequire.size());
}

bool DataController::CanLevelUp() {
  const PlayerLevelData* level = GetPlayerLevelData(Level());
  return level && EXP() >= level->Exp;
}

// The result is stored, so it has to be worked out again after the level or the bubble table
// changes.
void DataController::CheckCanDropBubble() { CanDropBubble = Level() >= DoubleBubbleConfig().UnlockLevelID; }

}  // namespace data
