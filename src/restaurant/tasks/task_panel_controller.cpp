/*
 * Fills the list of open tasks and answers the buttons of its rows. SetUpData discards the old
 * rows and makes one for each open task; each row then decides by itself whether it shows Finish
 * or Go. Either button closes the list, and Finish goes on to the task's detail, where the claim
 * itself is made.
 */
#include "restaurant/tasks/task_panel_controller.h"

#include "core/audio/audio_controller.h"
#include "data/data_controller.h"
#include "restaurant/decoration/decoration_data_controller.h"
#include "restaurant/tasks/task_panel_view.h"
#include "restaurant/tasks/task_rules.h"
#include "restaurant/tasks/task_widgets.h"
#include "shell/kit/motion.h"
#include "tutorial/start.h"

namespace restaurant {
namespace {

using data::Hub;

constexpr int kLeadingTaskType = 4;
constexpr float kTileSide = 124;

}  // namespace

void TaskItemController::SetUpData(const data::GameTask& task) {
  gameTask = &task;
  taskTitle->SetKey(task.TaskID + "_title");
  goType1->SetActive(!task.IsGated());
  goType4_5->SetActive(task.IsGated());
  if (task.IsGated()) {
    txtTaskDes->SetText(std::to_string(LevelNeededBy(task)));
  } else {
    AddConditionTiles(*Content, task, kTileSide);
  }
  // A level task is judged by the level alone: one that needs level 12 can be finished from 12 on.
  // Other tasks go by their items.
  const bool finishable = task.IsGated() ? Hub().Level() >= LevelNeededBy(task) : IsCompleteTask();
  BtnFinish->SetActive(finishable);
  BtnGo->SetActive(!finishable);
  if (finishable) Owner().SetAsFirstSibling();
}

bool TaskItemController::IsCompleteTask() const { return CanFinish(*gameTask); }

void TaskItemController::OnBtnFinishClick() {
  // Reads and locks the button in one step, so a second tap during the closing motion opens no
  // second detail.
  if (!std::exchange(BtnFinish->interactable, false)) return;
  core::PlaySound("sfx_task_complete");
  CloseList();
  Decorations().ShowTaskDetail(*gameTask);
}

void TaskItemController::OnBtnGoClick() {
  Decorations().FocusTask();
  CloseList();
}

void TaskItemController::CloseList() const { Owner().GetInParents<TaskPanelController>()->OnHide(); }

void TaskPanelController::SetUpData() {
  TaskContent->DestroyChildren();
  // Emptied together with the children, so that no reference to a destroyed row stays behind.
  taskItemControllers.clear();
  for (const data::GameTask* task : Hub().ListGameCurrentTasks) {
    engine::Object& row = engine::Instantiate(kTaskRow, *TaskContent);
    taskItemControllers.emplace_back(row.Get<TaskItemController>())->SetUpData(*task);
    // Each move to the front passes the earlier ones: if A and B can be finished, B ends above A,
    // and a task of the leading type that follows goes above both. The vector keeps the order of
    // the data, not the order shown.
    if (task->TaskType == kLeadingTaskType) row.SetAsFirstSibling();
  }
  TaskContent->position = {};
  goNoTasks->SetActive(taskItemControllers.empty());
  if (Hub().IsCompleteTask(tutorial::kTaskListOrder)) tutorial::StartOnce(tutorial::kTaskList);
}

engine::Ref<TaskItemController> TaskPanelController::GetTaskItemController(std::string_view TaskID) const {
  for (const auto& row : taskItemControllers) {
    if (row->gameTask->TaskID == TaskID) return row;
  }
  return nullptr;
}

void TaskPanelController::OnHide() { kit::Dismiss(*this); }

}  // namespace restaurant
