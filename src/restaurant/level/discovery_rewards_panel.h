// Celebrates an item that has been made for the first time. The reward pop-up on the same object pays for it.
#pragma once

#include "engine/graphics/image.h"
#include "engine/graphics/label.h"

namespace restaurant {

class DiscoveryRewardsPanel : public engine::Component {
 public:
  engine::Ref<engine::Label> txtItemName, txtItemDes;
  engine::Ref<engine::Image> imgIcon;

  // `Level` is the item's.
  void SetUpData(const std::string& ItemID, int Level);
};

extern const engine::Template kDiscoveryRewardsPanel;

}  // namespace restaurant
