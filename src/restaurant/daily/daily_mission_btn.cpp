/*
 * Builds the button that opens the daily mission panel, with a red dot that starts hidden. Below
 * the unlock level the button hides at start, ignores clicks and keeps its dot off.
 */
#include "restaurant/daily/daily_mission_btn.h"

#include "data/data_controller.h"
#include "restaurant/daily/daily_mission_panel_view.h"
#include "restaurant/daily/daily_missions_controller.h"
#include "restaurant/scene/canvas_states.h"
#include "shell/kit/widgets.h"

namespace restaurant {
namespace {

bool MissionsAreUnlocked() { return data::Hub().Level() >= DailyMissionsController::kUnlockLevel; }

}  // namespace

void DailyMissionBtn::OnStart() {
  // Visibility is settled at start, and nothing in this class shows the button again once the
  // level has risen.
  if (!MissionsAreUnlocked() || (IsOnTopBar && engine::Root().Find(kMainMenuState))) Owner().SetActive(false);
}

void DailyMissionBtn::OnBtnClick() {
  if (MissionsAreUnlocked()) engine::Instantiate(kDailyMissionPanel);
}

void DailyMissionBtn::SetActiveNotification(bool active) { goNotification->SetActive(active && MissionsAreUnlocked()); }

engine::Object& AddDailyMissionBtn(engine::Object& parent, bool isOnTopBar) {
  const auto face = kit::IconButton(parent, "BtnDailyMission", {}, kit::Tone::kCream, kit::Glyph("📅"));
  auto& button = face.Owner().Add<DailyMissionBtn>();
  face->onClick.Connect(button, &DailyMissionBtn::OnBtnClick);
  button.goNotification = kit::RedDot(face).Hidden();
  // OnStart reads this flag, so it has to be set before the button starts.
  button.IsOnTopBar = isOnTopBar;
  return face;
}

}  // namespace restaurant
