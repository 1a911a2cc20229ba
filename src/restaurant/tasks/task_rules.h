// What the two roads to finishing a task, the order card and the claim, agree on.
#pragma once

#include <functional>

#include "data/records/ingame_item_data.h"
#include "data/records/progress_rows.h"

namespace restaurant {

// How one condition row stands. Of rows that name the same item, a later one holds what the earlier ones leave.
struct Need {
  int held = 0, required = 0;

  bool Met() const { return held >= required; }
};
Need NeedOf(const data::GameTask& task, size_t row);
bool HoldsItemsFor(const data::GameTask& task);
// Whether a main task is open and could be finished this instant.
bool CanFinish(const data::GameTask& task);

// Calls `remove` for each item that the task asks for, picked at random from both layouts. It must take the record.
void TakeItemsFor(const data::GameTask& task, const std::function<void(const data::ItemPtr&)>& remove);

// The player level that a level task waits for; 0 when it names none.
int LevelNeededBy(const data::GameTask& task);

// Tells the event log, once in the life of an installation.
void ReportCanFinish(const data::GameTask& task);
// The open main tasks that could be finished, for a task button's dot. It reports each.
int CountFinishableTasks();

// Of the tasks that the level requires.
int CountDoneTasks(const data::PlayerLevelData& level);
bool AllTasksAreDone(const data::PlayerLevelData& level);

}  // namespace restaurant
