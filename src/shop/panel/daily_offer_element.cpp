/*
 * Hands out a daily supply and keeps the day of its claim. Free, coin and video claims all end in
 * Claim, which queues the item, and in OnClaimed, which refreshes the card and the shop around it.
 * The free, coin and video clicks check IsOfferActive again first, as the card may have gone stale
 * since SetUp drew it.
 */
#include "shop/panel/daily_offer_element.h"

#include "ads/ads_controller.h"
#include "board/game_play_state.h"
#include "board/panels/list_item_info_panel_controller.h"
#include "core/message_manager.h"
#include "data/data_controller.h"
#include "engine/services.h"
#include "restaurant/daily/daily_missions_controller.h"
#include "shell/rewards/reward_panel_controller.h"
#include "shop/notice.h"
#include "shop/panel/shop_panel_controller.h"
#include "shop/payment.h"
#include "shop/video_offer.h"

namespace shop {
namespace {

using data::Hub;

void Claim(const std::string& adsName, const std::string& itemId) {
  Hub().AddItemInQueue(data::NewItem(itemId), false);
  Hub().SaveData(false);
  engine::Prefs().SetInt(adsName, core::DateTime::Now().DayOfYear());
  engine::Prefs().Save();
  shell::RewardPanelController::Spawn(itemId, 1);
  if (const auto state = engine::Find<board::GamePlayState>()) state->CheckShopNotification();
}

}  // namespace

// Prefs holds the day of the year of the last claim: claimed on day 32, the supply is off for the
// rest of day 32 and back on day 33. The default of -1 matches no day, so a supply never claimed
// is active.
bool DailyOfferElement::IsOfferActive(std::string_view adsName) {
  return engine::Prefs().GetInt(adsName, -1) != core::DateTime::Now().DayOfYear();
}

void DailyOfferElement::SetUp() {
  const bool active = IsOfferActive(adsName);
  claimBtn->SetActive(active);
  disableBtn->SetActive(!active);
  gemBtn->SetActive(isAdsReward && !active && !ads::Ads().IsRewardVideoAdsReady());
  countDownText->SetKey("txt_left", {active ? "1" : "0"});
  if (active) ReportOffer(adsName);
}

void DailyOfferElement::OnClaimed() {
  SetUp();
  const auto shop = Owner().GetInParents<ShopPanelController>();
  if (isAdsReward) shop->SetUpDailySupplies();
  shop->CheckPigNotification();
  shop->actionAfterClose = false;
}

void DailyOfferElement::OnClickFreeBtn() {
  if (!IsOfferActive(adsName)) return SetUp();
  // The coin supply is the one that carries the pouch, so this is reached by way of
  // OnClickCoinBtn.
  if (itemId == kGemPouch) restaurant::CountMission(restaurant::mission::kClaimDailySupply);
  Claim(adsName, itemId);
  OnClaimed();
}

void DailyOfferElement::OnClickCoinBtn(int cost) {
  if (!IsOfferActive(adsName)) return SetUp();
  if (!Spend(Currency::kCoins, cost, "coin_spend_dailyOffer")) return ShowSectionSelling(Currency::kCoins);
  // Lives to the end of the method, so it spans the save inside Claim too.
  const data::SaveHold hold;
  core::Send(core::KeshMessageType::OnDataChange);
  OnClickFreeBtn();
}

// Claim is bound to copies of the two names, so the grant itself needs nothing of this card; only
// onGranted does.
ads::RewardedVideo DailyOfferElement::VideoClaim() {
  using Record = ads::RewardedVideo::Record;
  return {.placement = adsName,
          .record = adsName.empty() ? Record::kNever : Record::kBeforeGrant,
          .grant = std::bind_front(Claim, adsName, itemId),
          .onGranted = [this] { OnClaimed(); }};
}

void DailyOfferElement::ClickWatchAd() {
  if (!IsOfferActive(adsName)) return SetUp();
  if (!ads::Ads().IsRewardVideoAdsReady()) return ShowNotice("txt_no_video_yet");
  ads::ShowRewardedVideo(*this, VideoClaim());
}

void DailyOfferElement::OnBtnGemClick() {
  // Has no IsOfferActive check, since SetUp shows this button only once today's claim is spent.
  if (Spend(Currency::kGems, kGemPrice, "")) ads::RewardWithoutVideo(*this, VideoClaim());
}

void DailyOfferElement::OnClickInfoBtn() { board::ListItemInfoPanelController::Spawn(itemId); }

}  // namespace shop
