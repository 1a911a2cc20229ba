// The card of a daily order, with its countdown. Served or timed out, it gives way to the order that follows it.
#pragma once

#include "core/global_timer.h"
#include "restaurant/orders/new_task_ui_item_controller.h"

namespace restaurant {

class DailytaskUIController : public NewTaskUIItemController, public core::ITimer {
 public:
  engine::Ref<engine::Object> Clock;
  engine::Ref<engine::Label> txtTimeCountDown;
  engine::Ref<engine::Image> imgProgressTimeCOuntDown;
  const data::DailyGameTask* DailyGameTask = nullptr;
  LiveOrder kv;
  double timeStamp = 0;  // when the order began
  bool unHappy = false;

  void SetUpData(const LiveOrder& order) override;
  bool CheckCanCompleteTask() override;
  bool IsLive() const override;
  void OnTick() override;
  void OnBtnInfoClick();
  // Opens the same explanation for a player who has never had it.
  void IntroduceOnce();

 private:
  void OnStart() override;
  void OnDestroy() override;
  void SetBaseScore() override {}
  data::ResourceHelper::Figure GetSkeletonDataAssetCustomer(int CustomerIndex) const override;
  void ResetPositionSkeletonGraphicCustomer(int CustomerIndex) override;
  void DoFinish() override;
  void Complete() override;

  double SecondsLeft() const;
  void ShowTimeLeft();
  void GiveWay(bool served);
};

}  // namespace restaurant
