// A row of tabs, of which one is lit.
#pragma once

#include <vector>

#include "shell/kit/widgets.h"

namespace kit {

class Tabs : public engine::Component {
 public:
  // Raised by a tap, after the tab has lit.
  engine::Event<int> onChosen;

  // Adds a tab, named `name`, to the end of the row.
  Object& Add(std::string name, std::string_view key, Vec2 size);
  // Lights a tab without raising the event.
  void Show(int index);
  int Shown() const { return shown_; }

 private:
  std::vector<engine::Ref<Object>> tabs_;
  int shown_ = 0;
};

Part<Tabs> TabRow(Object& parent);

}  // namespace kit
