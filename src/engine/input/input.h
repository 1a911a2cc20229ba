// Turns the window's raw events into pointer events, and tells gestures what the fingers are doing this frame.
#pragma once

#include <vector>

#include "engine/input/pointer.h"

namespace engine {

struct Finger {
  int id = 0;
  Vec2 position, previous, start;  // `previous` is last frame's position
  int tapCount = 1;                // 2 for the second press of a double tap
  bool began = true, ended = false;
  // It came down on something that is not part of a camera's world.
  bool startedOverUi = false;

  Ref<Object> pressed, clickable, draggable, hovered;
  bool dragging = false;
};

class InputSystem {
 public:
  // When off, a finger that comes down while another is down is ignored.
  bool multiTouch = true;

  // A lifted finger stays here, marked `ended`, for the rest of its frame.
  const std::vector<Finger>& Fingers() const { return fingers_; }
  // Wheel notches turned over a camera's world this frame: the mouse's pinch.
  float WorldWheel() const { return worldWheel_; }
  bool KeyPressed(platform::Key key) const;
  void GiveKeyboardTo(Ref<KeyboardHandler> handler);

  void BeginFrame();
  void Handle(const platform::InputEvent& event, Vec2 position);
  // Takes every finger away: drags end without a drop.
  void CancelFingers();

 private:
  Finger* Down(int id);
  void Press(int id, Vec2 position);
  void Move(Finger& finger, Vec2 position);
  void Release(Finger& finger, bool cancelled);
  void Hover(Finger& finger, Object* under);
  void Wheel(Vec2 position, float notches);

  std::vector<Finger> fingers_;
  std::vector<platform::Key> keys_;
  Ref<KeyboardHandler> keyboard_;
  float worldWheel_ = 0;
  Vec2 lastTapPosition_;
  double lastTapTime_ = -1;
  int lastTapCount_ = 0;
};

InputSystem& Input();

// The topmost object that would catch a finger at a point of the screen.
Object* HitTest(Vec2 point);
// Whether it and all its ancestors are interactable.
bool TakesInput(const Object& object);

}  // namespace engine
