/*
 * Decides when the ad-free offer is visible and hands out its reward. The icon works out its own
 * visibility when it starts and again on each OnDataChange message. A granted video runs
 * BeginAdFreeSpell, which clears the interstitial count and then sends that message, so a visible
 * icon hides itself without knowing about the panel.
 */
#include "ads/remove_ads/remove_ads.h"

#include "ads/ad_routines.h"
#include "core/global_timer.h"
#include "core/message_manager.h"
#include "core/time_base.h"
#include "engine/services.h"
#include "shell/kit/motion.h"

namespace ads {
namespace {

using core::KeshMessageType;
using engine::Prefs;

constexpr int kInterstitialsBeforeOffer = 3;

void BeginAdFreeSpell() {
  Prefs().SetFloat(REMOVE_ADS_TIMESTAMP, static_cast<float>(core::TimerNow()));
  Prefs().Save();
  // The count must be zero before the message goes out, because the icon's handler reads it at
  // once through IsRemoveAdsActive.
  Ads().interstitialCount = 0;
  core::Send(KeshMessageType::OnDataChange);
  Ads().HideBannerAds();
}

}  // namespace

bool RemoveAdsIcon::IsRemoveAdsActive() {
  // With a limit of 3, a count of 2 keeps the icon hidden and 3 shows it, unless the recorded
  // spending is anything but zero.
  return Ads().interstitialCount >= kInterstitialsBeforeOffer &&
         Prefs().GetFloat(PlayerClassifyController::TOTAL_IAP_SPENDED) == 0;
}

void RemoveAdsIcon::OnStart() {
  core::Subscribe(KeshMessageType::OnDataChange, *this);
  Owner().SetActive(IsRemoveAdsActive());
}

void RemoveAdsIcon::OnDestroy() { core::Unsubscribe(KeshMessageType::OnDataChange, *this); }

void RemoveAdsIcon::OnClick() { engine::Instantiate(kRemoveAdsPanel); }

bool RemoveAdsPopup::ShouldShowRemovePopUp() {
  // The default of -1 equals no day of the year, so a player without a record is shown the popup.
  return Prefs().GetInt(REMOVE_ADS_POPUP_TIMESTAMP, -1) != core::DateTime::Now().DayOfYear();
}

void RemoveAdsPopup::OnStart() {
  // The day is recorded on opening, so the popup counts as shown whichever button ends it.
  Prefs().SetInt(REMOVE_ADS_POPUP_TIMESTAMP, core::DateTime::Now().DayOfYear());
  Prefs().Save();
}

void RemoveAdsPopup::OnClickContinue() {
  if (kit::Dismiss(*this)) engine::Instantiate(kRemoveAdsPanel);
}

void RemoveAdsPopup::OnClickClose() { kit::Dismiss(*this); }

void RemoveAdsPanel::OnStart() {
  watchAdsBtn->SetActive(CanOfferVideo(adsName));
  // Read back from the line above, so exactly one of the two buttons is visible.
  watchAdsDisableBtn->SetActive(!watchAdsBtn->ActiveSelf());
}

void RemoveAdsPanel::OnClickWatchAds() {
  ShowRewardedVideo(*this, {.delay = RewardedVideo::Delay::kOneFrame,
                            .record = RewardedVideo::Record::kNever,
                            .grant = BeginAdFreeSpell,
                            .onGranted = [this] { OnClickClose(); }});
}

void RemoveAdsPanel::OnClickClose() { kit::Dismiss(*this); }

}  // namespace ads
