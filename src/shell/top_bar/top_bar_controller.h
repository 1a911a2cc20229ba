// The bar across the top of both playable scenes: level, energy, coins and gems. It regenerates energy, flies
// currencies to its counters and opens the panels that sell them. Others find it by searching the scene.
#pragma once

#include "core/message.h"
#include "data/records/game_data.h"
#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "shell/rewards/grant.h"

namespace shell {

class TopBarController : public engine::Component, public core::IMessageHandle {
 public:
  static constexpr std::string_view SHOULD_SHOW_TOP_NOTIFICATION = "should_show_top_notification";
  static constexpr int kEnergyPanelLevel = 4;
  static constexpr int kShopLevel = 5;
  static constexpr int kLastLevel = data::GameData::kLastLevel;

  engine::Ref<engine::Label> levelText, goldText, rubyText, energyText;
  engine::Ref<engine::Label> energyCountDownText, unlimitedEnergyCountDownText;
  engine::Ref<engine::Object> energyCountDown;  // the pill round its text
  engine::Ref<engine::Object> goEnergyNormal, goUnlimitedEnergy;
  engine::Ref<engine::Object> tfGold, tfRuby, tfEnergy, tfUnlimitEnergy;
  engine::Ref<engine::Image> TaskLevelProgress;  // covers the part of the ring that is still to do
  engine::Ref<engine::Object> effCanLevelUp, gemNotification, goStarterPackIcon;
  std::string sfxCollectExperience = "sfx_collect_experience", sfxLvUpAvailable = "sfx_lv_up_available";

  void Handle(const core::Message& message) override;
  void UpdateStatus();
  void CheckNotification();
  void ActiveUnlimitedEnergyUI(bool active);
  void UpdateTextEnergyCountTime(bool active, std::string_view text);

  // Each flies up to five props and counts its counter up to the balance. Only the forms that fly to the bar itself
  // make a sound.
  void SpawnEarnGoldEffect(engine::Vec2 spawnPos, int amount);
  void SpawnEarnGoldEffect(engine::Vec2 spawnPos, engine::Vec2 desPos, int amount);
  void SpawnEarnRubyEffect(engine::Vec2 spawnPos, int amount);
  void SpawnEarnRubyEffect(engine::Vec2 spawnPos, engine::Vec2 desPos, int amount);
  void SpawnEarnEnergyEffect(engine::Vec2 spawnPos, int amount);
  void SpawnEarnEnergyEffect(engine::Vec2 spawnPos, engine::Vec2 desPos, int amount);
  void SpawnEarnUnlimitEnergyEffect(engine::Vec2 spawnPos);
  // Whichever of the above fits the payout.
  void SpawnEarnEffect(const Payout& payout, engine::Vec2 spawnPos, std::optional<engine::Vec2> desPos = {});

  void OnClickEnergyBtn();
  void OnClickCashExchange();
  void OnClickLevelBtn();
  void OnClickOpenShop(std::string_view focusRegion);

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;
  void RefreshEnergyClock();
  void FlyProps(std::string_view picture, engine::Vec2 from, engine::Vec2 to, int amount);
  void FlyProp(std::string_view picture, engine::Vec2 from, engine::Vec2 to, float seconds,
               std::function<void()> landed);
  void CountUp(engine::Ref<engine::Label> counter, int currency, float seconds);

  double timeStamp_ = 0, notiTimeStamp_ = 0;
};

}  // namespace shell
