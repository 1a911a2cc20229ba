/*
 * Keeps one shared stack of open panels with the newest at the back: OnShow adds to it, OnHide
 * takes from the back, and the queries read it.
 */
#include "shell/panels/base_panel.h"

namespace shell {

std::vector<engine::Ref<BasePanel>>& BasePanel::CurrentUI() {
  static std::vector<engine::Ref<BasePanel>> stack;
  // Dead references are dropped on each access, so callers can use the entries without a null
  // check.
  std::erase_if(stack, [](const auto& panel) { return !panel; });
  return stack;
}

engine::Ref<BasePanel> BasePanel::GetCurrentBasePanel() { return CurrentUI().empty() ? nullptr : CurrentUI().back(); }

bool BasePanel::TutorialOnTop() {
  const auto top = GetCurrentBasePanel();
  return top && top->PanelType == shell::PanelType::Tutorial;
}

bool BasePanel::IsShowing(shell::PanelType type) {
  return std::ranges::any_of(CurrentUI(), [=](const auto& panel) { return panel->PanelType == type; });
}

void BasePanel::OnShow(shell::PanelType type) {
  // The type is stored even when a tutorial on top keeps the panel off the stack.
  if (type != shell::PanelType::none) PanelType = type;
  if (!TutorialOnTop()) CurrentUI().emplace_back(this);
}

void BasePanel::OnHide() {
  if (!CurrentUI().empty() && (!TutorialOnTop() || PanelType == shell::PanelType::Tutorial)) CurrentUI().pop_back();
}

}  // namespace shell
