/*
 * Keeps the bar's labels in step with the balances in data::Hub(). Starting and each handled
 * message lead to UpdateStatus, while OnUpdate runs one timer for energy and a slower one for the
 * gem badge. The earn effects grant nothing: they fly pictures to a target and count a label up to
 * the balance found in the hub. The labels and objects must be assigned before OnStart, because
 * UpdateStatus uses them at once.
 */
#include "shell/top_bar/top_bar_controller.h"

#include "ads/ads_controller.h"
#include "core/audio/audio_controller.h"
#include "core/message_manager.h"
#include "data/data_controller.h"
#include "engine/random.h"
#include "engine/services.h"
#include "engine/time.h"
#include "restaurant/decoration/decoration_skin_panel.h"
#include "restaurant/level/panel_level_controller.h"
#include "shell/kit/widgets.h"
#include "shop/energy/buy_energy_controller.h"
#include "shop/energy/cash_exchange_controller.h"
#include "shop/panel/shop_panel_controller.h"

namespace shell {
namespace {

using core::KeshMessageType;
using data::Collectible;
using data::DataController;
using data::Hub;
using engine::Vec2;

constexpr double kBadgeRefreshSeconds = 30;

constexpr int kMostProps = 5;
constexpr float kFlightSeconds = 1, kSecondsBetweenProps = 0.1f;
// A flight swings out sideways by a random number of these steps at each end.
constexpr int kWidestSwing = 10;
constexpr float kSwingStep = 30;

// Counting begins at 0.8 seconds, just before the first prop lands at 1, and for coins and gems
// ends at 1.3, while a fifth prop is still on its way until 1.4.
constexpr float kCountUpDelay = 0.8f, kCountUpSeconds = 0.5f, kEnergyCountUpSeconds = 0.51f;

}  // namespace

void TopBarController::OnStart() {
  UpdateStatus();
  core::Subscribe(KeshMessageType::OnDataChange, *this);
  core::Subscribe(KeshMessageType::OnGainExp, *this);
  CheckNotification();
}

void TopBarController::OnDestroy() {
  core::Unsubscribe(KeshMessageType::OnDataChange, *this);
  core::Unsubscribe(KeshMessageType::OnGainExp, *this);
}

// The labels are refreshed whichever message arrives; gained experience also plays a sound, a
// different one once a level-up is possible.
void TopBarController::Handle(const core::Message& message) {
  UpdateStatus();
  if (message.type == KeshMessageType::OnGainExp) {
    core::AudioController::Instance()->PlaySfx(Hub().CanLevelUp() ? sfxLvUpAvailable : sfxCollectExperience);
  }
}

void TopBarController::UpdateStatus() {
  levelText->SetText(std::to_string(Hub().Level()));
  goldText->SetText(std::to_string(Hub().Gold()));
  rubyText->SetText(std::to_string(Hub().Gem()));
  energyText->SetText(std::to_string(Hub().Energy()));
  // The image is a cover, so it shows what is missing: progress of 0.75 leaves a fill of 0.25, and
  // full progress leaves 0.
  TaskLevelProgress->fillAmount = 1 - Hub().GetTaskLevelProgress();
  // The glow needs the cover to be gone entirely. For a level without data the glow keeps the
  // state it had.
  if (Hub().GetPlayerLevelData(Hub().Level())) effCanLevelUp->SetActive(TaskLevelProgress->fillAmount == 0);
  ActiveUnlimitedEnergyUI(Hub().IsInfinityEnergy);
}

void TopBarController::ActiveUnlimitedEnergyUI(bool active) {
  goEnergyNormal->SetActive(!active);
  goUnlimitedEnergy->SetActive(active);
}

void TopBarController::UpdateTextEnergyCountTime(bool active, std::string_view text) {
  energyCountDown->SetActive(active);
  if (active) energyCountDownText->SetText(text);
}

void TopBarController::CheckNotification() {
  const auto& ads = ads::AdsController::Instance();
  // The badge needs all four conditions. The preference counts as 1 until OnClickOpenShop stores
  // 0, and from then on the badge stays off while that value is kept.
  gemNotification->SetActive(engine::Prefs().GetInt(SHOULD_SHOW_TOP_NOTIFICATION, 1) == 1 &&
                             ads->CanShowAds("Ad_Gem") && ads->IsRewardVideoAdsReady() && Hub().Level() >= kShopLevel);
}

void TopBarController::OnUpdate() {
  const double now = engine::Time().Game();
  if (now - timeStamp_ > 1) {
    timeStamp_ = now;
    RefreshEnergyClock();
  }
  if (now - notiTimeStamp_ > kBadgeRefreshSeconds) {
    notiTimeStamp_ = now;
    CheckNotification();
  }
}

void TopBarController::RefreshEnergyClock() {
  using core::ToolHelper::GetTextTime;
  // Unlimited energy comes first, so nothing regenerates here while it lasts.
  if (Hub().IsInfinityEnergy) {
    unlimitedEnergyCountDownText->SetText(GetTextTime(Hub().GetInfinityEnergyRemain(), true));
  } else if (Hub().Energy() < DataController::ENERGY_MAX) {
    const double now = core::ToolHelper::ConvertToUnixTimeNow();
    // Taken before RegenerateEnergy runs, so this tick's countdown is measured from the time stamp
    // as it stood until then. After 30 whole seconds the text shows the cooldown less 30.
    const double waited = std::trunc(now - Hub().gameData.EnergyTimeStamp);
    // The bar subscribes to this message itself, so its own energy label follows through Handle.
    if (Hub().RegenerateEnergy(now)) core::Send(KeshMessageType::OnDataChange);
    UpdateTextEnergyCountTime(true, GetTextTime(DataController::ENERGY_COOLDOWN - waited, true));
  } else {
    UpdateTextEnergyCountTime(false, "");
  }
}

void TopBarController::SpawnEarnGoldEffect(Vec2 spawnPos, int amount) {
  core::PlaySound("sfx_collect_coins");
  SpawnEarnGoldEffect(spawnPos, tfGold->ScreenPosition(), amount);
}

void TopBarController::SpawnEarnGoldEffect(Vec2 spawnPos, Vec2 desPos, int amount) {
  FlyProps(kit::kCoinIcon, spawnPos, desPos, amount);
  CountUp(goldText, Collectible::kGold, kCountUpSeconds);
}

void TopBarController::SpawnEarnRubyEffect(Vec2 spawnPos, int amount) {
  core::PlaySound("sfx_collect_gems");
  SpawnEarnRubyEffect(spawnPos, tfRuby->ScreenPosition(), amount);
}

void TopBarController::SpawnEarnRubyEffect(Vec2 spawnPos, Vec2 desPos, int amount) {
  FlyProps(kit::kGemIcon, spawnPos, desPos, amount);
  CountUp(rubyText, Collectible::kGem, kCountUpSeconds);
}

void TopBarController::SpawnEarnEnergyEffect(Vec2 spawnPos, int amount) {
  core::PlaySound("sfx_collect_energy");
  // Only one of the two energy counters is active at a time, so the props head for the icon that
  // is showing.
  SpawnEarnEnergyEffect(spawnPos, (Hub().IsInfinityEnergy ? tfUnlimitEnergy : tfEnergy)->ScreenPosition(), amount);
}

void TopBarController::SpawnEarnEnergyEffect(Vec2 spawnPos, Vec2 desPos, int amount) {
  FlyProps(kit::kEnergyIcon, spawnPos, desPos, amount);
  CountUp(energyText, Collectible::kEnergy, kEnergyCountUpSeconds);
}

void TopBarController::SpawnEarnUnlimitEnergyEffect(Vec2 spawnPos) {
  core::PlaySound("sfx_collect_energy");
  // The item may only have joined the queue, in which case nothing is running to show.
  FlyProp("icon_UnlimitedEnergy", spawnPos, tfEnergy->ScreenPosition(), kFlightSeconds,
          [this] { ActiveUnlimitedEnergyUI(Hub().InfinityEnergyTimeStamp() >= 0); });
}

// Without a desPos the form that flies to the bar is chosen, and with it the sound. Unlimited
// energy ignores desPos, and a kind not listed here, such as an item, shows nothing.
void TopBarController::SpawnEarnEffect(const Payout& payout, Vec2 spawnPos, std::optional<Vec2> desPos) {
  const int amount = payout.amount;
  switch (payout.kind) {
    case Payout::Kind::kCoins:
      return desPos ? SpawnEarnGoldEffect(spawnPos, *desPos, amount) : SpawnEarnGoldEffect(spawnPos, amount);
    case Payout::Kind::kGems:
      return desPos ? SpawnEarnRubyEffect(spawnPos, *desPos, amount) : SpawnEarnRubyEffect(spawnPos, amount);
    case Payout::Kind::kEnergy:
      return desPos ? SpawnEarnEnergyEffect(spawnPos, *desPos, amount) : SpawnEarnEnergyEffect(spawnPos, amount);
    case Payout::Kind::kUnlimitedEnergy: return SpawnEarnUnlimitEnergyEffect(spawnPos);
    default: return;
  }
}

void TopBarController::FlyProps(std::string_view picture, Vec2 from, Vec2 to, int amount) {
  // The props leave together and land in turn because each takes longer: an amount of 3 gives
  // flights of 1, 1.1 and 1.2 seconds. An amount of 100 still gives five, and zero or less gives
  // none.
  for (int i = 0; i < std::min(amount, kMostProps); ++i) {
    FlyProp(picture, from, to, kFlightSeconds + kSecondsBetweenProps * static_cast<float>(i), {});
  }
}

void TopBarController::FlyProp(std::string_view picture, Vec2 from, Vec2 to, float seconds,
                               std::function<void()> landed) {
  engine::Object& prop = kit::Picture(Owner(), picture, {88, 88}).Named("spline");
  prop.Add<engine::Canvas>(kit::kFlightOrder);
  prop.SetScreenPosition(from);
  // The two control points of the curve are shifted sideways only, the first to the left of the
  // start and the second to the right of the target. A draw of 4 shifts a point by 4 * 30 = 120.
  const Vec2 leaving = from - Vec2{engine::Random().Range(0, kWidestSwing + 1), 0} * kSwingStep;
  const Vec2 arriving = to + Vec2{engine::Random().Range(0, kWidestSwing + 2), 0} * kSwingStep;
  Animate(prop).CurveToScreen(leaving, arriving, to, seconds).With(engine::Ease::kInOutStrong).Then([&prop, landed] {
    prop.Destroy();
    // Currency props pass an empty function, so it has to be tested before the call.
    if (landed) landed();
  });
}

// Both ends are read late, so that a balance that changes during the flight is never overwritten by a stale one.
void TopBarController::CountUp(engine::Ref<engine::Label> counter, int currency, float seconds) {
  // The state lives in the lambda: the first step reads the starting number from the label, after
  // the delay, and later steps reuse it. From 100 to a balance of 150, half way shows 125. If
  // UpdateStatus has already written 150 by then, both ends are equal and the number stands still.
  const auto count = [counter, currency, from = std::optional<double>()](float progress) mutable {
    if (!from) from = data::ParseInt(counter->Text());
    const double balance = Hub().GetCollectibleById(currency).amount;
    counter->SetText(std::to_string(std::lround(std::lerp(*from, balance, double{progress}))));
  };
  Animate().Value(0, 1, seconds, count).After(kCountUpDelay).With(engine::Ease::kLinear);
}

void TopBarController::OnClickEnergyBtn() {
  // Below level 4 a tap does nothing, which agrees with the plus that the view shows from the same
  // level.
  if (Hub().Level() >= kEnergyPanelLevel) shop::BuyEnergyController::Spawn();
}

void TopBarController::OnClickCashExchange() { engine::Instantiate(shop::kCashExchangePanel); }

void TopBarController::OnClickLevelBtn() {
  // The level panel is kept from opening on top of a decoration panel that is still in the scene.
  if (!engine::Find<restaurant::DecorationSkinPanel>()) restaurant::OpenLevelPanel();
}

void TopBarController::OnClickOpenShop(std::string_view focusRegion) {
  if (Hub().Level() < kShopLevel) return;
  // Stored before CheckNotification runs below, so that the badge goes out with this very tap.
  engine::Prefs().SetInt(SHOULD_SHOW_TOP_NOTIFICATION, 0);
  shop::ShopPanelController::Spawn(focusRegion);
  CheckNotification();
}

}  // namespace shell
