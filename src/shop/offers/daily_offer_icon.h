// The restaurant's way to the daily pack, shown while one of the day's boxes is still to be had.
#pragma once

#include "core/message.h"
#include "shop/offers/daily_pack_draw.h"

namespace shop {

class DailyOfferIcon : public engine::Component, public core::IMessageHandle {
 public:
  // The board's copy keeps the draw fresh but never shows.
  bool isInGameMerge = false;
  engine::Ref<engine::Object> go;
  engine::Ref<kit::Countdown> countdownText;
  PackStaterData psd;

  void Init();
  void OnClick();
  bool CheckCanBuyone() const { return psd.CanBuyAny(); }
  void Handle(const core::Message&) override { Init(); }

 private:
  void OnAwake() override;
  void OnDestroy() override;
};

}  // namespace shop
