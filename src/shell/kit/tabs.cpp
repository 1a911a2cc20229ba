/*
 * Builds tabs as ordinary buttons and marks the chosen one by swapping pictures and text styles. A
 * tap goes through Show before it reaches the listeners.
 */
#include "shell/kit/tabs.h"

namespace kit {

Object& Tabs::Add(std::string name, std::string_view key, Vec2 size) {
  const auto choose = [this, index = static_cast<int>(tabs_.size())] {
    Show(index);
    onChosen(index);
  };
  Object& tab = Button(Owner(), std::move(name), {*this, choose}, Tone::kCream, key, size);
  tabs_.emplace_back(tab);
  // Relights the row, since the new tab was built cream and may be the one shown.
  Show(shown_);
  return tab;
}

void Tabs::Show(int index) {
  shown_ = index;
  for (int i = 0; i < static_cast<int>(tabs_.size()); ++i) {
    const Tone tone = i == index ? Tone::kOrange : Tone::kCream;
    tabs_[i]->Get<engine::Image>()->SetPicture(ButtonPicture(tone));
    TextStyle& style = LabelOf(*tabs_[i])->style;
    // Keeps the size, which Button derived from the tab's height.
    style = TextOn(tone).Sized(style.size);
  }
}

Part<Tabs> TabRow(Object& parent) { return Row(parent, 12).Named("Tabs").Owner().Add<Tabs>(); }

}  // namespace kit
