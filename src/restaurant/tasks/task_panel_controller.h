// The list of the open main tasks. Those that can be finished come first.
#pragma once

#include "data/records/progress_rows.h"
#include "engine/graphics/label.h"

namespace restaurant {

// One row.
class TaskItemController : public engine::Component {
 public:
  engine::Ref<engine::Label> taskTitle;
  engine::Ref<engine::Label> txtTaskDes;  // the level that a level task needs
  engine::Ref<engine::Object> BtnFinish, BtnGo;
  engine::Ref<engine::Object> goType1, goType4_5;  // for an item task, for a level task
  engine::Ref<engine::Object> Content;
  const data::GameTask* gameTask = nullptr;

  void SetUpData(const data::GameTask& task);
  bool IsCompleteTask() const;
  // Both lead to the restaurant: to the task's claim, and to the piece that it works on.
  void OnBtnFinishClick();
  void OnBtnGoClick();

 private:
  void CloseList() const;
};

class TaskPanelController : public engine::Component {
 public:
  engine::Ref<engine::Object> TaskContent, goNoTasks;
  std::vector<engine::Ref<TaskItemController>> taskItemControllers;

  void SetUpData();
  engine::Ref<TaskItemController> GetTaskItemController(std::string_view TaskID) const;
  void OnHide();

 private:
  void OnStart() override { SetUpData(); }
};

}  // namespace restaurant
