// Small behaviours that panels attach to their parts.
#pragma once

#include <array>

#include "engine/graphics/image.h"
#include "engine/motion/animator.h"
#include "engine/ui/controls.h"

namespace shell {

// Greys every active image of its object and below.
class GrayAllImage : public engine::Component {
 public:
  static constexpr int kGrey = 1, kNotGrey = -991;
  int Status = kNotGrey;

  void DoGray();
  void UndoGray() { SetGrey(false); }

 private:
  void SetGrey(bool grey);
};

// Makes the slider on its object look like a switch: off below one half, on from there up.
class SliderController : public engine::Component {
 public:
  engine::Ref<engine::Image> handle;
  // Off, then on.
  std::array<std::string, 2> handleSprites;
  std::array<engine::Ref<engine::Object>, 2> statusTexts;

  void SetSlideValue(int value) { Owner().Get<engine::Slider>()->SetValue(static_cast<float>(value)); }
  void OnValueChanged(float value);

 private:
  void OnStart() override;
};

// A toast that closes by itself. Showing it again changes the text but does not give it longer.
class InGameNotification : public engine::Component {
 public:
  engine::Ref<engine::Animator> ani;
  engine::Ref<engine::Label> txtNotification;

  // Makes the kit's toast into one.
  static InGameNotification& Build(engine::Object& parent);

  void OnShow(std::string_view text);
  void OnHide();
  void Disable() { Owner().SetActive(false); }

 private:
  engine::Sequence HideLater();
  engine::Sequence DisableLater();

  bool isClosing_ = false;
};

// Runs an action whenever its object is hidden or destroyed.
class CallbackWhenClose : public engine::Component {
 public:
  std::function<void()> callBackWhenClose;

  void SetActionAfterClose(std::function<void()> action) { callBackWhenClose = std::move(action); }

 private:
  void OnDisable() override;
};

// Keeps the button on its object from working for the whole seconds of `delay`, in real time.
class DelayClickBtn : public engine::Component {
 public:
  float delay = 0;

 private:
  void OnStart() override;
};

}  // namespace shell
