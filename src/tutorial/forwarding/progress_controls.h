// Tap targets for orders, tasks, levels and missions. A tutorial's tap target lies over the real control; each of these
// does what that control would have done, and nothing when it is gone. The step advances by its own binding.
#pragma once

#include <string>

#include "engine/scene/object.h"

namespace restaurant {
class NewTaskUIItemController;
}

namespace tutorial {

// Calls a method of the scene's component of that type, if there is one.
template <class Controller, class... Params, class... Args>
void Forward(void (Controller::*method)(Params...), Args&&... args) {
  if (const auto controller = engine::Find<Controller>()) ((*controller).*method)(std::forward<Args>(args)...);
}

// Empty without an order bar, or with an empty one.
engine::Ref<restaurant::NewTaskUIItemController> FirstOrderCard();

struct InstructionServeTutorial : engine::Component {
  void OnBtnGoClick();
};

struct TaskPanelTutorial : engine::Component {
  std::string taskId;

  void OnClickFinishTask();
  void OnTaskDetailClickFinish();
  void OnClickCloseTaskPanel();
};

struct TopBarTutorial : engine::Component {
  void OnClickLevelBtn();
};

struct PanelLevelTutorial : engine::Component {
  void OnBtnLevelUpClick();
};

struct InstructionFinishLevelTutorial : engine::Component {
  void OnBtnFinishLevelClick();
  void OnBtnFinishLevel2Click();
};

struct DailyMissionTutorial : engine::Component {
  void OnClickDailyMission();
  void OnClickBtnClaim();
  void OnClickClaimMilestone();
};

}  // namespace tutorial
