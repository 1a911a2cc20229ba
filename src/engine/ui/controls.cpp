/*
 * Turns pointer, wheel and keyboard input into the state of toggles, sliders, lists and text
 * fields. A toggle or slider raises its event only when its value really changes. A ScrollView
 * keeps its place in the content's position: drags and the wheel set it, and OnLateUpdate()
 * carries the motion on after release. A TextField redraws through Show() when its text or focus
 * changes.
 */
#include "engine/ui/controls.h"

#include "engine/input/input.h"
#include "engine/time.h"
#include "engine/utf8.h"

namespace engine {
namespace {

// A scrolled list: how far a wheel notch moves it, how fast it slows down and springs back (per second), and how much
// of a pull past its end it gives.
constexpr float kWheelStep = 140;
constexpr float kFriction = 2.5f;
constexpr float kSpring = 14;
constexpr float kOverpull = 0.35f;

}  // namespace

void Toggle::OnAwake() {
  Owner().Touchable();
  if (mark) mark->SetActive(on_);
}

void Toggle::SetOn(bool on) {
  if (on == on_) return;
  on_ = on;
  if (mark) mark->SetActive(on);
  // The others are passed false, so they do not run this loop in turn. Their events go out before
  // this one's.
  if (on && group) {
    for (const Ref<Toggle>& other : group->GetAllInChildren<Toggle>()) {
      if (other != this) other->SetOn(false);
    }
  }
  onValueChanged(on);
}

void Slider::OnAwake() {
  Owner().Touchable();
  PlaceHandle();
}

void Slider::SetValue(float value) {
  value = std::clamp(value, 0.f, 1.f);
  if (value == value_) return;
  value_ = value;
  PlaceHandle();
  onValueChanged(value);
}

void Slider::PlaceHandle() {
  if (handle) handle->Anchored({value_, 0.5});
}

void Slider::OnDrag(const PointerEvent& event) {
  const Rect track = Owner().ScreenRect();
  // A track from 100 to 300 touched at 150 gives 0.25; an empty one would divide by zero.
  if (!track.Empty()) SetValue((event.position.x - track.min.x) / track.Size().x);
}

void ScrollView::OnAwake() { Owner().Touchable().clipsChildren = true; }

float ScrollView::Offset() const { return -Along(content->position); }

float ScrollView::MaxOffset() const { return std::max(0.f, Along(content->Size() - Owner().Size())); }

void ScrollView::SetOffset(float offset) {
  (axis == Axis::kHorizontal ? content->position.x : content->position.y) = -offset;
}

void ScrollView::ScrollTo(float offset) {
  content->Arrange();
  velocity_ = 0;
  SetOffset(std::clamp(offset, 0.f, MaxOffset()));
}

void ScrollView::Reveal(const Object& object) {
  content->Arrange();
  const Rect window = Owner().LocalRect();
  const Rect wanted = Owner().ToScreen().Inverse().Bounds(object.ScreenRect());
  // In a window from 0 to 500, an object at 600 to 700 moves the list by 200. One at 600 to 1300
  // does not fit, so the smaller distance, 600, brings its start to the window's.
  const float pastEnd = std::max(0.f, Along(wanted.max - window.max));
  ScrollTo(Offset() + std::min(pastEnd, Along(wanted.min - window.min)));
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  dragging_ = true;
  velocity_ = 0;
  previousOffset_ = Offset();
  // The point of the content under the finger: offset 100 and pointer 400 make 500, so pointer 350
  // later means offset 150.
  grabbedAt_ = Offset() + Along(Owner().ToScreen().Inverse()(event.position));
  onBeginDrag();
}

void ScrollView::OnDrag(const PointerEvent& event) {
  const float pulled = grabbedAt_ - Along(Owner().ToScreen().Inverse()(event.position));
  // With a maximum of 1000, a pull to 1100 shows 1035.
  SetOffset(Lerp(std::clamp(pulled, 0.f, MaxOffset()), pulled, kOverpull));
}

void ScrollView::OnEndDrag(const PointerEvent&) {
  dragging_ = false;
  onEndDrag();
}

void ScrollView::OnWheel(float notches) { ScrollTo(Offset() - notches * kWheelStep); }

void ScrollView::OnLateUpdate() {
  const float step = std::min(Time().RealDelta(), 0.1f);
  // The drag below divides by the step, so it must not be zero.
  if (!content || step <= 0) return;
  if (dragging_) {
    velocity_ = Lerp(velocity_, (Offset() - previousOffset_) / step, 0.4f);
    previousOffset_ = Offset();
    return;
  }
  const float coasted = Offset() + velocity_ * step;
  const float inside = std::clamp(coasted, 0.f, MaxOffset());
  // exp() keeps the slowing independent of the frame rate; past an end the speed dies at a rate of
  // 28 instead of 2.5.
  velocity_ *= std::exp(-step * (inside == coasted ? kFriction : 2 * kSpring));
  if (std::abs(velocity_) < 1) velocity_ = 0;
  SetOffset(std::abs(coasted - inside) < 0.5f ? inside : Lerp(inside, coasted, std::exp(-step * kSpring)));
}

void TextField::OnAwake() {
  Owner().Touchable();
  Show();
}

void TextField::SetText(std::string text) {
  text_ = std::move(text);
  Show();
}

void TextField::OnPointerClick(const PointerEvent&) { Input().GiveKeyboardTo(this); }

void TextField::OnKeyboardFocus(bool focused) {
  focused_ = focused;
  Show();
}

void TextField::OnText(std::string_view typed) {
  // The limit counts code points, not bytes, so the cut cannot split a character's encoding.
  SetText(EncodeUtf8(DecodeUtf8(text_ + std::string(typed)).substr(0, maxLetters)));
}

void TextField::OnKey(platform::Key key) {
  if (key == platform::Key::kBackspace && !text_.empty()) {
    std::u32string letters = DecodeUtf8(text_);
    letters.pop_back();
    SetText(EncodeUtf8(letters));
  } else if (key == platform::Key::kEnter) {
    // Released first, so that an onSubmit listener may give the keyboard to another field.
    Input().GiveKeyboardTo(nullptr);
    onSubmit();
  }
}

void TextField::Show() {
  if (label) {
    label->richText = false;
    label->SetText(focused_ ? text_ + "|" : text_);
  }
  if (placeholder) placeholder->SetActive(text_.empty() && !focused_);
}

}  // namespace engine
