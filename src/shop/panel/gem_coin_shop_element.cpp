/*
 * Offers a random amount of an item for a video. The amount is drawn into Prefs before it is
 * shown, granted from there and replaced straight after, so the player gets the figure on the
 * card. SetUp redraws the card, and runs again after a grant, at the end of a cooldown and after
 * midnight.
 */
#include "shop/panel/gem_coin_shop_element.h"

#include "ads/ad_routines.h"
#include "ads/ads_controller.h"
#include "data/data_controller.h"
#include "engine/random.h"
#include "engine/services.h"
#include "shell/rewards/reward_panel_controller.h"
#include "shell/top_bar/top_bar_controller.h"
#include "shop/panel/shop_panel_controller.h"
#include "shop/video_offer.h"

namespace shop {
namespace {

using ads::Ads;
using engine::Prefs;

void DrawReward(const std::string& key, int min, int max) {
  Prefs().SetInt(key, engine::Random().Range(min, max));
  Prefs().Save();
}

// ClickWatchAd binds this to copies of its arguments, so it does not touch the card. The amount
// must be read before DrawReward overwrites it with the next one.
void GrantReward(const std::string& itemId, const std::string& key, int min, int max) {
  const int amount = Prefs().GetInt(key);
  const shell::EarnSources sources{.coin = "gem_earn_dailyShop", .gem = "gem_earn_dailyShop"};
  shell::Grant({{itemId, std::to_string(amount)}}, {.currencies = sources, .items = sources});
  data::Hub().SaveData(false);
  shell::RewardPanelController::Spawn(itemId, amount);
  DrawReward(key, min, max);
  if (const auto bar = engine::Find<shell::TopBarController>()) bar->CheckNotification();
  CancelOfferAfterShop();
}

}  // namespace

void GemCoinShopElement::OnStart() {
  if (rewardValueText) SetUp();
}

void GemCoinShopElement::SetUp() {
  const bool available = ads::CanOfferVideo(adsName), cooling = Ads().HasCooldown(adsName);
  freeQuotaLeft->Owner().SetActive(available);
  freeQuotaLeft->SetKey("txt_left", {std::to_string(Ads().QuotaLeft(adsName))});
  watchAdsBtn->SetUsable(available);
  watchAdsBtn->Owner().SetActive(!cooling);
  waitBtn->SetActive(cooling);
  if (cooling) CountCooldown(*countDownText, *this, adsName, kCooldownSlackSeconds, [this] { SetUp(); });
  // SetUp runs many times but the task must start once: AwaitMidnight itself calls SetUp, and
  // would otherwise add another loop each night.
  if (!awaitingMidnight_) awaitingMidnight_ = RunAsync(AwaitMidnight());
  // 0 stands for an amount not drawn yet, so the least amount of an offer has to be above 0.
  if (Prefs().GetInt(RewardKey()) == 0) DrawReward(RewardKey(), rewardValueMin, rewardValueMax);
  rewardValueText->SetText("+" + std::to_string(Prefs().GetInt(RewardKey())));
  if (available) ReportOffer(adsName);
}

void GemCoinShopElement::ClickWatchAd() {
  if (!ads::CanOfferVideo(adsName)) return SetUp();
  ads::ShowRewardedVideo(*this,
                         {.placement = adsName,
                          .grant = std::bind_front(GrantReward, itemId, RewardKey(), rewardValueMin, rewardValueMax),
                          .onGranted = [this] { SetUp(); }});
}

engine::Sequence GemCoinShopElement::AwaitMidnight() {
  while (true) {
    // Taken anew on each round. Waiting for a later date, not merely a different one, keeps a
    // clock that is set back from counting as midnight.
    const core::DateTime today = core::DateTime::Now().Date();
    while (core::DateTime::Now().Date() <= today) co_await engine::RealSeconds(1);
    co_await engine::GameSeconds(kCooldownSlackSeconds);
    Ads().ResetAdsCoolDown(adsName);
    DrawReward(RewardKey(), rewardValueMin, rewardValueMax);
    SetUp();
  }
}

}  // namespace shop
