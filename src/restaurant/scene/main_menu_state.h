// The restaurant's menu. Each time the player arrives in the scene, it raises the level if its tasks are all done, pays
// for it and renovates its piece; when there was nothing to celebrate, it may open one offer instead.
// A save sees a level-up whole or not at all.
#pragma once

#include <optional>

#include "core/message.h"
#include "data/records/decoration.h"
#include "data/records/progress_rows.h"
#include "engine/graphics/label.h"
#include "restaurant/scene/canvas_states.h"

namespace restaurant {

class MainMenuState : public CanvasState, public core::IMessageHandle {
 public:
  MainMenuState() : CanvasState(50, 160) {}

  engine::Ref<engine::Object> decorationBtn, itemInQueuePosition, BtnDailyMission, taskNotification;
  engine::Ref<engine::Label> totalTask;

  void Handle(const core::Message& message) override;

  void OnClickStartBtn();
  void OnClickTaskBtn();
  void OnClickSettingBtn();
  void OnClickDecorationBtn();
  void CheckTaskNotification();
  void SetActiveBtnDailyMission() { BtnDailyMission->SetActive(true); }
  engine::Sequence LoadMergeScene();
  void RefreshDecorationBtn();
  void CheckShowStory_OpenRes2();
  void ShowRateUsPrefab();
  // Only for a player who is not signed in, once the rewards on screen have flown.
  void ShowLoginPanelPrefab();
  void CallBackShowRelax();

  // The arrival: main_menu_state_arrival.cpp.
  // Answers whether the level rose or the portal was given.
  engine::Sequence CheckFinishAllTask(engine::Request<bool> result);
  void ClaimReward(const data::KeyValues& rewards);

 private:
  void OnAwake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  engine::Sequence Arrive();
  engine::Sequence OfferLogin();
  engine::Sequence LevelUp(data::PlayerLevelData level);  // a copy, held across the waits
  void RaiseLevel(const data::PlayerLevelData& level, const std::optional<data::FurnitureChoice>& choice);
  engine::Sequence OfferSkins(data::FurnitureChoice choice);
  bool GivePortalWhenDue();
  // `quiet`: the level-up check ended well and found nothing.
  void RunArrivalChecks(bool quiet);
  // Answers whether their tutorial has started.
  bool IntroduceMissions();
  bool OpenShopWhenDue();
  void CheckStarterPack();
};

}  // namespace restaurant
