/*
 * Implements the small panel behaviours, which work on the object they are attached to and share
 * no state with one another. The toast and the delayed button rely on timers, the switch and the
 * close callback on events.
 */
#include "shell/widgets/panel_tools.h"

#include "shell/kit/toast.h"

namespace shell {
namespace {

constexpr double kToastSeconds = 2.5;
constexpr double kToastFadeSeconds = 0.3;

}  // namespace

void GrayAllImage::DoGray() {
  if (Status != kGrey) SetGrey(true);
}

void GrayAllImage::SetGrey(bool grey) {
  for (const auto& image : Owner().GetAllInChildren<engine::Image>()) image->grey = grey;
  Status = grey ? kGrey : kNotGrey;
}

void SliderController::OnStart() {
  const auto slider = Owner().Get<engine::Slider>();
  slider->onValueChanged.Connect(*this, &SliderController::OnValueChanged);
  // Applies the starting value by hand, so the handle and texts are right before the first change
  // arrives.
  OnValueChanged(slider->Value());
}

void SliderController::OnValueChanged(float value) {
  const bool on = value >= 0.5f;
  handle->SetPicture(handleSprites[on]);
  statusTexts[0]->SetActive(!on);
  statusTexts[1]->SetActive(on);
}

InGameNotification& InGameNotification::Build(engine::Object& parent) {
  engine::Object& toast = kit::Toast(parent);
  auto& notification = toast.Add<InGameNotification>();
  notification.ani = toast.Get<engine::Animator>();
  notification.txtNotification = kit::LabelOf(toast);
  return notification;
}

void InGameNotification::OnShow(std::string_view text) {
  Owner().SetActive(true);
  isClosing_ = false;
  ani->Play("NotiOn");
  txtNotification->SetText(text);
  // A timer from an earlier call keeps running: shown at 0 s and again at 2 s, the toast still
  // closes at 2.5 s.
  Run(HideLater());
}

void InGameNotification::OnHide() {
  // A second call while the toast is closing must not restart the fade.
  if (std::exchange(isClosing_, true)) return;
  // Ends the pending HideLater timers. This has to come before DisableLater is started, or it
  // would be stopped too.
  StopSequences();
  ani->Play("NotiOff");
  Run(DisableLater());
}

engine::Sequence InGameNotification::HideLater() {
  co_await engine::GameSeconds(kToastSeconds);
  OnHide();
}

engine::Sequence InGameNotification::DisableLater() {
  co_await engine::GameSeconds(kToastFadeSeconds);
  Disable();
}

// The action is copied because it may replace itself.
void CallbackWhenClose::OnDisable() {
  if (const auto action = callBackWhenClose) action();
}

void DelayClickBtn::OnStart() {
  const auto button = Owner().Get<engine::Button>();
  if (!button || delay < 1) return;
  button->SetInteractable(false);
  // Fractions are dropped: 2.7 blocks the button for 2 seconds, and anything below 1 has already
  // returned above.
  AfterRealSeconds(std::trunc(delay), [button] { button->SetInteractable(true); });
}

}  // namespace shell
