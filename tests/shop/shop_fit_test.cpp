/*
 * Opens the shop's sections and pop-up panels one after another and hands each to a shared check
 * that it fits the screen. The check receives a function that makes the panel, not the panel
 * itself, so it decides when to create it.
 */
#include "shop/energy/buy_energy_controller.h"
#include "shop/energy/cash_exchange_controller.h"
#include "shop/offers/daily_pack_panel.h"
#include "shop/offers/starter_pack_icon.h"
#include "shop/panel/hourglass_canvas.h"
#include "shop/shop_rig.h"
#include "support/fit.h"

namespace shop {
namespace {

using engine::Object;

TEST(ShopFit, EverySection) {
  test::ShopRig game({.level = 40});
  for (const std::string_view section : {kGemsShop, kCoinShop, kItemsShop}) {
    test::ExpectPopupFits(game, [=]() -> Object& { return ShopPanelController::Spawn(section).Owner(); });
  }
}

TEST(ShopFit, EveryPanel) {
  test::ShopRig game;
  const StarterPackIcon& icon = *StarterPackIcon::Instance();
  // The offer icon keeps its panels in lists by kind, and one of each list stands for the rest.
  for (const engine::Template& panel :
       {kBuyEnergyPanel, kCashExchangePanel, kDailyPackPanel, kHourglassCanvas, icon.starterPanels[1],
        icon.progressPanels.back(), icon.inventoryPanels[0], icon.itemPanels[0]}) {
    test::ExpectPopupFits(game, [&]() -> Object& { return engine::Instantiate(panel); });
  }
}

}  // namespace
}  // namespace shop
