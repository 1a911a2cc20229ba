/*
 * Keeps the daily pack's icon in step with the day's draw. Init runs on either of the two messages
 * and again at each half day, and it reads the draw afresh before it decides whether the button
 * shows.
 */
#include "shop/offers/daily_offer_icon.h"

#include "core/message_manager.h"
#include "data/data_controller.h"
#include "shop/offers/daily_pack_panel.h"

namespace shop {
namespace {

using core::KeshMessageType;

constexpr int kDailyPackLevel = 5;
constexpr DrawBands kBands{22, 42};
constexpr KeshMessageType kHeard[] = {KeshMessageType::OnLoadingCompleted, KeshMessageType::OnBuyDailyPack};

}  // namespace

void DailyOfferIcon::OnAwake() {
  for (const KeshMessageType type : kHeard) core::Subscribe(type, *this);
}

void DailyOfferIcon::OnDestroy() {
  for (const KeshMessageType type : kHeard) core::Unsubscribe(type, *this);
}

void DailyOfferIcon::Init() {
  // The callback runs Init, which starts the next count, so the icon goes on from noon to midnight
  // by itself.
  CountToHalfDay(*countdownText, *this, [this] { Init(); });
  // This may also make and store the day's draw, if no usable one is there yet.
  psd = TodaysDailyPack(kBands);
  go->SetActive(!isInGameMerge && CheckCanBuyone() && data::Hub().Level() >= kDailyPackLevel);
}

void DailyOfferIcon::OnClick() { engine::Instantiate(kDailyPackPanel); }

}  // namespace shop
