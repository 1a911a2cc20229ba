/*
 * Builds the energy panel's objects and wires them to its controller. Two choices stand side by
 * side, the video and the gem refill, above the day's pack and a place for the mini pack. Texts
 * that depend on the player are left empty, and the packs, the mini pack and the wait button start
 * hidden, because the controller fills in and reveals them in OnStart.
 */
#include <fmt/format.h>

#include "shell/kit/motion.h"
#include "shop/energy/buy_energy_controller.h"
#include "shop/packs/pack_view.h"
#include "shop/shop_widgets.h"

namespace shop {
namespace {

using namespace engine;

constexpr Vec2 kChoiceSize{376, 530}, kButtonSize{296, 116}, kButtonAt{0, 182};

// The two choices differ in the amount and in the size of the bolt. The caller adds the button,
// and anything else, to the well that is returned.
Object& Choice(Object& row, int energy, float boltSize) {
  Object& well = kit::Well(row, kChoiceSize);
  kit::Picture(well, "ui_glow", {370, 370}).At(0, -92);
  kit::Bob(kit::Picture(well, kit::kEnergyIcon, {boltSize, boltSize}).At(0, -88), 8);
  kit::Text(well, "", kit::kAmount, {320, 90}).Named("Amount").At(0, 68)->SetText(fmt::format("+{}", energy));
  return well;
}

void BuildChoices(Object& row, BuyEnergyController& panel) {
  Object& video = Choice(row, BuyEnergyController::kVideoEnergy, 176);
  panel.freeQuotaLeft = kit::Text(video, "", kit::kNote.Sized(28), {320, 44}).Named("Stock").At(0, -228);
  panel.watchAdsBtn =
      kit::VideoButton(video, "ClickWatchAd", {panel, &BuyEnergyController::ClickWatchAd}, "txt_free", kButtonSize)
          .At(kButtonAt);
  // The wait button sits exactly where the video button does, so SetUpVideo can swap them by
  // showing one and hiding the other.
  panel.countDownText = WaitButton(video, kButtonSize).At(kButtonAt).Hidden();
  panel.waitBtn = panel.countDownText->Owner();

  Object& refill = Choice(row, BuyEnergyController::kRefillEnergy, 236);
  // Keeps the price label, which stays empty until OnStart writes the cost, for example "x5".
  panel.txtGem = kit::LabelOf(kit::PriceButton(refill, "OnBtngemClick", {panel, &BuyEnergyController::OnBtngemClick},
                                               kit::Tone::kGreen, kit::kGemIcon, "", kButtonSize)
                                  .At(kButtonAt));
}

void Build(Object& root) {
  auto& panel = root.Add<BuyEnergyController>();
  const kit::Popup popup = kit::MakePopup(root, {.titleKey = "txt_need_energy",
                                                 .size = {kMiniPackSize.x, 0},
                                                 .close = {panel, &BuyEnergyController::OnHide},
                                                 .closeName = "OnHide"});
  ShadeBelowTopBar(root);
  Object& column = kit::FitToColumn(popup, 26);
  // The gap is what the two wells leave of the pack's width, so their outer edges line up with the
  // banners below.
  BuildChoices(kit::Row(column, kMiniPackSize.x - 2 * kChoiceSize.x, {0, kChoiceSize.y}), panel);
  Object& dailyPack = column.Child("EnergyPacks").Sized(kMiniPackSize);
  for (size_t i = 0; i < panel.energyPacks.size(); ++i) {
    const std::string productId = ProductId(fmt::format("energy{}", i + 1));
    // The object's name has to be the product id, since ShowEnergyPack looks up purchases by it.
    // The four share one place, and one is shown at a time.
    panel.energyPacks[i] = dailyPack.Child(productId).Hidden();
    BuildPackBanner(*panel.energyPacks[i], productId, kit::Tone::kOrange);
  }
  panel.miniPack = column.Child("MiniPack").Sized(kMiniPackSize).Hidden();
}

}  // namespace

const Template kBuyEnergyPanel{"BuyEnergyPanel", Build};

}  // namespace shop
