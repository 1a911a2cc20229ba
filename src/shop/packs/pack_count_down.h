// The clock on a pack's panel.
#pragma once

#include "shell/kit/countdown.h"
#include "shop/packs/iap_pack_helper.h"

namespace shop {

// With any other value, the clock counts down its own `packLifeTime`.
enum class PACK_TYPE { normal, progress };

class PackCountDown : public engine::Component {
 public:
  PACK_TYPE packType = PACK_TYPE::normal;
  std::string packId{kDefaultPackId};
  bool shouldResetPackCountdown = false;
  engine::Ref<kit::Countdown> coundownText;
  engine::Ref<engine::Object> countDownRoot;
  float packLifeTime = 0;

 private:
  void OnEnable() override;
};

// Shows `clock` and counts `seconds` down in it, in game time, then hides it.
void RunOfferClock(kit::Countdown& text, engine::Object& clock, engine::Component& owner, double seconds);

}  // namespace shop
