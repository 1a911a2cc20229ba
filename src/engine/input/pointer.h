// What a component implements to hear fingers. An event starts at the topmost touchable object under the finger and
// goes to the nearest object, that one or an ancestor, with a live handler of its kind.
#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/object.h"
#include "platform/display.h"

namespace engine {

struct PointerEvent {
  int finger = 0;
  Vec2 position;       // on the screen
  Vec2 pressPosition;  // where the finger came down
  Ref<Object> dragged;
  bool cancelled = false;  // the finger was taken away (focus lost), not lifted
};

struct PressHandler {
  virtual ~PressHandler() = default;
  virtual void OnPointerDown(const PointerEvent&) {}
  // Also when another object's drag takes the finger over.
  virtual void OnPointerUp(const PointerEvent&) {}
};

// A drag is not a click.
struct ClickHandler {
  virtual ~ClickHandler() = default;
  virtual void OnPointerClick(const PointerEvent&) = 0;
};

struct DragHandler {
  virtual ~DragHandler() = default;
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) = 0;
  virtual void OnEndDrag(const PointerEvent&) {}
};

// The drop comes before the end of the drag.
struct DropHandler {
  virtual ~DropHandler() = default;
  virtual void OnDrop(const PointerEvent&) = 0;
};

// Only a finger that is down hovers. It leaves after its drag has ended.
struct HoverHandler {
  virtual ~HoverHandler() = default;
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}
};

struct WheelHandler {
  virtual ~WheelHandler() = default;
  virtual void OnWheel(float notches) = 0;
};

struct KeyboardHandler {
  virtual ~KeyboardHandler() = default;
  virtual void OnKeyboardFocus(bool focused) = 0;
  virtual void OnText(std::string_view typed) = 0;
  virtual void OnKey(platform::Key key) = 0;
};

// Narrows a touchable object's rectangle to the points (in its own space) that pass a test.
class HitShape : public Component {
 public:
  explicit HitShape(std::function<bool(Vec2)> test) : contains(std::move(test)) {}

  std::function<bool(Vec2)> contains;
};

}  // namespace engine
