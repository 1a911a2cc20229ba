/*
 * Enabling a step sends its dialog message, stops game time at once or after a delay, and shows
 * its extra objects. The tap lets time run, hides those objects and, after a real-time delay,
 * deactivates the step's object and moves on. A step that is left in another way passes through
 * OnDisable, which touches the time scale only if this step holds it at zero.
 */
#include "tutorial/steps/dialog_steps.h"

#include "core/message_manager.h"
#include "engine/localisation.h"
#include "engine/time.h"

namespace tutorial {

using core::KeshMessageType;

void DialogStep::OnEnable() {
  hasClickChangeState = false;
  Speak();
  if (shouldPauseGame && delayPauseGame == 0) {
    SetPaused(true);
  } else {
    Run(PauseLater());
  }
  ShowChilds(true);
}

void DialogStep::OnDisable() {
  if (paused_) SetPaused(false);
}

engine::Sequence DialogStep::PauseLater() {
  co_await engine::GameSeconds(delayPauseGame);
  SetPaused(shouldPauseGame);
}

void DialogStep::OnClickChangeState() {
  // The exchange returns the old flag, so a second tap during the delay cannot start another
  // Advance.
  if (std::exchange(hasClickChangeState, true)) return;
  SetPaused(false);
  ShowChilds(false);
  Run(Advance());
}

engine::Sequence DialogStep::Advance() {
  co_await engine::RealSeconds(delay);
  Owner().SetActive(false);
  Next();
}

void DialogStep::SetPaused(bool paused) {
  paused_ = paused;
  engine::Time().SetScale(paused ? 0 : 1);
}

void DialogStep::ShowChilds(bool shown) const {
  for (const engine::Ref<engine::Object>& child : childs) child->SetActive(shown);
}

void GreetingTutorialState::Speak() const {
  if (key.empty()) return;
  if (npcImage.empty()) {
    core::Send(KeshMessageType::TutorialDialog, dialogType, engine::Translate(key));
  } else {
    core::Send(KeshMessageType::TutorialDialog, dialogType, engine::Translate(key), npcImage);
  }
}

void ConversationTutorialState::Speak() const {
  core::Send(KeshMessageType::TutorialDialog, dialogType, engine::Translate(key), NPC1Status, npcImage1, NPC2Status,
             npcImage2);
}

void HideTutorialDialog::OnEnable() { core::Send(KeshMessageType::TutorialDialog, dialogId); }

}  // namespace tutorial
