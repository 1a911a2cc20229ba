/*
 * Collects log lines and shows them in a window that can be moved and scrolled. Hear changes only
 * the text and the `ShowWindow` flag, and the grips only `Position` and `ScrollPos`; OnUpdate
 * carries all of these to the scene, through Draw while the window is shown. The rectangles must
 * be set before BuildWindow, which reads them.
 */
#include "shell/developer/debugger_window.h"

#include "engine/input/input.h"
#include "shell/kit/widgets.h"

namespace shell {
namespace {

using engine::Object;
using engine::Rect;
using engine::Vec2;

constexpr float kMargin = 10;
constexpr engine::Colour kBackground = engine::Colour::Hex(0x101010, 0.85f);

Object& Place(Object& object, const Rect& rect) {
  return object.Pinned(engine::kTopLeft).At(rect.min).Sized(rect.Size());
}

// Reports each movement of a finger that drags its object.
class Grip : public engine::Component, public engine::DragHandler {
 public:
  explicit Grip(std::function<void(Vec2)> moved) : moved_(std::move(moved)) {}

 private:
  // Counted from where the finger went down, so the way it covered before the drag began is not
  // lost.
  void OnBeginDrag(const engine::PointerEvent& event) override { last_ = event.pressPosition; }
  void OnDrag(const engine::PointerEvent& event) override {
    moved_(event.position - std::exchange(last_, event.position));
  }

  std::function<void(Vec2)> moved_;
  Vec2 last_;
};

}  // namespace

void DebuggerWindow::OnRegistration() {
  const Vec2 screen = engine::Root().Size();
  // On a screen of 1080 by 1920 the window is 1070 by 960 with its top at 960, the bar is 96 high,
  // and the view below it takes the other 864.
  const float width = screen.x - kMargin, height = std::floor(screen.y / 2), bar = std::floor(height / 10);
  Position = {{kMargin, height}, {kMargin + width, 2 * height}};
  RectView = {{}, {width, 0.9f * height}};
  ScrollView = {{0, bar}, RectView.max + Vec2{0, bar}};
  CloseButton = {{}, {width / 10, bar}};
  BuildWindow();
  listener_.emplace([this](platform::LogLevel, std::string_view line) { Hear(line); });
}

void DebuggerWindow::BuildWindow() {
  Object& window = Owner().Stretched().Child("LogWindow").Touchable().Hidden();
  window.Add<engine::Canvas>(kit::kLoadingOrder + 1);
  window.Add<engine::Image>(kBackground);
  window.Add<Grip>([this](Vec2 by) { Position = {Position.min + by, Position.max + by}; });
  const auto close =
      kit::Button(window, "Close", {*this, &DebuggerWindow::Close}, kit::Tone::kRed, "", CloseButton.Size());
  kit::LabelOf(Place(close, CloseButton))->SetText("X");

  Object& view = Place(window.Child("LogView"), ScrollView).Touchable();
  view.clipsChildren = true;
  view.Add<Grip>([this](Vec2 by) { ScrollPos -= by; });
  text_ = kit::Text(view, "", TextStyle, {}).Named("LogText").Pinned(engine::kTopLeft);
  text_->richText = false;
  window_ = window;
}

void DebuggerWindow::Hear(std::string_view line) {
  Log.append(line).push_back('\n');
  // Cuts at the first line end past the excess, so that the log starts with a whole line. Every
  // entry ends in a line break, so one is always found; a last line longer than the limit goes
  // too.
  if (Log.size() > kLongestLog) Log.erase(0, Log.find('\n', Log.size() - kLongestLog) + 1);
  if (AutoShow) ShowWindow = true;
}

void DebuggerWindow::Close() {
  Log.clear();
  ShowWindow = false;
}

void DebuggerWindow::OnUpdate() {
  if (engine::Input().KeyPressed(OpenKey)) ShowWindow = true;
  window_->SetActive(ShowWindow);
  if (ShowWindow) Draw();
}

void DebuggerWindow::Draw() {
  text_->SetText(Log);
  RectView = RectView.Including(text_->TextSize());
  const Vec2 hidden = RectView.Size() - ScrollView.Size();
  // With text 1500 high in a view of 864, `ScrollPos.y` is held between 0 and 636.
  ScrollPos = {std::max(0.f, std::min(ScrollPos.x, hidden.x)), std::max(0.f, std::min(ScrollPos.y, hidden.y))};
  text_->Owner().At(-ScrollPos);
  Place(*window_, Position);
}

}  // namespace shell
