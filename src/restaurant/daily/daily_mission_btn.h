// The button that opens the daily missions and wears their red dot. It hides until they are unlocked.
#pragma once

#include "engine/scene/object.h"

namespace restaurant {

class DailyMissionBtn : public engine::Component {
 public:
  engine::Ref<engine::Object> goNotification;
  // The top bar's gives way to the restaurant menu's own.
  bool IsOnTopBar = false;

  void OnBtnClick();
  void SetActiveNotification(bool active);

 private:
  void OnStart() override;
};

engine::Object& AddDailyMissionBtn(engine::Object& parent, bool isOnTopBar);

}  // namespace restaurant
