// The one state of the merge scene. It starts the board, welcomes the player on arrival, counts the orders that can be
// served, shows toasts and the beginner's hand, and leads the way out: to the restaurant or to the other layout.
#pragma once

#include "core/message.h"
#include "engine/graphics/label.h"
#include "engine/scene/state_machine.h"

namespace board {

class GamePlayState : public engine::State, public core::IMessageHandle {
 public:
  std::vector<engine::Ref<engine::Object>> Background;  // by layout
  engine::Ref<engine::Object> taskBtn, taskNotification, dailyOfferNotification, notification;
  engine::Ref<engine::Label> totalTask;
  engine::Ref<engine::Object> cheat;  // on test devices only
  // A tutorial is speaking, so the hands that come back by themselves keep away.
  bool ignoreLoopTutorial = false;

  void Handle(const core::Message& message) override;

  void MoveToBoard(int boardIndex);
  void OnClickMenuBtn();
  void OnClickTaskBtn();

  // Dropped while another toast shows.
  void ShowNotification(std::string_view text);
  void CheckTaskNotification();
  void CheckShopNotification();

  void IgnoreLoopTutorial(bool Ignore);
  // Each sends the beginner's hand away for the rest of the visit.
  void PassiveTutorialMerge1_4_2(engine::Vec2 from, engine::Vec2 to) { HintMerge("1_2_4", from, to); }
  void PassiveTutorialMerge206_4_2(engine::Vec2 from, engine::Vec2 to) { HintMerge("206_4_2", from, to); }
  void PassiveTutorialMerge206_4_3(engine::Vec2 from, engine::Vec2 to) { HintMerge("206_4_3", from, to); }

 private:
  void OnEnable() override;
  void OnDisable() override;
  engine::Sequence Begin();
  engine::Sequence WatchShop();
  void OnArrival();
  void ShowArrivalTutorial();
  engine::Sequence PointAtGenerator();
  void HintMerge(std::string_view itemID, engine::Vec2 from, engine::Vec2 to);

  engine::Ref<engine::Object> handTutorial_;
};

// For the parts of the merge scene, which never outlive it.
GamePlayState& State();

}  // namespace board
