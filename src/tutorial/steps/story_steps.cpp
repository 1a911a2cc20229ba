/*
 * A page listens to its text's fade-in until that completes, and this event, not the tap, switches
 * later taps from stopping the animation to turning the page.
 */
#include "tutorial/steps/story_steps.h"

#include "online/firebase_service_controller.h"

namespace tutorial {

void StoryState::OnEnable() {
  hasClickChangeState = false;
  isShowingText = true;
  // Connected before the start, so that a completion raised while starting would be heard.
  DisplayText->OnCompleteAnimationFadeIn.Connect(*this, &StoryState::OnTextShown);
  DisplayText->StartAnimateVertexFadeInColors();
}

void StoryState::OnTextShown() {
  isShowingText = false;
  DisplayText->OnCompleteAnimationFadeIn.Disconnect(*this);
}

void StoryState::OnClickChangeState() {
  if (isShowingText) return DisplayText->StopAnimateVertexFadeInColors();
  if (std::exchange(hasClickChangeState, true)) return;
  Owner().SetActive(false);
  Next();
}

void BtnSkipController::OnBtnSkipClick() {
  StateMachine->ChangeState(goToStateIndex);
  online::CloudService().LogSkipStory(TextSkip);
}

}  // namespace tutorial
