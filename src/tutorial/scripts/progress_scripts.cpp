// The tutorials of the task list, of levelling up, and of the daily orders and missions.
#include "restaurant/daily/daily_mission_panel_controller.h"
#include "restaurant/level/panel_level_controller.h"
#include "restaurant/orders/dailytask_ui_controller.h"
#include "restaurant/scene/main_menu_state.h"
#include "restaurant/tasks/task_detail_panel.h"
#include "restaurant/tasks/task_panel_controller.h"
#include "shell/top_bar/top_bar_controller.h"
#include "tutorial/forwarding/progress_controls.h"
#include "tutorial/ids.h"
#include "tutorial/scripts/catalogue.h"
#include "tutorial/scripts/script.h"

namespace tutorial {
namespace {

using namespace restaurant;
using engine::Object;
using engine::Ref;

// Two taps in a row: the badge, then the level-up button. Within and FieldOf hand over lookups,
// not objects, so the panel need not exist while the script is being written.
void ClaimLevel2(Script& script) {
  script.Pause(1.2f);
  script.Tap(kMiddleDialog, "tut_level2_badge", Within<shell::TopBarController>("OnClickLevelBtn"),
             &TopBarTutorial::OnClickLevelBtn);
  script.Pause(0.6f);
  script.Tap(kTopDialog, "tut_level2_up", FieldOf(&PanelLevelController::BtnLevelUp),
             &PanelLevelTutorial::OnBtnLevelUpClick);
}

// Null without the panel or without a row for this order, which Tap's wait treats as a control
// that is not there yet.
Ref<Object> FinishButtonOfCoffeeOrder() {
  const auto panel = engine::Find<TaskPanelController>();
  const auto row = panel ? panel->GetTaskItemController(kTaskListOrder) : nullptr;
  return row ? row->BtnFinish : nullptr;
}

void TaskList(Script& script) {
  script.Root().overPopup = true;
  script.Pause(0.4f);
  // The id is set while the script is written, so it is in place before the step starts. It must
  // be the one whose button the lookup finds, or the actor would hold another task's id.
  script.Tap(kBottomDialog, "tut_task_list", FinishButtonOfCoffeeOrder, &TaskPanelTutorial::OnClickFinishTask)
      .actor.taskId = kTaskListOrder;
}

void FirstClaim(Script& script) {
  const Target claim = FieldOf(&TaskDetailPanel::claimBtn);
  script.Root().overPopup = true;
  // Without the button the tutorial ends here, before its dialog shows. Tap looks the button up
  // again after the pause.
  script.Require(claim);
  script.Pause(0.4f);
  script.Tap(kTopDialog, "tut_first_claim", claim, &TaskPanelTutorial::OnTaskDetailClickFinish);
}

Ref<Object> DailyOrderCard() {
  const auto card = engine::Find<DailytaskUIController>();
  return card ? &card->Owner() : nullptr;
}

void DailyOrder(Script& script) {
  script.Pause(0.2f);
  // Points at the card itself, not at a button on it, and a tap anywhere goes on, so nothing is
  // forwarded.
  script.Show(kMiddleDialog, "tut_daily_order", DailyOrderCard);
}

Ref<Object> FirstMissionClaimButton() {
  const auto row = engine::Find<DailyMissionUIItem>();
  return row ? row->btnClaim : nullptr;
}

void DailyMissions(Script& script) {
  // A level-up may have opened the skin chooser in the menu's place.
  script.Root().ready = [] { return static_cast<bool>(engine::Find<MainMenuState>()); };
  script.Pause(2);
  script.Tap(kMiddleDialog, "tut_missions_open", FieldOf(&MainMenuState::BtnDailyMission),
             &DailyMissionTutorial::OnClickDailyMission);
  script.Pause(0.6f);
  // Stands after the first tap and the pause, so that the rows are looked for only once the panel
  // has been asked for. With no claim button the tutorial ends here.
  script.Require(FirstMissionClaimButton);
  script.Tap(kBottomDialog, "tut_missions_claim", FirstMissionClaimButton, &DailyMissionTutorial::OnClickBtnClaim);
}

Ref<Object> FirstMissionChest() {
  const auto panel = engine::Find<DailyMissionPanelController>();
  return panel ? panel->ListCanClaim.front() : nullptr;
}

void MissionChest(Script& script) {
  script.Root().overPopup = true;
  script.Require(FirstMissionChest);
  script.Pause(0.6f);
  script.Tap(kMiddleDialog, "tut_mission_chest", FirstMissionChest, &DailyMissionTutorial::OnClickClaimMilestone);
}

}  // namespace

// The id also makes the catalogue key, so it must be the one that is passed to Start.
std::vector<Entry> ProgressScripts() {
  return {{kClaimLevel2, ClaimLevel2}, {kTaskList, TaskList},           {kFirstClaim, FirstClaim},
          {kDailyOrder, DailyOrder},   {kDailyMissions, DailyMissions}, {kMissionChest, MissionChest}};
}

}  // namespace tutorial
