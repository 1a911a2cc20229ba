// The order bar beside the board: one card for each open main task and each live daily order of this layout, those
// closest to being served first, and the finish-all button once the level's tasks are done.
#pragma once

#include "core/message.h"
#include "engine/ui/controls.h"
#include "restaurant/orders/new_task_ui_item_controller.h"

namespace restaurant {

class NewTaskUIController : public engine::Component, public core::IMessageHandle {
 public:
  engine::Ref<engine::ScrollView> scroll;
  engine::Ref<engine::Object> TaskContainer, BtnFinishAll;
  // In the order of the last sort.
  std::vector<engine::Ref<NewTaskUIItemController>> taskItemControllers;

  // Adds the cards that are missing; no task ever has two.
  void SetUpData();
  void Handle(const core::Message& message) override;
  // Tests every card and sorts them.
  void CheckCanCompleteTask();
  void CheckFinishAllTask();
  // Brings the daily cards in line with the live orders.
  void ResetCurrentDailyTasks();
  engine::Ref<NewTaskUIItemController> GetNewTaskUIItemController(std::string_view ID) const;
  void CheckShopnotification();
  void RemoveSubcriber();
  void OnBtnFinishAllTaskCick();

  // Takes a card off the bar and destroys it.
  void RemoveCard(NewTaskUIItemController& card);

 private:
  void OnDestroy() override { RemoveSubcriber(); }
  NewTaskUIItemController& AddCard(const engine::Template& recipe);
  void InitDailyTaskItem(const LiveOrder& kv);
};

}  // namespace restaurant
