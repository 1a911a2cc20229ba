// One row of the mission panel. It pays its mission once, and only when it has been reached.
#pragma once

#include "data/records/progress_rows.h"
#include "engine/graphics/image.h"
#include "engine/graphics/label.h"

namespace restaurant {

class DailyMissionUIItem : public engine::Component {
 public:
  engine::Ref<engine::Object> goInfo, goClaimed, btnClaim, btnFind;
  engine::Ref<engine::Image> imgIcon, imgProgress;
  engine::Ref<engine::Label> txtName, txtReward, txtCount;
  engine::Ref<engine::Object> iconEnergy, iconGem, iconCash;
  int ID = 0;

  // A claimable row moves to the top of the list, a claimed one to the bottom.
  void SetUpData();
  void OnBtnClaimClick();
  // Leads to where the mission can be done.
  void OnBtnFindClick();

 private:
  data::KeyValue Reward() const;

  const data::DailyMissionsData* data_ = nullptr;
};

}  // namespace restaurant
