/*
 * Works out the seconds left when the panel is enabled and hands them to a countdown that ticks
 * without looking at the stored stamps again.
 */
#include "shop/packs/pack_count_down.h"

#include "shop/packs/pack_controller.h"

namespace shop {

void PackCountDown::OnEnable() {
  if (const auto button = Owner().GetInChildren<StoreButton>()) packId = button->productId;
  if (packType == PACK_TYPE::normal)
    packLifeTime = static_cast<float>(OfferSecondsLeft(packId, shouldResetPackCountdown));
  if (packType == PACK_TYPE::progress) packLifeTime = static_cast<float>(ProgressPackSecondsLeft());
  RunOfferClock(*coundownText, *countDownRoot, *this, packLifeTime);
}

void RunOfferClock(kit::Countdown& text, engine::Object& clock, engine::Component& owner, double seconds) {
  clock.SetActive(seconds > 0);
  // The lambda owns its copy and answers before it subtracts: 3 seconds give 3, 2, 1, 0.
  text.Start(owner, {.secondsLeft = [seconds]() mutable { return seconds--; },
                     .ended = [clock = engine::Ref(clock)] { clock->SetActive(false); },
                     .format = [](double left) { return core::ToolHelper::GetTextTimeLarge(left, false); }});
}

}  // namespace shop
