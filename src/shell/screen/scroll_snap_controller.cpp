/*
 * Moves a panel so that a chosen entry comes into view. ReDstance stores a stop for each entry,
 * MoveToObject picks an entry and raises ForceToMove, and OnUpdate then glides a little per frame
 * until LerpToGo or StarDrag lowers the flag.
 */
#include "shell/screen/scroll_snap_controller.h"

#include "engine/time.h"

namespace shell {
namespace {

// How much of the list stays in view before the chosen entry.
constexpr float kLeadIn = 250;
constexpr float kGlideRate = 2.5f;
constexpr float kNearEnough = 20;

}  // namespace

void ScrollSnapController::ReDstance() {
  // The entries have to be laid out before their positions are read.
  content->Arrange();
  gOs_ = content->ChildRefs();
  distance.assign(gOs_.size(), 0);
  goDistance_.assign(gOs_.size(), 0);
  // Entry 0 keeps stop 0. An entry 900 along from it gets 900 - 250 = 650, and the panel goes to
  // -650.
  for (size_t i = 1; i < gOs_.size(); ++i)
    goDistance_[i] = static_cast<int>(std::abs(gOs_[i]->position.x - gOs_[0]->position.x - kLeadIn));
}

void ScrollSnapController::MoveToObject(std::string_view objName) {
  const auto named = std::ranges::find_if(gOs_, [&](const auto& entry) { return entry && entry->name == objName; });
  if (named != gOs_.end()) minGoNum = static_cast<int>(named - gOs_.begin());
  ForceToMove = true;
}

void ScrollSnapController::StarDrag() {
  ForceToMove = false;
  dragging = true;
}

void ScrollSnapController::OnUpdate() {
  for (size_t i = 0; center && i < gOs_.size(); ++i) {
    if (gOs_[i]) distance[i] = std::abs(center->ScreenPosition().x - gOs_[i]->ScreenPosition().x);
  }
  // The bound also covers an empty list, where index 0 has no stop.
  if (ForceToMove && minGoNum < std::ssize(goDistance_)) LerpToGo(static_cast<float>(-goDistance_[minGoNum]));
}

void ScrollSnapController::LerpToGo(float pos) {
  float& x = panel->position.x;
  // Each frame covers a share of what is left: 0.02 seconds give 0.05 of it. The clamp stops a
  // long frame from overshooting.
  x = engine::Lerp(x, pos, std::clamp(engine::Time().Delta() * kGlideRate, 0.f, 1.f));
  if (std::abs(x - pos) <= kNearEnough) ForceToMove = false;
}

}  // namespace shell
