/*
 * Takes payments from the player's gem and gold balances, and leads a player who is short to
 * somewhere that sells the currency. Spend only answers false and opens nothing itself. The two
 * functions for a shortage are separate calls that try an offer first and fall back on
 * ShowSectionSelling.
 */
#include "shop/payment.h"

#include "data/data_controller.h"
#include "online/firebase_service_controller.h"
#include "shell/top_bar/top_bar_controller.h"
#include "shop/notice.h"
#include "shop/offers/starter_pack_icon.h"
#include "shop/panel/shop_panel_controller.h"

namespace shop {

using data::Hub;

std::string_view IconOf(Currency currency) {
  return currency == Currency::kVideo ? kit::kVideoIcon : currency == Currency::kGems ? kit::kGemIcon : kit::kCoinIcon;
}

bool Spend(Currency currency, int price, std::string_view source) {
  const bool gems = currency == Currency::kGems;
  // A balance equal to the price is enough: 50 gems pay a price of 50 and leave 0.
  if ((gems ? Hub().Gem() : Hub().Gold()) < price) return false;
  gems ? Hub().AddGem(-price) : Hub().AddGold(-price);
  if (!source.empty()) online::CloudService().LogSpend(gems ? "gem" : "coin", price, source);
  return true;
}

void ShowSectionSelling(Currency currency) {
  const bool gems = currency == Currency::kGems;
  const std::string_view section = gems ? kGemsShop : kCoinShop;
  // A shop that is already open only changes section; otherwise the top bar opens it there. The
  // notice follows either way.
  if (const auto shop = OpenShop()) {
    shop->ChooseShopElement(section);
  } else if (const auto bar = engine::Find<shell::TopBarController>()) {
    bar->OnClickOpenShop(section);
  }
  ShowNotice(gems ? "txt_not_enough_gems" : "txt_not_enough_coins");
}

void NotEnoughGem() {
  if (!OpenPackOnOffer()) ShowSectionSelling(Currency::kGems);
}

void NotEnoughCoin() {
  if (const auto& icon = StarterPackIcon::Instance(); icon && icon->IsStarterPackActive()) return icon->OnClickOpen();
  ShowSectionSelling(Currency::kCoins);
  CancelOfferAfterShop();
}

}  // namespace shop
