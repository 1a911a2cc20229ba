#include "tutorial/tutorial.h"

#include "board/game_play_controller.h"
#include "board/game_play_state.h"
#include "core/message_manager.h"
#include "engine/graphics/graphic.h"
#include "engine/input/input.h"
#include "engine/motion/tween.h"
#include "shell/kit/theme.h"
#include "shell/scenes/scene_controller.h"
#include "tutorial/dialogs/dialog_controller.h"
#include "tutorial/steps/waiting_steps.h"

namespace tutorial {
namespace {

using engine::Object;
using engine::Ref;

constexpr float kShadeSeconds = 0.2f;
constexpr float kDarkAlpha = 0.88f, kLightAlpha = 0.5f;

// The order of the canvas that a finger in the middle of the screen would land on.
int TopmostOrder() {
  for (const Object* at = engine::HitTest(engine::Root().LocalRect().Centre()); at; at = at->Parent()) {
    const engine::Canvas* canvas = at->OwnCanvas();
    if (canvas && canvas->Enabled()) return canvas->layer == engine::SortingLayer::kBackground ? 0 : canvas->order;
  }
  return 0;
}

}  // namespace

void IgnoreLoopHints(bool ignore) {
  if (const auto state = engine::Find<board::GamePlayState>()) state->IgnoreLoopTutorial(ignore);
}

Ref<Tutorial> Tutorial::Showing() {
  for (const Ref<Tutorial>& tutorial : engine::FindAll<Tutorial>()) {
    if (tutorial->begun_) return tutorial;
  }
  return nullptr;
}

bool Tutorial::Covered() { return TopmostOrder() > kit::kDialogOrder; }

bool Tutorial::MayBegin() const {
  if (!engine::Input().Fingers().empty() || shell::SceneController::Instance()->isLoading) return false;
  if (overPopup ? Covered() || OpenRewardPanel() : TopmostOrder() >= kit::kPopupOrder) return false;
  if (const auto& board = board::GamePlayController::instance; board && !board->isInit) return false;
  return !Showing() && ready();
}

engine::Sequence Tutorial::Begin() {
  co_await engine::Until([this] { return MayBegin(); });
  begun_ = true;
  IgnoreLoopHints(true);
  steps->ChangeState(0);
}

void Tutorial::SetShade(Shade wanted) {
  // Looks through the tutorial for a pop-up, which has dimmed the game already and should stay readable.
  Owner().pointerThrough = true;
  if (wanted == Shade::kDark && TopmostOrder() >= kit::kPopupOrder) wanted = Shade::kLight;
  Owner().pointerThrough = false;
  shade->touchable = wanted != Shade::kNone;
  shade->StopTweens();
  const float alpha = wanted == Shade::kDark ? kDarkAlpha : wanted == Shade::kLight ? kLightAlpha : 0;
  Animate(*shade).FadeTo(alpha, kShadeSeconds).InRealTime();
}

// The next tutorial may begin in this very frame, so the steps are undone now and not when the object is freed.
void Tutorial::End() {
  Owner().Destroy();
  Owner().SetActive(false);
  OnDestroy();
}

void Tutorial::OnDestroy() {
  if (!std::exchange(begun_, false)) return;
  core::Send(core::KeshMessageType::TutorialDialog, kNoDialog);
  IgnoreLoopHints(false);
}

}  // namespace tutorial
