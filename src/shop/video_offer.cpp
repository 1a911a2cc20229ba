/*
 * Reports video offers and drives the labels of their cool-downs. CountCooldown gives the
 * countdown its source of time, its text and its ending, and leaves the rest to it.
 */
#include "shop/video_offer.h"

#include "ads/ads_controller.h"
#include "engine/localisation.h"
#include "online/firebase_service_controller.h"

namespace shop {

void ReportOffer(std::string_view adsName) {
  online::CloudService().LogEvent("ads_show", {{"source", std::string(adsName)}});
}

std::string CooldownText(double secondsLeft) {
  // With 5 seconds left the clock gets 4, and with 1 left it gets 0.
  return secondsLeft > 0 ? kit::ClockText(secondsLeft - 1) : engine::Translate("txt_no_video");
}

void CountCooldown(kit::Countdown& countdown, engine::Component& owner, std::string adsName, double slack,
                   std::function<void()> over) {
  // Once the cool-down is over, a placement that has had all its views today has nothing to wait for.
  const auto format = [adsName](double secondsLeft) {
    const bool usedUp = !(secondsLeft > 0) && !ads::Ads().CanShowAdsWithQuota(adsName);
    return usedUp ? engine::Translate("txt_videos_used_up") : CooldownText(secondsLeft);
  };
  // The functions outlive this call, so they copy the name. The owner is held by reference and
  // must still exist when the countdown ends.
  countdown.Start(owner, {.secondsLeft = [adsName] { return ads::Ads().GetAdsCooldownSecond(adsName); },
                          .ended = [&owner, slack, over] { owner.AfterGameSeconds(slack, over); },
                          .format = format,
                          .realTime = true});
}

}  // namespace shop
