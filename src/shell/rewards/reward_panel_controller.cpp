/*
 * Shows a reward list as cards and, on closing, sends each card's payouts flying to where they
 * belong. SpawnItemReward lists the cards it makes in activeRewardElements_; OnClickClose notes
 * where currencies should land and starts FlyRewards, which walks those cards and hands their
 * payouts to Fly. Both stages work the payouts out from the entry itself, so no result of the
 * granting has to be passed along.
 */
#include "shell/rewards/reward_panel_controller.h"

#include "core/message_manager.h"
#include "data/data_controller.h"
#include "engine/motion/animator.h"
#include "shell/rewards/flights.h"
#include "shell/rewards/reward_panel_view.h"
#include "shell/top_bar/top_bar_controller.h"
#include "shell/ui_controller.h"

namespace shell {
namespace {

using engine::Vec2;
using Kind = Payout::Kind;

constexpr double kSecondsPerCard = 0.2;
constexpr double kLingerSeconds = 0.5;
constexpr float kHopSeconds = 0.5f;
constexpr float kPropEndScale = 0.5f;
// More copies of one item than this would only hide each other.
constexpr size_t kMostFlightsPerCard = 20;

// Falls back step by step: the inventory button for slots, then the queue, then a fixed point of
// the screen when the hub or its target is absent.
Vec2 TargetOfItem(Kind kind) {
  if (const auto& hub = UIController::Instance()) {
    if (kind == Kind::kInventorySlots && hub->btnInventory) return hub->btnInventory->ScreenPosition();
    if (const auto queue = hub->QueueTarget()) return queue->ScreenPosition();
  }
  return engine::Root().size * Vec2{0.15, 0.9};
}

}  // namespace

RewardElement& RewardElement::Spawn(data::KeyValue reward, engine::Object& parent) {
  RewardElement& card = *engine::Instantiate(kRewardCard, parent).Get<RewardElement>();
  card.reward = std::move(reward);
  return card;
}

// Reads the entry that Spawn assigns after instantiating, so it must not run before Spawn has done
// so.
void RewardElement::OnStart() {
  effect->SetActive(true);
  rewardIcon->SetPicture(IconName(reward.Key));
  rewardAmount->SetText("x" + reward.Value);
}

RewardPanelController& RewardPanelController::Spawn(data::Pack packData) {
  RewardPanelController& panel = *engine::Instantiate(kRewardPanel).Get<RewardPanelController>();
  panel.pack_ = std::move(packData);
  return panel;
}

RewardPanelController& RewardPanelController::Spawn(std::string key, int amount) {
  return Spawn({.Items = {{std::move(key), std::to_string(amount)}}});
}

void RewardPanelController::OnStart() {
  if (pack_) SpawnItemReward(pack_->Items);
}

void RewardPanelController::SetUpData(const data::KeyValues& Items) {
  Grant(Items, {.currencies = EarnSources::Named("discovery"), .items = EarnSources::Named("iap")});
  SpawnItemReward(Items);
}

void RewardPanelController::SpawnItemReward(const data::KeyValues& Items) {
  activeRewardElements_.clear();
  for (const data::KeyValue& reward : Items) {
    // An entry that Grant would skip gets no card either.
    if (!PayoutsOf(reward)) continue;
    // Counts cards made, not entries, and piles the surplus into the last row: with four rows,
    // index 7 goes to row 2, while index 12 would give 4 and is held at 3. At least one row must
    // exist.
    const size_t row = Is1Row ? 0 : std::min(activeRewardElements_.size() / kCardsInARow, rewardParents.size() - 1);
    activeRewardElements_.emplace_back(RewardElement::Spawn(reward, *rewardParents[row]));
  }
  for (const auto& row : rewardParents) row->SetActive(!row->Children().empty());
}

void RewardPanelController::OnClickClose() {
  // A second tap finds the flag already set and starts no second round of flights.
  if (std::exchange(hasClaimReward_, true)) return;
  Destinations destinations;
  if (const auto counters = engine::Find<CoveringCounters>()) {
    destinations = {counters->coins->ScreenPosition(), counters->gems->ScreenPosition(),
                    counters->energy->ScreenPosition()};
  }
  Run(FlyRewards(destinations));
}

engine::Sequence RewardPanelController::FlyRewards(Destinations destinations) {
  Owner().interactable = false;
  Owner().Get<engine::Animator>()->Play("Disappear");
  // Walks a copy, because the list could be refilled during the waits between cards.
  for (const engine::Ref<RewardElement>& card : std::vector(activeRewardElements_)) {
    card->DissableEffect();
    const std::vector<Payout> payouts = PayoutsOf(card->reward).value_or(std::vector<Payout>());
    // An item paid 50 times has 50 payouts but shows 20 flights; a currency sum is a single
    // payout.
    for (size_t i = 0; i < std::min(payouts.size(), kMostFlightsPerCard); ++i) {
      Fly(payouts[i], card->Owner().ScreenPosition(), destinations);
    }
    co_await engine::GameSeconds(kSecondsPerCard);
  }
  // Nothing is left to see, so the wait need not keep fingers from the game.
  Owner().pointerThrough = true;
  co_await engine::GameSeconds(kLingerSeconds);
  // No wait follows Destroy, so the message still goes out in the same step.
  isClose = true;
  Owner().Destroy();
  core::Send(core::KeshMessageType::OnDataChange);
}

void RewardPanelController::Fly(const Payout& payout, Vec2 from, const Destinations& destinations) {
  // Items that give energy pass this branch and fly to a counter as currencies do.
  if (payout.FromItem() && payout.kind != Kind::kEnergy && payout.kind != Kind::kUnlimitedEnergy) {
    ItemProp& prop = ItemProp::Spawn(from, payout.key);
    prop.Animate().MoveBy(Scattered({}), kHopSeconds).With(engine::Ease::kInBack);
    prop.FlyTo(TargetOfItem(payout.kind), kPropEndScale, kHopSeconds);
    data::Hub().hooks.refreshItemQueue();
    return;
  }
  const auto topBar = engine::Find<TopBarController>();
  if (!topBar) return;
  // Starts from the panel's own position, not the card's, and ignores the covering counters.
  if (payout.kind == Kind::kUnlimitedEnergy) return topBar->SpawnEarnUnlimitEnergyEffect(Owner().ScreenPosition());
  const auto destination = payout.kind == Kind::kCoins  ? destinations.coins
                           : payout.kind == Kind::kGems ? destinations.gems
                                                        : destinations.energy;
  topBar->SpawnEarnEffect(payout, payout.FromItem() ? from : Scattered(from), destination);
}

}  // namespace shell
