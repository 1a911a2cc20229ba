// The things a finger operates. They hold state and raise events; how they look is up to whoever builds them.
// Each makes its object touchable.
#pragma once

#include "engine/event.h"
#include "engine/graphics/label.h"
#include "engine/input/pointer.h"
#include "engine/ui/layout.h"

namespace engine {

class Button : public Component, public ClickHandler {
 public:
  Event<> onClick;

  bool Interactable() const { return Owner().interactable; }
  void SetInteractable(bool interactable) { Owner().interactable = interactable; }

 private:
  void OnAwake() override { Owner().Touchable(); }
  void OnPointerClick(const PointerEvent&) override { onClick(); }
};

class Toggle : public Component, public ClickHandler {
 public:
  Event<bool> onValueChanged;
  Ref<Object> mark;  // shown while on
  // Of the toggles below this object only one is on, and a tap cannot switch it off.
  Ref<Object> group;

  bool IsOn() const { return on_; }
  void SetOn(bool on);

 private:
  void OnAwake() override;
  void OnPointerClick(const PointerEvent&) override { SetOn(group || !on_); }

  bool on_ = false;
};

// A value from 0 at the left edge to 1 at the right.
class Slider : public Component, public PressHandler, public DragHandler {
 public:
  Event<float> onValueChanged;
  Ref<Object> handle;

  float Value() const { return value_; }
  void SetValue(float value);

 private:
  void OnAwake() override;
  void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
  void OnDrag(const PointerEvent& event) override;
  void PlaceHandle();

  float value_ = 0;
};

// A window onto a longer object, moved by dragging (with inertia and a springy end) or by the wheel. The content is
// a child pinned to the left or top edge; its position is 0 at the start and negative further on.
class ScrollView : public Component, public DragHandler, public WheelHandler {
 public:
  explicit ScrollView(Axis along) : axis(along) {}

  Axis axis;
  Ref<Object> content;
  Event<> onBeginDrag, onEndDrag;

  float Offset() const;
  float MaxOffset() const;
  void ScrollTo(float offset);
  // Moves just far enough to show an object of the content.
  void Reveal(const Object& object);

 private:
  void OnAwake() override;
  void OnDisable() override { dragging_ = false; }
  void OnLateUpdate() override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(float notches) override;
  float Along(Vec2 v) const { return axis == Axis::kHorizontal ? v.x : v.y; }
  void SetOffset(float offset);

  bool dragging_ = false;
  float grabbedAt_ = 0, previousOffset_ = 0, velocity_ = 0;
};

// A line of text to type into. A tap gives it the keyboard.
class TextField : public Component, public ClickHandler, public KeyboardHandler {
 public:
  Ref<Label> label;
  Ref<Object> placeholder;  // shown while there is nothing to see
  size_t maxLetters = 64;
  Event<> onSubmit;

  const std::string& Text() const { return text_; }
  void SetText(std::string text);

 private:
  void OnAwake() override;
  void OnPointerClick(const PointerEvent&) override;
  void OnKeyboardFocus(bool focused) override;
  void OnText(std::string_view typed) override;
  void OnKey(platform::Key key) override;
  void Show();

  std::string text_;
  bool focused_ = false;
};

}  // namespace engine
