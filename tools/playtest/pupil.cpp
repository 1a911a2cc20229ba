/*
 * Reads the state of the showing tutorial and answers it with taps and drags through the Driver.
 * FinishTutorials() repeats FollowTutorial() until that finds no tutorial, and uses TutorialStep()
 * to tell when a new step deserves a look.
 */
#include "playtest/pupil.h"

#include "engine/time.h"
#include "engine/ui/controls.h"
#include "playtest/screen.h"
#include "shell/rewards/reward_panel_controller.h"
#include "tutorial/pointing/hand.h"
#include "tutorial/steps/waiting_steps.h"
#include "tutorial/tutorial.h"

namespace playtest {
namespace {

constexpr double kGlanceSeconds = 0.2, kSettleSeconds = 0.6, kLongestTutorialSeconds = 180;

bool TapIfReachable(Driver& driver, const engine::Object* object) {
  if (!object || !Reachable(*object)) return false;
  driver.Tap(MiddleOf(*object));
  return true;
}

}  // namespace

bool FollowTutorial(Driver& driver) {
  const engine::Ref<tutorial::Tutorial> showing = tutorial::Tutorial::Showing();
  if (!showing) return false;

  const auto hand = showing->Owner().GetInChildren<tutorial::Hand>();
  if (hand && !tutorial::Tutorial::Covered()) {
    const auto [from, to] = hand->Shown();
    // A hand with a second point shows a drag, and one without shows a tap.
    to ? driver.Drag(from, *to) : driver.Tap(from);
  } else if (!TapIfReachable(driver, FindOnScreen("OnClickChangeState"))) {
    if (const auto rewards = tutorial::OpenRewardPanel()) TapIfReachable(driver, rewards->Owner().Find("OnClickClose"));
  }
  driver.Wait(kGlanceSeconds);
  return true;
}

std::string TutorialStep() {
  const auto showing = tutorial::Tutorial::Showing();
  const engine::Ref<engine::Object> step = showing ? showing->steps->Current() : nullptr;
  // A step with neither a hand nor a button wants nothing from the player and counts as not
  // waiting.
  const bool waits = step && (step->GetInChildren<tutorial::Hand>() || step->GetInChildren<engine::Button>());
  return waits ? step->name : "";
}

void FinishTutorials(Driver& driver, const std::function<void(const std::string&)>& look) {
  const double deadline = engine::Time().Real() + kLongestTutorialSeconds;
  std::string seen;
  do {
    if (engine::Time().Real() > deadline) throw Failure("the tutorial does not end");
    // The look comes before the step is followed, since following it may end it. Remembering the
    // name keeps a step that takes several rounds from being shown again.
    if (const std::string step = TutorialStep(); look && !step.empty() && step != seen) {
      driver.Wait(kSettleSeconds);
      look(seen = step);
    }
  } while (FollowTutorial(driver));
}

}  // namespace playtest
