/*
 * Ties a buy button to the store: the seller takes its product from the button, asks the store to
 * sell it, shows the reward, and announces through `withdrawn` when it has nothing left to offer.
 */
#include "shop/packs/pack_controller.h"

#include "data/data_controller.h"
#include "restaurant/scene/main_menu_state.h"
#include "shell/kit/motion.h"
#include "shell/rewards/reward_panel_controller.h"
#include "shell/widgets/display_item.h"
#include "shop/energy/buy_energy_controller.h"
#include "shop/packs/store_front.h"
#include "shop/panel/shop_panel_controller.h"

namespace shop {
namespace {

constexpr std::string_view kLoginOffered = "ShowLoginPanelPrefab";

}  // namespace

void StoreButton::OnEnable() {
  if (const std::string price = Store().LocalisedPrice(productId); !price.empty()) priceText->SetText(price);
}

void PackController::OnAwake() { Store().granted.Connect(*this, &PackController::OnGranted); }

void PackController::OnEnable() {
  if (const auto button = Owner().GetInChildren<StoreButton>()) packId = button->productId;
}

// The offer may run out while the panel is open, so it is checked again at the press.
void PackController::OnClickBuy() { HasLapsed() ? withdrawn() : Store().Buy(*this, ExtraItem()); }

void PackController::OnRecieveItem(const data::Pack& packData, const platform::Purchase& product) {
  // Grant signals `granted` before it returns, so this seller's OnGranted may already have fired
  // `withdrawn` by the time the reward appears.
  if (!Store().Grant(packData, product, StoreFront::Route::kDirect)) return;
  shell::RewardPanelController::Spawn(packData);
  CancelOfferAfterShop();
  if (const auto energyPanel = engine::Find<BuyEnergyController>()) energyPanel->SetActionAfterClose(false);
}

// Hears sales of other products too, since one sale can end this offer through isOnOffer.
void PackController::OnGranted(const std::string& productId) {
  if (HasLapsed() || (withdrawsWhenSold && productId == packId)) withdrawn();
}

void PackController::OnClickClose() {
  if (!kit::Dismiss(*this, 0) || data::Hub().IsDoneTutorial(kLoginOffered)) return;
  data::Hub().AddDoneTutorial(kLoginOffered);
  if (const auto menu = engine::Find<restaurant::MainMenuState>()) menu->ShowLoginPanelPrefab();
}

void PackItemController::SetUpData(std::string itemId) {
  ItemID = std::move(itemId);
  obic->itemID = ItemID;
  iconItem->SetPicture(shell::IconName(ItemID));
}

}  // namespace shop
