// The panel of the daily pack: the day's three boxes, each of which can be bought once.
#pragma once

#include "shop/offers/box_element.h"
#include "shop/offers/daily_pack_draw.h"

namespace shop {

// The row of boxes.
class StarterPackController : public engine::Component {
 public:
  // The cells of all three pools, each named by its box key.
  std::vector<engine::Ref<BoxElement>> cells;
  std::vector<engine::Ref<BoxElement>> packsActive;
  std::shared_ptr<BoxContext> Context = std::make_shared<BoxContext>();
  engine::Ref<kit::Countdown> countdownText;
  // The second shows in place of the first once every box is bought.
  engine::Ref<engine::Object> row, soldOut;

  void Init();
  void PackUpdate();
  bool CanBuy(std::string_view boxKey) const { return draw_.CanBuy(boxKey); }

 private:
  void OnStart() override;
  void OnCellClicked(int index);

  PackStaterData draw_;
};

class DailyPackPanelController : public engine::Component {
 public:
  void OnBtnCloseClick() { OnHide(); }
  void OnBtnShopClick();
  void OnHide();
};

// For every granted product: one of the day's boxes is marked as bought, whether or not the panel is still open.
void OnDailyBoxGranted(const std::string& productId);

extern const engine::Template kDailyPackPanel;

}  // namespace shop
