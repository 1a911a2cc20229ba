// Tap targets for the shop and the lucky gift. The step advances by its own binding.
#pragma once

#include "engine/scene/object.h"

namespace shop {
class DailyOfferElement;
}

namespace tutorial {

// The daily supply that costs nothing; empty unless the shop shows it.
engine::Ref<shop::DailyOfferElement> FreeSupply();

struct ShopTutorial : engine::Component {
  static constexpr int kItemsTab = 2;

  void OnClickBtnShop();
  void OnClickFreeSupply();
  void OnTabClick();
};

// It is the tap that records this tutorial, so one that was cut short comes again.
struct SantaTutorial : engine::Component {
  void OnClick();
};

}  // namespace tutorial
