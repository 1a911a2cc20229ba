// The steps that ask nothing of the player: they wait for time to pass, for a pop-up to close or for a target to come.
#pragma once

#include "tutorial/tutorial.h"

namespace shell {
class RewardPanelController;
}

namespace tutorial {

// A reward pop-up that has not finished closing; empty when there is none.
engine::Ref<shell::RewardPanelController> OpenRewardPanel();

// Lifts the tutorial's shade and hides its dialog for as long as a reward pop-up is open.
engine::Sequence GiveWayToRewards(engine::Ref<Tutorial> tutorial);

class TimeDelayTutorialState : public Step {
 public:
  float delay = 0;  // real seconds

 private:
  void OnEnable() override { Run(Wait()); }
  engine::Sequence Wait();
};

class WaitPanelDiscoveryTutorial : public Step {
 private:
  void OnEnable() override { Run(Wait()); }
  engine::Sequence Wait();
};

// Goes on as soon as its target is there, and ends the tutorial when it does not come.
class AwaitTargetState : public Step {
 public:
  Target target;
  float patience = 0;  // real seconds, not counting those spent under an ad

 private:
  void OnEnable() override { Run(Wait()); }
  engine::Sequence Wait();
};

// The last step of every tutorial.
class EndTutorialState : public Step {
 private:
  void OnEnable() override { EndTutorial(); }
};

}  // namespace tutorial
