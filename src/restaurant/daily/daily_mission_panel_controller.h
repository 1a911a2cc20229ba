// The panel of the daily missions: their rows, the strip of chests and the time left until midnight.
// A chest pays once, and only when its turn has come.
#pragma once

#include <array>

#include "core/global_timer.h"
#include "restaurant/daily/daily_mission_ui_item.h"

namespace restaurant {

class DailyMissionPanelController : public engine::Component, public core::ITimer {
 public:
  static constexpr std::array<std::string_view, 5> kChestItems{"209_4_1", "203_7_1", "201_7_1", "205_7_1", "209_4_2"};
  using Chests = std::array<engine::Ref<engine::Object>, kChestItems.size()>;

  engine::Ref<engine::Label> txtTimeCOuntDown;
  std::vector<engine::Ref<DailyMissionUIItem>> DailyMissionUIItems;
  engine::Ref<engine::Image> imgBar;
  Chests List1, ListTick, ListCanClaim;  // closed, claimed, claimable
  engine::Ref<engine::Object> miniPack;

  void SetUpData();
  void CheckDailyMissionMileStone();
  // The first chest is 1.
  void OnMilestoneRewardClick(int ID);
  void OnHide();
  void OnTick() override;

 private:
  void OnStart() override;
  void ShowTimeLeft();
};

}  // namespace restaurant
