/*
 * Builds the exchange panel and binds it to its controller. The gems given and the coins taken
 * stand on either side of an arrow, with the rate, the slider and the exchange button below them.
 * The amounts start empty and are written by the controller, which also picks between the live
 * button and its grey twin.
 */
#include "shop/energy/cash_exchange_controller.h"
#include "shop/shop_widgets.h"

namespace shop {
namespace {

using namespace engine;

constexpr float kWidth = 790;

// Returns the amount label rather than the well, because that is the part the controller writes
// to.
Label& Side(Object& row, std::string name, std::string_view picture) {
  Object& well = kit::Well(row, {330, 370}).Named(std::move(name));
  kit::Picture(kit::Picture(well, "ui_glow", {320, 320}).At(0, -46), picture, {230, 230});
  return *kit::Text(well, "", kit::kAmount, {290, 90}).Named("Amount").At(0, 118);
}

void BuildSlider(Object& column, CashExchangeController& panel) {
  Object& track = column.Child("Slider").Sized(kWidth - 110, 120);
  // The track is 790 - 110 = 680 wide and the bar 710, so the bar reaches a little past the track.
  const kit::Bar bar = kit::ProgressBar(track, {track.size.x + 30, 58}, "ui_bar_blue");
  // The fill follows value changes through the listener below, so it needs a starting value of its
  // own.
  bar.fill.fillAmount = 0;
  panel.Slider = track.Add<Slider>();
  panel.Slider->handle = kit::Picture(track, "ui_button_cream", {104, 112}).Named("Handle");
  kit::Picture(*panel.Slider->handle, kit::kGemIcon, {66, 66}).At(0, -4);
  panel.Slider->onValueChanged.Connect(panel, &CashExchangeController::OnValueChange);
  // A second listener moves the fill, which leaves the controller free of it. The capture refers
  // to the image itself, not to `bar`, which ends with this function.
  panel.Slider->onValueChanged.Connect(bar.fill, [&fill = bar.fill](float value) { fill.fillAmount = value; });
}

void Build(Object& root) {
  auto& panel = root.Add<CashExchangeController>();
  const kit::Popup popup = kit::MakePopup(root, {.titleKey = "txt_exchange_title",
                                                 .size = {kWidth, 0},
                                                 .close = {panel, &CashExchangeController::OnHide},
                                                 .closeName = "OnHide"});
  ShadeBelowTopBar(root);
  Object& column = kit::FitToColumn(popup, 22);
  // The row fills the panel's width exactly: two wells of 330, an arrow of 100 and two gaps of 15
  // make 790.
  Object& trade = kit::Row(column, 15, {0, 370});
  panel.txtGem = Side(trade, "GemsGiven", "pack_gems2");
  kit::Picture(trade, "shop_arrow", {100, 100});
  panel.txtCash = Side(trade, "CoinsTaken", "pack_coins2");
  kit::Text(column, "", kit::kNote, {kWidth, 56})
      ->SetKey("txt_exchange_rate", {std::to_string(CashExchangeController::kCoinsPerGem)});
  BuildSlider(column, panel);
  constexpr Vec2 kButton{440, 136};
  panel.BtnConvert = kit::Button(column, "OnBtnExchangeClick", {panel, &CashExchangeController::OnBtnExchangeClick},
                                 kit::Tone::kGreen, "txt_exchange", kButton);
  // Same size and text as the live button, so that swapping the two in SetUp does not shift the
  // layout.
  panel.BtnConvertGray = kit::GreyButton(column, "txt_exchange", kButton).Hidden();
}

}  // namespace

const Template kCashExchangePanel{"CashExchangePanel", Build};

}  // namespace shop
