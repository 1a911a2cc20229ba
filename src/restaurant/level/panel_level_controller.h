// The level panel. It shows the level's progress and rewards and offers the level-up, which itself happens on arrival
// in the restaurant. While a milestone waits to be claimed it shows that instead. A milestone pays once.
#pragma once

#include "data/records/progress_rows.h"
#include "engine/graphics/image.h"
#include "engine/graphics/label.h"

namespace restaurant {

// The current milestone, if all its levels are behind the player.
const data::MilestonesData* WaitingMilestone();
// Opens the level panel, or the end panel once there is neither a level nor a milestone left.
void OpenLevelPanel();

// One level on the milestone strip.
class MileStoneItemController : public engine::Component {
 public:
  static constexpr int kReached = 1, kCurrent = 2, kAhead = 3;

  engine::Ref<engine::Object> GoTick, GoLock, GoCurrent;
  engine::Ref<engine::Label> txtLevel;

  void SetUpData(int status);
};

class PanelLevelController : public engine::Component {
 public:
  engine::Ref<engine::Image> imgProgressBar, imgLevelIcon, imgMilestoneIcon;
  engine::Ref<engine::Label> txtLevel, txtEXP, txtLevelName, txtDay, txtMilestoneTitle, txtLevelTitle;
  engine::Ref<engine::Object> Contain, mlContain;  // the rows of rewards and of markers
  // One of these four is shown: the progress, the level-up with and without its video, the milestone's video.
  engine::Ref<engine::Object> GoLevel, GoLevelUp, GOLevelUpNoAds, GoMileStone;
  engine::Ref<engine::Object> GoMilestoneReward;  // the strip
  engine::Ref<engine::Object> BtnLevelUp, GrayBtnLeveUp, BtnPlayMerge, BtnMilestonReward, GrayBtnMilestonReward;
  // The video buttons of the level and of the milestone, and what stands there while no video is ready.
  engine::Ref<engine::Object> x2Reward1, x2Reward1NoAds, x2Reward2, x2Reward2NoAds;

  void OnBtnLevelUpClick();
  void OnBtnLevelUpx2Click();
  // Reports the level and leaves for the restaurant.
  static void DoLevelUp();
  void OnBtnClaimMilestoneClick();
  void OnBtnClaimMilestoneX2Click();
  void OnBtnPlayMergeClick();
  void OnHide();

 private:
  void OnStart() override;
  void ShowStrip(const data::MilestonesData& milestone);
  void ShowMilestone(const data::MilestonesData& milestone);
  void ShowLevel(const data::PlayerLevelData& level);
  void ShowRewards(const data::KeyValues& rewards);

  // The milestone that this panel offers, which is not the next one once it has been claimed.
  const data::MilestonesData* offered_ = nullptr;
  bool levellingUp_ = false;
};

}  // namespace restaurant
