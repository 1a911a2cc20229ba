/*
 * Builds the items section: a grid with one card for each entry of kItemSlots, then the row with
 * the two refresh buttons. The controller is added first, because the cards are collected in it
 * and the buttons call its methods. The cards are only laid out and wired here; each element later
 * fills in its picture, name and stock from its slot.
 */
#include "shop/items/items_shop_view.h"

#include "shop/items/item_freebies_controller.h"

namespace shop {
namespace {

using engine::Object;
using kit::Tone;

// The slot's currency decides the button and its handler. A card for coins or gems leaves adsName
// and countDownText unset, which works because the element's SetUp turns to the video's path by
// the same currency.
ItemFreebiesElement& BuildSlot(Object& root, ItemSlot slot) {
  auto& element = root.Add<ItemFreebiesElement>();
  const OfferCard card = MakeOfferCard(root, "", "");
  element.slot = slot;
  element.itemIcon = card.icon;
  element.itemName = card.name;
  element.amountLeft = StockNote(card);
  element.boxLimit = card.note;
  if (slot.currency == Currency::kVideo) {
    element.adsName = ItemFreebiesController::kSlotPlacement;
    const kit::Action watch{element, &ItemFreebiesElement::ClickWatchAd};
    element.purchaseBtn =
        Greyable(kit::VideoButton(card.buttons, "ClickWatchAd", watch, "txt_free", kOfferButtonSize), Tone::kBlue);
    // Starts hidden beside the button; the element's SetUpVideo shows one or the other.
    element.countDownText = WaitButton(card.buttons, kOfferButtonSize).Hidden();
  } else {
    const kit::Action buy{element, &ItemFreebiesElement::OnClickPurchaseBtn};
    const std::string_view icon = IconOf(slot.currency);
    element.purchaseBtn =
        Greyable(kit::PriceButton(card.buttons, "OnClickPurchaseBtn", buy, Tone::kGreen, icon, "", kOfferButtonSize),
                 Tone::kGreen);
  }
  AddInfoButton(root, {element, &ItemFreebiesElement::OnClickInfoBtn});
  return element;
}

void BuildRefresh(Object& section, ItemFreebiesController& items) {
  constexpr engine::Vec2 kButton{290, 100};
  Object& row = kit::Row(section, 24, {1000, 124}).Named("Refresh");
  kit::Text(row, "txt_new_items", kit::kHeading.Sized(40), {330, 70});
  Object& watch =
      kit::VideoButton(row, "ClickWatchAd", {items, &ItemFreebiesController::ClickWatchAd}, "txt_free", kButton);
  items.watchAdsBtn = Greyable(watch, Tone::kBlue);
  // The controller keeps this label and the one in the red dot, since their texts change with the
  // cool-down and the quota.
  items.refreshtxtLeft = kit::LabelOf(watch);
  items.refreshQuotaLeft = kit::LabelOf(kit::RedDot(watch, ""));
  // The gem price is a constant, so its label is written once here and no reference to it is kept.
  kit::LabelOf(kit::PriceButton(row, "OnClickRefreshItemList", {items, &ItemFreebiesController::OnClickRefreshItemList},
                                Tone::kGreen, kit::kGemIcon, "", kButton))
      ->SetText(std::to_string(ItemFreebiesController::kRefreshPrice));
}

}  // namespace

void BuildItemsShop(Object& section) {
  auto& items = section.Add<ItemFreebiesController>();
  Object& grid = CardGrid(section, "Slots");
  for (const ItemSlot slot : kItemSlots) {
    // Cards are added in the order of kItemSlots, so itemElements[i] shows slot i.
    items.itemElements.emplace_back(BuildSlot(grid.Child("Slot" + std::to_string(slot.index)), slot));
  }
  BuildRefresh(section, items);
}

}  // namespace shop
