// Whatever sells one pack: a pop-up, a banner or a card of the shop.
#pragma once

#include "engine/event.h"
#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "platform/store.h"
#include "shell/widgets/item_info_buttons.h"
#include "shop/packs/iap_pack_helper.h"

namespace shop {

// Names the product of the button it is on, and shows the store's price for it once there is one.
class StoreButton : public engine::Component {
 public:
  std::string productId;
  engine::Ref<engine::Label> priceText;

 private:
  void OnEnable() override;
};

class PackController : public engine::Component {
 public:
  // Taken from the store button below, if there is one.
  std::string packId{kDefaultPackId};
  // Unset for a pack that can be bought again and again.
  std::function<bool()> isOnOffer;
  bool withdrawsWhenSold = false;
  // It has nothing more to sell; its view takes it off the screen.
  engine::Event<> withdrawn;

  void OnClickBuy();
  // The direct grant.
  void OnRecieveItem(const data::Pack& packData, const platform::Purchase& product);
  void OnClickClose();

 protected:
  virtual std::string ExtraItem() const { return {}; }

 private:
  void OnAwake() override;
  void OnEnable() override;
  void OnGranted(const std::string& productId);
  bool HasLapsed() const { return isOnOffer && !isOnOffer(); }
};

// A pack that comes with one of the item it was set up for.
class PackItemController : public PackController {
 public:
  std::string ItemID;
  engine::Ref<engine::Image> iconItem;
  engine::Ref<shell::OnBtnInfoClick> obic;

  void SetUpData(std::string itemId);

 private:
  std::string ExtraItem() const override { return ItemID; }
};

}  // namespace shop
