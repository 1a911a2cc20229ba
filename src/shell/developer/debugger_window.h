// The log on the screen, in a window over its lower half that can be dragged by its top edge.
// It keeps only the end of a long log. Rectangles are in layout units; all but `Position` lie in the window.
#pragma once

#include "engine/graphics/label.h"
#include "engine/scene/object.h"
#include "engine/scene/singleton.h"
#include "platform/display.h"
#include "platform/log.h"

namespace shell {

class DebuggerWindow : public engine::Singleton<DebuggerWindow> {
 public:
  static constexpr size_t kLongestLog = 16000;  // bytes

  platform::Key OpenKey = platform::Key::kMenu;
  bool AutoShow = true;  // every line opens the window
  bool ShowWindow = false;
  engine::TextStyle TextStyle{.size = 26, .alignment = engine::kTopLeft};
  engine::Rect Position, CloseButton, ScrollView, RectView;
  engine::Vec2 ScrollPos;

  const std::string& DebuggerLog() const { return Log; }
  // Empties the log too.
  void Close();

 private:
  void OnRegistration() override;
  void OnUpdate() override;
  void Hear(std::string_view line);
  void BuildWindow();
  void Draw();

  std::string Log;
  std::optional<platform::LogListener> listener_;
  engine::Ref<engine::Object> window_;
  engine::Ref<engine::Label> text_;
};

}  // namespace shell
