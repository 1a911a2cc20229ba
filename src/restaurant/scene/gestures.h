// The two ways a finger can mean something in the restaurant's world.
#pragma once

#include "engine/event.h"
#include "engine/input/pointer.h"

namespace restaurant {

// Reports a finger coming down on its object, and lifting again. Points are on the screen.
class FingerSelectable : public engine::Component, public engine::PressHandler {
 public:
  engine::Event<engine::Vec2> onSelected, onDeselected;

 private:
  void OnPointerDown(const engine::PointerEvent& event) override { onSelected(event.position); }
  void OnPointerUp(const engine::PointerEvent& event) override { onDeselected(event.position); }
};

// Reports a short, still touch on its object or anything in it: not the end of a long press, a swipe or a pinch.
class FingerTap : public engine::Component, public engine::ClickHandler {
 public:
  engine::Event<engine::Vec2> onTap;

 private:
  void OnUpdate() override;
  void OnPointerClick(const engine::PointerEvent& event) override;

  float heldSeconds_ = 0;
  bool pinched_ = false;
};

}  // namespace restaurant
