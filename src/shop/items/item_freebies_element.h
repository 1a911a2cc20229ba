// The card of one slot of the items shop.
#pragma once

#include "shop/items/item_slot.h"
#include "shop/shop_widgets.h"

namespace shop {

class ItemFreebiesElement : public engine::Component {
 public:
  ItemSlot slot;
  std::string adsName;  // the placement of the video's slot
  engine::Ref<engine::Image> itemIcon;
  engine::Ref<engine::Label> itemName, amountLeft;
  engine::Ref<engine::Object> boxLimit;
  engine::Ref<OfferButton> purchaseBtn;
  // The video's slot only: it stands in for the button during the cool-down.
  engine::Ref<kit::Countdown> countDownText;

  // Shows what the draw put in the slot, or hides the card.
  void Init();

  void OnClickPurchaseBtn();
  void ClickWatchAd();
  void OnClickInfoBtn();

 private:
  void SetUp();
  void SetUpVideo();
};

}  // namespace shop
