// The card of one order: what it asks for, what it pays, and the customer who waits for it.
// Serving tests the order again at the last moment, and pays once however often the button is pressed.
#pragma once

#include "data/resource_helper.h"
#include "engine/motion/skeleton.h"
#include "restaurant/daily/daily_tasks_manager.h"
#include "shell/widgets/display_item.h"

namespace restaurant {

class NewTaskUIController;

class NewTaskUIItemController : public engine::Component {
 public:
  engine::Ref<engine::Skeleton> SkeletonGraphicCustomer;
  // One for each condition row; the dot says that the shop has the item.
  std::vector<engine::Ref<shell::DisplayItem>> TaskRequireItems;
  std::vector<engine::Ref<engine::Object>> goShopNotification;
  std::vector<engine::Ref<shell::DisplayItem>> TaskRewardItems;
  engine::Ref<engine::Object> BtnFinish, BtnFastFinish;
  const data::GameTask* gameTask = nullptr;
  int Score = 0;                // the higher, the nearer the front
  bool PreCheckFinish = false;  // has been finishable before
  bool isFinish = false;
  bool IsDailyTask = false;

  void SetUpData(const data::GameTask& task);
  virtual void SetUpData(const LiveOrder& /*kv*/) {}
  virtual bool CheckCanCompleteTask();
  // Whether the order is still to be served.
  virtual bool IsLive() const;
  void CheckShopNotification();

  void OnBtnFinishClick();
  // For developers: takes no items.
  void OnBtnFastFinishClick();

 protected:
  virtual void SetBaseScore();
  virtual data::ResourceHelper::Figure GetSkeletonDataAssetCustomer(int CustomerIndex) const;
  virtual void ResetPositionSkeletonGraphicCustomer(int CustomerIndex);
  virtual void DoFinish() { Run(ServeShortly()); }
  // Records the order as served, pays for it and removes the card.
  virtual void Complete();

  // Takes the items and completes the order, or lets the button work again if it can no longer be served.
  void Serve();
  void Play(std::string_view animation);
  NewTaskUIController& Bar() const;

 private:
  engine::Sequence ServeShortly();
  void ShowRewards();
  void ShowCustomer();
  // Answers how many rows are met.
  size_t TickConditions();

  int _taskScore = 0;
  bool serving_ = false;
};

}  // namespace restaurant
