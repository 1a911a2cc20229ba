/*
 * Keeps a frame, a tap target and a hand on one object of the game. Aim lifts the object and shows
 * the frame, and OnLateUpdate then follows it, asking for a new target when the old one is gone.
 * Disabling the step lowers the object again.
 */
#include "tutorial/pointing/spotlight.h"

#include "shell/kit/motion.h"
#include "shell/kit/widgets.h"

namespace tutorial {

using engine::Object;
using engine::Ref;

namespace {

constexpr float kFrameMargin = 16;
// Off centre, so that the hand leaves a button's label readable.
constexpr engine::Vec2 kTouchOffset{0.25, 0.12};

}  // namespace

void Spotlight::OnEnable() {
  if (target) spot->SetActive(true);
}

void Spotlight::OnDisable() {
  lift_.LowerAll();
  // Forgotten so that the next showing asks for its target anew.
  aimedAt_ = nullptr;
  spot->SetActive(false);
}

void Spotlight::Aim(Object& object) {
  if (const auto list = object.GetInParents<engine::ScrollView>()) list->Reveal(object);
  aimedAt_ = object;
  // Lowering the earlier object first keeps a single object lifted at a time.
  lift_.LowerAll();
  lift_.Raise(object);
  spot->SetActive(true);
}

void Spotlight::OnLateUpdate() {
  // A spotlight without a target waits here until Aim is called, instead of ending the tutorial at
  // once.
  if (!spot->ActiveSelf()) return;
  if (!IsThere(aimedAt_)) {
    const Ref<Object> found = target ? target() : nullptr;
    if (!IsThere(found)) return Owner().GetInParents<Tutorial>()->End();
    Aim(*found);
  }
  const engine::Rect area = aimedAt_->ScreenRect();
  // What is still off the screen, or stays there, cannot be tapped; the screen's edge can.
  const engine::Vec2 screen = engine::Root().Size();
  // On a screen 1080 wide, a centre at x = -40 is moved to 16, and one at 1100 to 1064.
  const engine::Vec2 middle{std::clamp(area.Centre().x, kFrameMargin, screen.x - kFrameMargin),
                            std::clamp(area.Centre().y, kFrameMargin, screen.y - kFrameMargin)};
  spot->Sized(area.Size()).SetScreenPosition(middle);
  // For an object of 200 by 100 the hand points 50 and 12 away from the middle.
  if (hand) hand->Tap(middle + area.Size() * kTouchOffset);
}

Spotlight& AddSpotlight(Object& step, bool tappable) {
  Object& root = step.Child("Spotlight").Stretched().Touchable().Hidden();
  root.Add<engine::Canvas>(kit::kLiftedOrder + 1);
  Spotlight& spotlight = root.Add<Spotlight>();
  Object& spot = root.Child("TapTarget").Hidden();
  spotlight.spot = spot;
  kit::Throb(kit::Picture(spot, "tutorial_focus").Stretched(-kFrameMargin), 0.04f);
  if (tappable) {
    spotlight.iteractBtn = spot.Add<engine::Button>();
    spotlight.hand = AddHand(spot, kHandOrder);
  }
  return spotlight;
}

}  // namespace tutorial
