// The pop-up that shows a list of rewards as cards and, when it is closed, flies each to where it went.
// Closing never grants: either the caller has granted (Spawn) or the pop-up did when it opened (SetUpData).
#pragma once

#include "data/records/pack.h"
#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "shell/rewards/grant.h"

namespace shell {

// One card.
class RewardElement : public engine::Component {
 public:
  data::KeyValue reward;
  engine::Ref<engine::Image> rewardIcon;
  engine::Ref<engine::Label> rewardAmount;
  engine::Ref<engine::Object> effect;

  static RewardElement& Spawn(data::KeyValue reward, engine::Object& parent);
  void DissableEffect() { effect->SetActive(false); }
  const std::string& GetSprite() const { return rewardIcon->PictureName(); }

 private:
  void OnStart() override;
};

// Carried by a panel that covers the top bar with counters of its own: while it is open, currencies fly to these.
struct CoveringCounters : engine::Component {
  engine::Ref<engine::Object> coins, gems, energy;
};

class RewardPanelController : public engine::Component {
 public:
  static constexpr size_t kCardsInARow = 3;

  std::vector<engine::Ref<engine::Object>> rewardParents;  // the rows, from the top
  bool Is1Row = false;
  bool isClose = false;  // the flights are over

  // Opens the pop-up on rewards that have been granted.
  static RewardPanelController& Spawn(data::Pack packData);
  static RewardPanelController& Spawn(std::string key, int amount);

  // Grants the rewards of a discovery, then shows them.
  void SetUpData(const data::KeyValues& Items);
  void SpawnItemReward(const data::KeyValues& Items);
  void OnClickClose();

 private:
  // Where coins, gems and energy go; nothing means the top bar.
  struct Destinations {
    std::optional<engine::Vec2> coins, gems, energy;
  };

  void OnStart() override;
  engine::Sequence FlyRewards(Destinations destinations);
  void Fly(const Payout& payout, engine::Vec2 from, const Destinations& destinations);

  std::optional<data::Pack> pack_;
  std::vector<engine::Ref<RewardElement>> activeRewardElements_;
  bool hasClaimReward_ = false;
};

}  // namespace shell
