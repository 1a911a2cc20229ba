/*
 * Follows fingers from press to release and sends their events to the components that handle them.
 * Press chooses a finger's press, click and drag targets once, by HitTest and the walk up in
 * NearestWith. Later steps use those targets or drop them, while the hovered object is looked up
 * again as the finger moves. BeginFrame must run before a frame's Handle calls, since it clears
 * what the last frame left for readers.
 */
#include "engine/input/input.h"

#include "engine/graphics/stacking.h"
#include "engine/scene/camera.h"
#include "engine/services.h"
#include "engine/time.h"

namespace engine {
namespace {

// In layout units: a finger that has moved this far is dragging, and one that has moved this far is no longer tapping
// even where there is nothing to drag.
constexpr float kDragThreshold = 18;
constexpr float kClickSlop = 80;
constexpr double kDoubleTapSeconds = 0.3;

template <class Handler>
Handler* LiveHandler(Component& component) {
  return component.Live() ? dynamic_cast<Handler*>(&component) : nullptr;
}

template <class Handler>
Object* NearestWith(Object* object) {
  // One ancestor that is not interactable silences everything below it, so the walk up does not
  // even start.
  if (!object || !TakesInput(*object)) return nullptr;
  for (; object; object = object->Parent()) {
    for (const auto& component : object->Components()) {
      if (LiveHandler<Handler>(*component)) return object;
    }
  }
  return nullptr;
}

template <class Handler, class Argument>
void Send(const Ref<Object>& target, void (Handler::*method)(Argument), const std::decay_t<Argument>& argument) {
  Object* object = target.Get();
  if (!object) return;
  // Every handler hears the event, even if an earlier one hides the object.
  std::vector<Handler*> handlers;
  for (const auto& component : object->Components()) {
    if (Handler* handler = LiveHandler<Handler>(*component)) handlers.push_back(handler);
  }
  for (Handler* handler : handlers) Guarded([&] { (handler->*method)(argument); });
}

PointerEvent EventOf(const Finger& finger, bool cancelled = false) {
  return {finger.id, finger.position, finger.start, finger.dragging ? finger.draggable : nullptr, cancelled};
}

// Nothing under the finger counts as the world.
bool IsUi(const Object* object) { return object && !object->GetInParents<Camera>(); }

}  // namespace

Object* HitTest(Vec2 point) {
  std::vector<Placed> stack;
  StackUp(Root(), Gather::kTouchable, stack);
  // The stack runs from back to front, so this looks from the top down. A shape that refuses the
  // point lets the finger through to what lies behind.
  for (auto placed = stack.rbegin(); placed != stack.rend(); ++placed) {
    // The clip is in screen space, the rectangle in the object's own, and a flattened transform
    // (determinant 0) has no way back to that.
    if (!placed->clip.Contains(point) || placed->toScreen.Determinant() == 0) continue;
    const Vec2 local = placed->toScreen.Inverse()(point);
    if (!placed->object->LocalRect().Contains(local)) continue;
    const Ref<HitShape> shape = placed->object->Get<HitShape>();
    if (!shape || shape->contains(local)) return placed->object;
  }
  return nullptr;
}

bool TakesInput(const Object& object) {
  return object.interactable && !object.Doomed() && (!object.Parent() || TakesInput(*object.Parent()));
}

bool InputSystem::KeyPressed(platform::Key key) const { return std::ranges::find(keys_, key) != keys_.end(); }

void InputSystem::GiveKeyboardTo(Ref<KeyboardHandler> handler) {
  // The old handler loses focus before the new one gains it, and the display is told last, when
  // the outcome is known.
  if (keyboard_) keyboard_->OnKeyboardFocus(false);
  keyboard_ = std::move(handler);
  if (keyboard_) keyboard_->OnKeyboardFocus(true);
  Platform().display.SetTyping(static_cast<bool>(keyboard_));
}

void InputSystem::BeginFrame() {
  std::erase_if(fingers_, [](const Finger& finger) { return finger.ended; });
  for (Finger& finger : fingers_) {
    finger.began = false;
    finger.previous = finger.position;
  }
  keys_.clear();
  worldWheel_ = 0;
}

void InputSystem::Handle(const platform::InputEvent& event, Vec2 position) {
  using Kind = platform::InputEvent::Kind;
  switch (event.kind) {
    case Kind::kFingerDown: Press(event.finger, position); break;
    case Kind::kFingerMove:
    case Kind::kFingerUp:
      // A lift also moves the finger to its last position first. The second lookup is needed
      // because a handler run by Move may have ended it.
      if (Finger* finger = Down(event.finger)) Move(*finger, position);
      if (Finger* finger = Down(event.finger); finger && event.kind == Kind::kFingerUp) Release(*finger, false);
      break;
    case Kind::kWheel: Wheel(position, event.wheel); break;
    case Kind::kText:
      if (keyboard_) keyboard_->OnText(event.text);
      break;
    case Kind::kKey:
      keys_.push_back(event.key);
      if (keyboard_) keyboard_->OnKey(event.key);
      break;
    default: break;
  }
}

void InputSystem::CancelFingers() {
  for (Finger& finger : fingers_) {
    if (!finger.ended) Release(finger, true);
  }
}

Finger* InputSystem::Down(int id) {
  // An id can appear twice in one frame, once lifted and once pressed again; only the live one
  // counts.
  const auto found = std::ranges::find_if(fingers_, [=](const Finger& f) { return f.id == id && !f.ended; });
  return found == fingers_.end() ? nullptr : &*found;
}

void InputSystem::Press(int id, Vec2 position) {
  // A second press without a lift cancels the first, so an id never has two live fingers.
  if (Finger* stale = Down(id)) Release(*stale, true);
  if (!multiTouch && !std::ranges::all_of(fingers_, &Finger::ended)) return;
  // A press takes the keyboard away before its handlers run, so one that wants it can claim it.
  if (keyboard_) GiveKeyboardTo(nullptr);

  // Taps are counted by presses, each against the one before: presses at 1.0, 1.2 and 1.4 seconds
  // in one place count 1, 2 and 3.
  const bool repeated =
      Time().Real() - lastTapTime_ < kDoubleTapSeconds && Distance(position, lastTapPosition_) < kClickSlop;
  lastTapCount_ = repeated ? lastTapCount_ + 1 : 1;
  lastTapTime_ = Time().Real();
  lastTapPosition_ = position;

  Object* under = HitTest(position);
  Finger pressing{.id = id,
                  .position = position,
                  .previous = position,
                  .start = position,
                  .tapCount = lastTapCount_,
                  .startedOverUi = IsUi(under),
                  .pressed = NearestWith<PressHandler>(under),
                  .clickable = NearestWith<ClickHandler>(under),
                  .draggable = NearestWith<DragHandler>(under)};
  for (Finger& other : fingers_) {
    if (other.ended) continue;
    // One object follows one finger, and two fingers on the world are a pinch, not two taps.
    if (other.draggable == pressing.draggable) pressing.draggable = nullptr;
    if (!other.startedOverUi && !pressing.startedOverUi) other.clickable = pressing.clickable = nullptr;
  }
  // The list may move its fingers when it grows, so the reference is taken after adding.
  Finger& finger = fingers_.emplace_back(std::move(pressing));
  Hover(finger, under);
  Send(finger.pressed, &PressHandler::OnPointerDown, EventOf(finger));
}

void InputSystem::Move(Finger& finger, Vec2 position) {
  if (position == finger.position) return;
  finger.position = position;
  const float travelled = Distance(position, finger.start);
  // Lost for good: coming back to the start does not restore the click.
  if (travelled > kClickSlop) finger.clickable = nullptr;

  if (!finger.dragging && travelled > kDragThreshold && finger.draggable && TakesInput(*finger.draggable)) {
    finger.dragging = true;
    finger.clickable = nullptr;
    // The exchange clears `pressed`, so Release sends no second pointer up. An object that is both
    // pressed and dragged keeps its press until the release.
    if (finger.pressed != finger.draggable) {
      Send(std::exchange(finger.pressed, nullptr), &PressHandler::OnPointerUp, EventOf(finger));
    }
    Send(finger.draggable, &DragHandler::OnBeginDrag, EventOf(finger));
  }
  if (finger.dragging) Send(finger.draggable, &DragHandler::OnDrag, EventOf(finger));
  Hover(finger, HitTest(position));
}

void InputSystem::Release(Finger& finger, bool cancelled) {
  // Set first, so that a handler that cancels all fingers does not release this one again.
  finger.ended = true;
  const PointerEvent event = EventOf(finger, cancelled);
  Object* under = cancelled ? nullptr : HitTest(finger.position);
  // A button shrinks while it is held, so it is let go first and looked for at its full size.
  Send(finger.pressed, &PressHandler::OnPointerUp, event);
  // A dragged object that is gone or inactive is not dropped on anything.
  if (finger.dragging) {
    if (finger.draggable && finger.draggable->Active())
      Send(NearestWith<DropHandler>(under), &DropHandler::OnDrop, event);
    Send(finger.draggable, &DragHandler::OnEndDrag, event);
  } else if (!cancelled && finger.clickable) {
    // Either hit will do: the one from before the press ended or a new one, now that its handler
    // has run.
    const bool stillOn = finger.clickable == NearestWith<ClickHandler>(under) ||
                         finger.clickable == NearestWith<ClickHandler>(HitTest(finger.position));
    if (stillOn) Send(finger.clickable, &ClickHandler::OnPointerClick, event);
  }
  Hover(finger, nullptr);
}

void InputSystem::Hover(Finger& finger, Object* under) {
  Object* hovered = NearestWith<HoverHandler>(under);
  if (finger.hovered == hovered) return;
  Send(std::exchange(finger.hovered, hovered), &HoverHandler::OnPointerExit, EventOf(finger));
  Send(finger.hovered, &HoverHandler::OnPointerEnter, EventOf(finger));
}

void InputSystem::Wheel(Vec2 position, float notches) {
  Object* under = HitTest(position);
  if (Object* scrolled = NearestWith<WheelHandler>(under)) {
    Send(scrolled, &WheelHandler::OnWheel, notches);
  } else if (!IsUi(under)) {
    worldWheel_ += notches;
  }
}

}  // namespace engine
