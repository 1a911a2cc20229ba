// The items shop: the six slots of the draw, and the two ways to force a new one.
#pragma once

#include "core/global_timer.h"
#include "shop/items/item_freebies_element.h"

namespace shop {

class ItemFreebiesController : public engine::Component, public core::ITimer {
 public:
  static constexpr std::string_view adsName = "Ad_ShopRefresh";
  static constexpr std::string_view kSlotPlacement = "Ad_ShopItem";
  static constexpr int kRefreshPrice = 20;

  std::vector<engine::Ref<ItemFreebiesElement>> itemElements;
  engine::Ref<OfferButton> watchAdsBtn;
  engine::Ref<engine::Label> refreshtxtLeft;  // the button's label: "Free", or the cool-down
  engine::Ref<engine::Label> refreshQuotaLeft;

  void GenerateItems();
  // Works with the shop closed too.
  static void RefreshItemList();

  void OnClickRefreshItemList();
  void ClickWatchAd();
  void OnTick() override;

 private:
  void OnStart() override;
  void OnEnable() override { GenerateItems(); }
  void OnDestroy() override;
  void SetUpRefreshButton();

  bool cooling_ = false;
};

}  // namespace shop
