/*
 * Runs the shop's item section and its refresh button. A refresh is paid for with gems or a video,
 * and both ways end in RefreshItemList, which replaces the draw before the slots read it again.
 * The button is hidden, cooling or ready, as decided by SetUpRefreshButton, and OnTick updates its
 * countdown while it cools.
 */
#include "shop/items/item_freebies_controller.h"

#include "ads/ads_controller.h"
#include "core/message_manager.h"
#include "data/data_controller.h"
#include "shop/items/item_draw.h"
#include "shop/video_offer.h"

namespace shop {

using ads::Ads;

void ItemFreebiesController::OnStart() {
  core::GlobalTimer::Instance()->SubcribeITimer(*this);
  SetUpRefreshButton();
}

void ItemFreebiesController::OnDestroy() {
  // The timer may already be gone when the scene is torn down, so it is tested first.
  if (const auto& timer = core::GlobalTimer::Instance()) timer->UnSubcribeITimer(*this);
}

void ItemFreebiesController::GenerateItems() {
  for (const auto& element : itemElements) element->Init();
}

void ItemFreebiesController::RefreshItemList() {
  Ads().ResetAdsCoolDown(kSlotPlacement);
  // The old draw must be discarded first, or the set-up would restore it. The slots are filled
  // last, from the new one.
  DiscardItemFreebies();
  SetUpItemFreebies();
  // Looks the section up instead of using `this`, since it serves as a plain grant function and
  // the section may not be there.
  if (const auto section = engine::Find<ItemFreebiesController>()) section->GenerateItems();
  RefreshShopMarks();
}

void ItemFreebiesController::SetUpRefreshButton() {
  const bool offered = Ads().CanShowAdsWithQuota(adsName) && Ads().IsRewardVideoAdsReady();
  // Cooling counts only for a button that is shown. A hidden one needs no ticks.
  cooling_ = offered && Ads().HasCooldown(adsName);
  refreshQuotaLeft->SetText(std::to_string(Ads().QuotaLeft(adsName)));
  watchAdsBtn->Owner().SetActive(offered);
  watchAdsBtn->SetUsable(!cooling_);
  if (cooling_) {
    refreshtxtLeft->SetText(CooldownText(Ads().GetAdsCooldownSecond(adsName)));
  } else if (offered) {
    refreshtxtLeft->SetKey("txt_free");
    ReportOffer(adsName);
  }
}

void ItemFreebiesController::OnTick() {
  if (!cooling_) return;
  const int left = Ads().GetAdsCooldownSecond(adsName);
  // At zero the whole button is set up again, which clears cooling_ if the cooldown is over and so
  // ends the ticking work.
  left == 0 ? SetUpRefreshButton() : refreshtxtLeft->SetText(CooldownText(left));
}

void ItemFreebiesController::OnClickRefreshItemList() {
  // Payment comes first: without enough gems the list stays as it is and the player is led to
  // where gems are sold.
  if (!Spend(Currency::kGems, kRefreshPrice, "gem_shop_refresh")) return ShowSectionSelling(Currency::kGems);
  data::Hub().SaveData(false);
  core::Send(core::KeshMessageType::OnDataChange);
  RefreshItemList();
}

void ItemFreebiesController::ClickWatchAd() {
  // The video may have become unavailable since the button was drawn, so a refused click redraws
  // it.
  if (!ads::CanOfferVideo(adsName)) return SetUpRefreshButton();
  ads::ShowRewardedVideo(*this, {.placement = std::string(adsName), .grant = RefreshItemList, .onGranted = [this] {
                                   SetUpRefreshButton();
                                 }});
}

}  // namespace shop
