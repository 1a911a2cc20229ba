/*
 * Runs the energy panel, where energy comes from a video, from gems or from a pack. OnStart works
 * out the gem price and shows the video button or its countdown. A refill or a watched video
 * grants and saves the energy, then closes through CloseSatisfied, which clears actionAfterClose.
 * A plain close goes through OnHide with that flag still as Spawn set it, and may lead on to the
 * relax corner, a pack or the gem shop.
 */
#include "shop/energy/buy_energy_controller.h"

#include "ads/ad_routines.h"
#include "ads/ads_controller.h"
#include "ads/relax/relax_corner_controller.h"
#include "core/message_manager.h"
#include "data/data_controller.h"
#include "online/firebase_service_controller.h"
#include "restaurant/daily/daily_missions_controller.h"
#include "shell/kit/motion.h"
#include "shell/rewards/reward_panel_controller.h"
#include "shell/top_bar/top_bar_controller.h"
#include "shop/offers/starter_pack_icon.h"
#include "shop/packs/store_front.h"
#include "shop/panel/shop_panel_controller.h"
#include "shop/payment.h"
#include "shop/video_offer.h"
#include "tutorial/ids.h"
#include "tutorial/start.h"

namespace shop {
namespace {

using data::Hub;

constexpr int kFirstRefillPrice = 5, kMostDoublings = 6;
constexpr int kLastLevelAtFirstPrice = 6;
constexpr int kFirstLevelThatLeadsOn = 5;
constexpr std::string_view kRefillItem = "202_4_5";

// Uses nothing of the panel but its constants, so the grant does not depend on the panel's state.
void GrantVideoEnergy() {
  Hub().AddEnergy(BuyEnergyController::kVideoEnergy, false);
  Hub().SaveData(false);
  shell::RewardPanelController::Spawn(std::string(data::kEnergyKey), BuyEnergyController::kVideoEnergy);
  online::CloudService().LogEarn("energy", BuyEnergyController::kVideoEnergy, "energy_earn_ads");
}

}  // namespace

BuyEnergyController& BuyEnergyController::Spawn() {
  BuyEnergyController& panel = *engine::Instantiate(kBuyEnergyPanel).Get<BuyEnergyController>();
  panel.SetActionAfterClose(true);
  return panel;
}

int BuyEnergyController::RefillPrice(int refillsToday) {
  // Doubles with each refill counted today: 5, 10, 20 and so on up to 5 << 6 = 320, where the
  // clamp holds it.
  return kFirstRefillPrice << std::clamp(refillsToday, 0, kMostDoublings);
}

void BuyEnergyController::OnStart() {
  cost = RefillPrice(Hub().gameData.BuyEnergyByGem);
  txtGem->SetText("x" + std::to_string(cost));
  // Without a video the countdown runs instead, and calls SetUpVideo again to swap the buttons
  // when it is over.
  if (!SetUpVideo())
    CountCooldown(*countDownText, *this, std::string(adsName), kCooldownSlackSeconds, [this] { SetUpVideo(); });
  isTutorial = tutorial::StartOnce(tutorial::kBuyEnergy);
  OfferMiniPack(*miniPack);
  ShowEnergyPack();
  Store().granted.Connect(*this, [this](const std::string&) { ShowEnergyPack(); });
}

bool BuyEnergyController::SetUpVideo() {
  const bool available = ads::CanOfferVideo(adsName);
  watchAdsBtn->SetActive(available);
  waitBtn->SetActive(!available);
  freeQuotaLeft->SetKey("txt_left", {std::to_string(ads::Ads().QuotaLeft(adsName))});
  if (available) ReportOffer(adsName);
  return available;
}

void BuyEnergyController::ShowEnergyPack() {
  // The search leaves out the last pack, so when the first three are bought it stops on the last
  // one, which serves as the fallback and keeps the dereference below valid.
  const auto shown = std::find_if(energyPacks.begin(), energyPacks.end() - 1,
                                  [](const auto& pack) { return !Hub().IsBuyIAPDailyPack(pack->name); });
  for (const auto& pack : energyPacks) pack->SetActive(pack == *shown);
}

void BuyEnergyController::OnBtngemClick() {
  // A click during the closing motion must not pay a second time.
  if (kit::Closing(*this)) return;
  const data::SaveHold hold;
  if (!Spend(Currency::kGems, cost, "gem_spend_energy_buy")) {
    ShowSectionSelling(Currency::kGems);
    // Tells OnHide that the player was already sent to the shop, so closing does not open it
    // again.
    isClickOpenShop = true;
    return miniPack->SetActive(false);
  }
  core::Send(core::KeshMessageType::OnDataChange);
  Hub().AddEnergy(kRefillEnergy, false);
  // A refill at level 6 or below is not counted, so it leaves the next price as it was.
  if (Hub().Level() > kLastLevelAtFirstPrice) ++Hub().gameData.BuyEnergyByGem;
  Hub().SaveData(false);
  shell::RewardPanelController::Spawn(std::string(kRefillItem), 1);
  online::CloudService().LogEarn("energy", kRefillEnergy, "energy_earn_gem");
  restaurant::CountMission(restaurant::mission::kBuyEnergy);
  CloseSatisfied();
}

void BuyEnergyController::ClickWatchAd() {
  // The offer may have lapsed since the button was shown, so it is checked again and the buttons
  // are put right.
  if (!ads::CanOfferVideo(adsName)) return void(SetUpVideo());
  ads::ShowRewardedVideo(
      *this, {.placement = std::string(adsName), .grant = GrantVideoEnergy, .onGranted = [this] { CloseSatisfied(); }});
}

void BuyEnergyController::CloseSatisfied() {
  // Must be cleared before OnHide, which reads it to decide whether to lead on.
  actionAfterClose = false;
  OnHide();
}

void BuyEnergyController::OnHide() {
  // Dismiss comes first so that the panel closes whatever the other conditions say. They only
  // decide whether something follows, and the tutorial and levels below 5 end here.
  if (!kit::Dismiss(*this) || !actionAfterClose || Hub().Level() < kFirstLevelThatLeadsOn || isTutorial) return;
  if (isClickOpenShop) {
    if (const auto relaxCorner = engine::Find<ads::RelaxCornerIcon>()) relaxCorner->OnLinkClick();
    return;
  }
  if (OpenPackOnOffer()) return;
  if (const auto bar = engine::Find<shell::TopBarController>()) bar->OnClickOpenShop(kGemsShop);
  CancelOfferAfterShop();
}

}  // namespace shop
