// Components that make a sound when their object appears or is pressed. An empty clip name is silence.
#pragma once

#include <string>

#include "core/audio/sound_library.h"
#include "engine/input/pointer.h"

namespace core {

class AutoPlaySound : public engine::Component {
 public:
  explicit AutoPlaySound(std::string clip, int milliseconds = 0) : Audio(std::move(clip)), delayMilisec(milliseconds) {}

  std::string Audio;
  int delayMilisec;

 private:
  void OnEnable() override;
};

// A button's feel: it gives under the finger and clicks.
class ButtonClickAudio : public engine::Component, public engine::PressHandler, public engine::ClickHandler {
 public:
  std::string btnClickAudio{kClickSound};
  bool isNotScale = false;
  engine::Vec2 baseScale{1, 1};  // the object's scale when it starts

 private:
  void OnStart() override { baseScale = Owner().scale; }
  // A button hidden under the finger never hears it lift.
  void OnDisable() override { SetPressed(false); }
  void OnPointerDown(const engine::PointerEvent&) override { SetPressed(true); }
  void OnPointerUp(const engine::PointerEvent&) override { SetPressed(false); }
  void OnPointerClick(const engine::PointerEvent&) override;
  void SetPressed(bool pressed);

  bool pressed_ = false;
};

}  // namespace core
