/*
 * Pays out rewards and shows them flying to where they belong, and opens a few panels and side
 * menus. Most rewards go through Grant, which returns the payouts, and each payout then becomes an
 * icon aimed at a top bar counter or at the item queue. Task rewards in currency use the top bar's
 * own effects instead. The top bar is looked up at each use, so the code also works in a scene
 * without one.
 */
#include "shell/ui_controller.h"

#include "board/panels/info_detail_controller.h"
#include "board/panels/list_item_info_panel_controller.h"
#include "data/data_controller.h"
#include "restaurant/level/discovery_rewards_panel.h"
#include "shell/rewards/flights.h"
#include "shell/top_bar/top_bar_controller.h"
#include "shop/energy/buy_energy_controller.h"
#include "tutorial/start.h"

namespace shell {
namespace {

constexpr int kOrderInfoLevel = 3;

using engine::Object;
using Kind = Payout::Kind;

GrantRule ItemRule() {
  return {.items = EarnSources::Named("reward").WithoutEnergy(), .announcesEnergy = true, .announcesEnergyItems = true};
}

// Starts from the rule for items and adds a source for currencies, so a change to ItemRule reaches
// orders too.
GrantRule OrderRule() {
  GrantRule rule = ItemRule();
  rule.currencies = EarnSources::Named("Task").WithoutEnergy();
  return rule;
}

// Rewards carry their amounts as text, so 50 becomes "50".
data::KeyValue Sum(std::string_view currency, int value) { return {std::string(currency), std::to_string(value)}; }

// Kinds without a counter of their own, such as items, give 0, which sends GetFlyAnimationTarget
// on to the queue.
int FamilyOf(Kind kind) {
  return kind == Kind::kCoins    ? data::family::kCoins
         : kind == Kind::kGems   ? data::family::kGems
         : kind == Kind::kEnergy ? data::family::kEnergy
                                 : 0;
}

}  // namespace

void UIController::OnShowInfo(data::ItemPtr iid) { InfoDetailController->SetUpData(std::move(iid)); }

void UIController::ShowLisItemByItemTypeID(std::string_view ID) {
  // Panels already open are destroyed first, so that a new one replaces them instead of piling up.
  for (const auto& open : engine::FindAll<board::ListItemInfoPanelController>()) open->Owner().Destroy();
  board::ListItemInfoPanelController::Spawn(ID);
}

engine::Ref<Object> UIController::GetFlyAnimationTarget(int TypeItemID) const {
  const auto topBar = engine::Find<TopBarController>();
  if (topBar && TypeItemID == data::family::kGems) return topBar->rubyText->Owner();
  if (topBar && TypeItemID == data::family::kCoins) return topBar->goldText->Owner();
  if (topBar && TypeItemID == data::family::kEnergy) return topBar->energyText->Owner();
  // Also the target for currencies when the scene has no top bar.
  return QueueTarget();
}

void UIController::FlyIcon(const Payout& payout, const Object& from, bool drifts) const {
  std::function<void()> landed;
  // An item's queue is refreshed only on landing, so the picture arrives before the queue redraws.
  // Currencies need no such step.
  if (payout.kind == Kind::kItem) landed = [] { data::Hub().hooks.refreshItemQueue(); };
  ItemDoneTaskController::Spawn(from.ScreenPosition())
      .SetUpData(payout.key, GetFlyAnimationTarget(FamilyOf(payout.kind)), std::move(landed), drifts);
}

void UIController::GrantAndFly(const data::KeyValue& reward, const GrantRule& rule, const Object& from, bool drifts) {
  // The reward is granted in full before the first icon leaves; the flight is only for show. Each
  // payout gets one icon, whatever its amount.
  for (const Payout& payout : Grant({reward}, rule)) FlyIcon(payout, from, drifts);
}

void UIController::SpawnReward(const std::string& rewardID, const Object& spawnPosition, bool ajustSpawnPos) {
  GrantAndFly({rewardID, "1"}, ItemRule(), spawnPosition, ajustSpawnPos);
}

void UIController::SpawnTaskReward(const data::GameTask& gameTask, const Object* tf) {
  // A gated task ends here: it grants nothing and does not reach the tutorial check at the end.
  if (gameTask.IsGated()) return;
  const Object& from = tf ? *tf : Owner();
  const auto topBar = engine::Find<TopBarController>();
  // Granting does not depend on the top bar. Without one, currencies are still paid and just their
  // effect is left out.
  for (const Payout& payout : Grant(gameTask.Rewards, OrderRule())) {
    if (payout.FromItem()) {
      FlyIcon(payout, from, true);
    } else if (topBar) {
      // The start is scattered so that several payouts from one place do not fly as a single pile.
      topBar->SpawnEarnEffect(payout, Scattered(from.ScreenPosition()));
    }
  }
  // Checked after the payout, at exactly level 3; a task finished at a higher level does not start
  // it.
  if (data::Hub().Level() == kOrderInfoLevel) tutorial::StartOnce(tutorial::kOrderInfo);
}

// Shows the flight alone and adds no experience; the caller has to do that. Without a top bar
// nothing is shown.
void UIController::SpawnRewardExp(const Object& spawnPosition, bool ajustSpawnPos) {
  if (const auto topBar = engine::Find<TopBarController>()) {
    ItemDoneTaskController::Spawn(spawnPosition.ScreenPosition())
        .SetUpData("Exp", topBar->levelText->Owner(), {}, ajustSpawnPos);
  }
}

void UIController::SpawnRewardCoin(int value, const Object& spawnPosition, bool ajustSpawnPos) {
  GrantAndFly(Sum(data::kCoinKey, value), {}, spawnPosition, ajustSpawnPos);
}

void UIController::SpawnRewardGem(int value, const Object& spawnPosition, bool ajustSpawnPos) {
  GrantAndFly(Sum(data::kGemKey, value), {}, spawnPosition, ajustSpawnPos);
}

void UIController::SpawnRewardEnergy(int value, const Object& spawnPosition, bool ajustSpawnPos) {
  GrantAndFly(Sum(data::kEnergyKey, value), {.announcesEnergy = true}, spawnPosition, ajustSpawnPos);
}

void UIController::SpawnItemReward(const std::string& rewardID, const Object& spawnPosition, bool ajustSpawnPos) {
  // Puts the item in the queue directly instead of going through Grant, so no grant rule applies.
  // It is queued before the icon flies, because the landing refreshes the queue.
  data::Hub().AddItemInQueue(data::NewItem(rewardID), false);
  FlyIcon({Kind::kItem, 1, rewardID}, spawnPosition, ajustSpawnPos);
}

void UIController::ShowDiscoveryReward(const std::string& ItemID, int Level) {
  engine::Instantiate(restaurant::kDiscoveryRewardsPanel)
      .Get<restaurant::DiscoveryRewardsPanel>()
      ->SetUpData(ItemID, Level);
}

void UIController::Play(const engine::Ref<engine::Animator>& menu, std::string_view state) {
  // A menu that was not assigned is passed over, so the calls for all menus can be made
  // regardless.
  if (menu) menu->Play(state);
}

void UIController::ShowBuyEnergy() { shop::BuyEnergyController::Spawn(); }

// The flag has no effect; all five menus are shown either way.
void UIController::ShowAllMainMenuUI(bool) {
  ShowLeft();
  ShowRight();
  ShowBottomLeft();
  ShowBottomRight();
  ShowTopRight();
}

void UIController::HideAllMainMenuUI(bool) {
  HideLeft();
  HideRight();
  HideBottomRight();
  HideBottomLeft();
  HideTopRight();
}

// Adds two states named after the menu: "Left" gives "LeftOn" and "LeftOff", the names to pass to
// Play. On slides from `away` to 0, 0 and Off goes back, each in 0.35 seconds. With `away` at
// -300, 0 the x runs from -300 to 0 and y stays at 0. Both axes are keyed, so the menu's place
// when shown is 0, 0.
engine::Animator& SideMenu(Object& menu, const std::string& name, engine::Vec2 away) {
  constexpr float kSeconds = 0.35f;
  const auto slide = [](engine::Vec2 from, engine::Vec2 to, engine::Ease ease) {
    return engine::Clip(kSeconds)
        .Key("", engine::Channel::kX, {{0, from.x}, {kSeconds, to.x, ease}})
        .Key("", engine::Channel::kY, {{0, from.y}, {kSeconds, to.y, ease}});
  };
  engine::Animator& animator = menu.Add<engine::Animator>();
  animator.realTime = true;
  return animator.Add(name + "On", slide(away, {}, engine::Ease::kOutBack))
      .Add(name + "Off", slide({}, away, engine::Ease::kInBack));
}

}  // namespace shell
