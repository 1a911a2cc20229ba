// One level of a merge chain. While the items shop has that item in stock, the cell sells it on the shop's terms.
#pragma once

#include "shell/widgets/display_item.h"

namespace board {

class ListItemInfoItemController : public engine::Component {
 public:
  engine::Ref<shell::DisplayItem> display;
  engine::Ref<engine::Object> goNext;  // the arrow to the next level
  engine::Ref<engine::Object> BtnBuy;
  engine::Ref<engine::Label> txtCost;

  // `showSubObject` highlights the cell.
  void SetUpData(std::string_view iid, std::string_view index, bool ShowNext, bool showSubObject = false);
  void SetUpFreebiesShop(std::string_view iid);
  void OnBtnBuyClick();

 private:
  void ShowStock();

  std::string itemId_;
};

}  // namespace board
