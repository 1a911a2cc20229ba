#include "shop/video_offer.h"

#include "ads/ads_controller.h"
#include "engine/localisation.h"
#include "online/firebase_service_controller.h"

namespace shop {

void ReportOffer(std::string_view adsName) {
  online::CloudService().LogEvent("ads_show", {{"source", std::string(adsName)}});
}

std::string CooldownText(double secondsLeft) {
  return secondsLeft > 0 ? kit::ClockText(secondsLeft - 1) : engine::Translate("txt_no_video");
}

void CountCooldown(kit::Countdown& countdown, engine::Component& owner, std::string adsName, double slack,
                   std::function<void()> over) {
  countdown.Start(owner, {.secondsLeft = [adsName] { return ads::Ads().GetAdsCooldownSecond(adsName); },
                          .ended = [&owner, slack, over] { owner.AfterGameSeconds(slack, over); },
                          .format = CooldownText,
                          .realTime = true});
}

}  // namespace shop
