/*
 * Turns gems into coins at a fixed rate. SetUp reads the gem balance and resets the slider, slider
 * changes go through OnValueChange to Choose, which keeps the amount and both labels in step, and
 * the exchange spends CurrentGem and then runs SetUp again for the new balance.
 */
#include "shop/energy/cash_exchange_controller.h"

#include "core/audio/audio_controller.h"
#include "core/message_manager.h"
#include "data/data_controller.h"
#include "online/firebase_service_controller.h"
#include "restaurant/decoration/skin_element.h"
#include "shell/kit/motion.h"
#include "shop/payment.h"

namespace shop {
namespace {

using data::Hub;

constexpr int kMostGemsAtOnce = 1000;

}  // namespace

void CashExchangeController::SetUp() {
  const bool hasGems = Hub().Gem() > 0;
  MaxGem = std::min(Hub().Gem(), kMostGemsAtOnce);
  Slider->Owner().interactable = hasGems;
  // With one gem or none there is nothing to choose, so the slider rests at its full end.
  Slider->SetValue(MaxGem > MinGem ? 0 : 1);
  BtnConvert->SetActive(hasGems);
  BtnConvertGray->SetActive(!hasGems);
  Choose(MinGem);
}

void CashExchangeController::Choose(int gems) {
  CurrentGem = gems;
  txtGem->SetText(std::to_string(gems));
  txtCash->SetText(std::to_string(gems * kCoinsPerGem));
}

void CashExchangeController::OnValueChange(float t) {
  if (Hub().Gem() > 0) {
    // The far left stands for one gem, not none. Elsewhere the product is cut to a whole number:
    // 0.5 of 200 gems gives 100, worth 2500 coins.
    Choose(t == 0 ? MinGem : static_cast<int>(t * static_cast<float>(MaxGem)));
  } else if (t != 1) {
    // Without gems the slider is pushed back to its end. The test for 1 keeps this from triggering
    // itself again.
    Slider->SetValue(1);
  }
}

void CashExchangeController::OnBtnExchangeClick() {
  if (!Spend(Currency::kGems, CurrentGem, "gem_spend_coin_convert")) return SetUp();
  // Worked out before SetUp below puts CurrentGem back to 1.
  const int coins = CurrentGem * kCoinsPerGem;
  Hub().AddGold(coins);
  core::Send(core::KeshMessageType::OnDataChange);
  online::CloudService().LogEarn("coin", coins, "coin_earn_gem_convert");
  if (coins > 0) {
    core::PlaySound("sfx_collect_coins");
    kit::Sparkle(txtCash->Owner().ScreenPosition());
  }
  SetUp();
  for (const auto& skin : engine::FindAll<restaurant::SkinElement>()) skin->SetUpData();
}

void CashExchangeController::OnHide() { kit::Dismiss(*this); }

}  // namespace shop
