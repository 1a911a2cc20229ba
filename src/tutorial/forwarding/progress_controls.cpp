/*
 * Hands a tutorial tap on to the live control it stands for. Each handler looks its component up
 * in the scene when the tap comes, so no pointer to a panel is kept from one step to the next.
 * Handlers that need one particular card or row pick it out of its list first; the others go
 * straight through Forward.
 */
#include "tutorial/forwarding/progress_controls.h"

#include "restaurant/daily/daily_mission_btn.h"
#include "restaurant/daily/daily_mission_panel_controller.h"
#include "restaurant/level/panel_level_controller.h"
#include "restaurant/orders/new_task_ui_controller.h"
#include "restaurant/tasks/task_detail_panel.h"
#include "restaurant/tasks/task_panel_controller.h"
#include "shell/top_bar/top_bar_controller.h"

namespace tutorial {

using namespace restaurant;
using shell::TopBarController;

engine::Ref<NewTaskUIItemController> FirstOrderCard() {
  const auto bar = engine::Find<NewTaskUIController>();
  // The empty test has to come before front(), which is undefined on an empty container.
  return bar && !bar->taskItemControllers.empty() ? bar->taskItemControllers.front() : nullptr;
}

void InstructionServeTutorial::OnBtnGoClick() {
  if (const auto card = FirstOrderCard()) card->OnBtnFinishClick();
}

void TaskPanelTutorial::OnClickFinishTask() {
  const auto panel = engine::Find<TaskPanelController>();
  // The row is chosen by taskId, so that field must be set before the tap; a missing panel and a
  // null row both drop it.
  if (const auto row = panel ? panel->GetTaskItemController(taskId) : nullptr) row->OnBtnFinishClick();
}

void TaskPanelTutorial::OnTaskDetailClickFinish() { Forward(&TaskDetailPanel::OnClickClaim); }

void TaskPanelTutorial::OnClickCloseTaskPanel() { Forward(&TaskPanelController::OnHide); }

void TopBarTutorial::OnClickLevelBtn() { Forward(&TopBarController::OnClickLevelBtn); }

void PanelLevelTutorial::OnBtnLevelUpClick() { Forward(&PanelLevelController::OnBtnLevelUpClick); }

void InstructionFinishLevelTutorial::OnBtnFinishLevelClick() { Forward(&TopBarController::OnClickLevelBtn); }

void InstructionFinishLevelTutorial::OnBtnFinishLevel2Click() { Forward(&PanelLevelController::OnBtnLevelUpClick); }

void DailyMissionTutorial::OnClickDailyMission() { Forward(&DailyMissionBtn::OnBtnClick); }

// The rows are in the order of the list on screen.
void DailyMissionTutorial::OnClickBtnClaim() { Forward(&DailyMissionUIItem::OnBtnClaimClick); }

// The 1 travels through Forward to OnMilestoneRewardClick, so this target is tied to one fixed
// milestone.
void DailyMissionTutorial::OnClickClaimMilestone() { Forward(&DailyMissionPanelController::OnMilestoneRewardClick, 1); }

}  // namespace tutorial
