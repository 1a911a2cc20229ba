/*
 * Fills one card of the items shop from its slot and hands the player's taps to that slot. Init
 * shows or hides the card for the current draw, then SetUp writes the stock and price, or branches
 * to SetUpVideo for the slot that is paid with a video. A purchase, sold or refused, and a granted
 * video both lead back to SetUp, so the card follows the stock kept in the preferences.
 */
#include "shop/items/item_freebies_element.h"

#include "ads/ads_controller.h"
#include "board/panels/list_item_info_panel_controller.h"
#include "shell/widgets/display_item.h"
#include "shop/video_offer.h"

namespace shop {

using ads::Ads;

void ItemFreebiesElement::Init() {
  const data::ShopItemConfig* itemData = slot.Row();
  Owner().SetActive(itemData != nullptr);
  if (!itemData) return;
  itemIcon->SetPicture(shell::IconName(itemData->ID));
  itemName->SetKey("name_" + itemData->ID);
  boxLimit->SetActive(slot.currency != Currency::kCoins);
  SetUp();
}

void ItemFreebiesElement::SetUp() {
  amountLeft->SetKey("txt_left", {std::to_string(slot.Stock())});
  // This branch comes before the price is written, because the video's button has no cost to show.
  if (slot.currency == Currency::kVideo) return SetUpVideo();
  purchaseBtn->SetUsable(slot.Stock() > 0);
  kit::LabelOf(purchaseBtn->Owner())->SetText(std::to_string(slot.Cost()));
}

void ItemFreebiesElement::SetUpVideo() {
  const bool offered = Ads().CanShowAdsWithQuota(adsName) && slot.Stock() > 0 && Ads().IsRewardVideoAdsReady();
  const bool waiting = offered && Ads().HasCooldown(adsName);
  purchaseBtn->SetUsable(offered);
  purchaseBtn->Owner().SetActive(!waiting);
  countDownText->Owner().SetActive(waiting);
  // A count left from an earlier setup is stopped here, and only the waiting case starts one
  // again.
  countDownText->Stop();
  if (waiting) {
    CountCooldown(*countDownText, *this, adsName, 0, [this] { SetUp(); });
  } else if (offered) {
    ReportOffer(adsName);
  }
}

void ItemFreebiesElement::OnClickPurchaseBtn() {
  if (slot.Buy() == ItemSlot::Sale::kTooDear) ShowSectionSelling(slot.currency);
  SetUp();
}

void ItemFreebiesElement::ClickWatchAd() {
  if (!Ads().CanShowAds(adsName)) return SetUp();
  slot.Watch(*this, adsName, [this] { SetUp(); });
}

void ItemFreebiesElement::OnClickInfoBtn() { board::ListItemInfoPanelController::Spawn(slot.Row()->ID); }

}  // namespace shop
