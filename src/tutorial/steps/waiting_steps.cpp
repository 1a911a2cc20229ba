/*
 * These coroutines wait by looking again each time something changes or a frame passes, and then
 * either move to the next step or end the tutorial.
 */
#include "tutorial/steps/waiting_steps.h"

#include "core/message_manager.h"
#include "engine/time.h"
#include "shell/rewards/reward_panel_controller.h"
#include "tutorial/dialogs/dialog_controller.h"

namespace tutorial {

using engine::Ref;
using engine::Sequence;

Ref<shell::RewardPanelController> OpenRewardPanel() {
  for (const auto& panel : engine::FindAll<shell::RewardPanelController>()) {
    if (!panel->isClose) return panel;
  }
  return nullptr;
}

Sequence GiveWayToRewards(Ref<Tutorial> tutorial) {
  // Asks again after each closing, since another pop-up may be open by then.
  while (const Ref<shell::RewardPanelController> rpc = OpenRewardPanel()) {
    tutorial->SetShade(Shade::kNone);
    core::Send(core::KeshMessageType::TutorialDialog, kNoDialog);
    // The reference also turns empty when the panel is destroyed, which counts as closed.
    co_await engine::Until([&rpc] { return !rpc || rpc->isClose; });
    tutorial->SetShade(Shade::kClear);
  }
}

Sequence TimeDelayTutorialState::Wait() {
  co_await engine::RealSeconds(delay);
  Next();
}

Sequence WaitPanelDiscoveryTutorial::Wait() {
  co_await GiveWayToRewards(Owner().GetInParents<Tutorial>());
  Next();
}

Sequence AwaitTargetState::Wait() {
  for (float waited = 0; !IsThere(target());) {
    // With a patience of 0, a target missing at the first look ends the tutorial without waiting a
    // frame.
    if (waited >= patience) co_return EndTutorial();
    co_await engine::NextFrame();
    if (!Tutorial::Covered()) waited += engine::Time().RealDelta();
  }
  Next();
}

}  // namespace tutorial
