// The panel that turns gems into coins, with a slider for how many.
#pragma once

#include "engine/ui/controls.h"

namespace shop {

class CashExchangeController : public engine::Component {
 public:
  static constexpr int kCoinsPerGem = 25;
  static constexpr int MinGem = 1;

  engine::Ref<engine::Slider> Slider;
  engine::Ref<engine::Label> txtGem, txtCash;
  engine::Ref<engine::Object> BtnConvert, BtnConvertGray;
  int MaxGem = 0, CurrentGem = MinGem;

  void OnValueChange(float t);
  void OnBtnExchangeClick();
  void OnHide();

 private:
  void OnStart() override { SetUp(); }
  void SetUp();
  void Choose(int gems);
};

extern const engine::Template kCashExchangePanel;

}  // namespace shop
