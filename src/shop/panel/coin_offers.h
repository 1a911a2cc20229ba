// What the shop's coin section trades: boxes for coins, and coins for gems.
#pragma once

#include "engine/graphics/label.h"

namespace shop {

// A box whose price rises for good with each one bought.
class BoxesShopElement : public engine::Component {
 public:
  std::string boxId;
  engine::Ref<engine::Label> costText;
  int itemCost = 0;

  void OnClickPurchaseBtn();

 private:
  void OnStart() override;
  std::string CountKey() const { return "box_shop_timestamp" + boxId; }
  int Price() const;
};

class CashPackController : public engine::Component {
 public:
  int reward = 0;  // coins
  int cost = 0;    // gems
  engine::Ref<engine::Object> icon;

  void OnBtnBuyClick();
};

}  // namespace shop
