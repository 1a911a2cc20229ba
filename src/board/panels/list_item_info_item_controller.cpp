/*
 * Fills one cell of the chain and runs its buy button. SetUpData draws the cell and passes the id
 * on to SetUpFreebiesShop, which remembers it and decides whether the button shows. A click looks
 * the slot up afresh by that remembered id, then ends either in ShowStock or, if the item is too
 * dear, in closing the panel.
 */
#include "board/panels/list_item_info_item_controller.h"

#include "board/panels/list_item_info_panel_controller.h"
#include "data/data_controller.h"
#include "shell/top_bar/top_bar_controller.h"
#include "shop/items/item_freebies_controller.h"

namespace board {

using shop::Currency;

void ListItemInfoItemController::SetUpData(std::string_view iid, std::string_view index, bool ShowNext,
                                           bool showSubObject) {
  display->SetUpData(shell::IconName(iid), index, false);
  display->SetActiveSub(showSubObject);
  goNext->SetActive(ShowNext);
  SetUpFreebiesShop(iid);
}

void ListItemInfoItemController::SetUpFreebiesShop(std::string_view iid) {
  itemId_ = iid;
  const std::optional<shop::ItemSlot> slot = shop::SlotSelling(iid);
  BtnBuy->SetActive(slot && data::Hub().Level() >= shell::TopBarController::kShopLevel);
  // The cost and the icon may now be stale, but the button that carries them has just been hidden.
  if (!slot) return;
  txtCost->SetText(slot->currency == Currency::kVideo ? "" : std::to_string(slot->Cost()));
  kit::IconOf(*BtnBuy)->SetPicture(shop::IconOf(slot->currency));
}

void ListItemInfoItemController::OnBtnBuyClick() {
  const std::optional<shop::ItemSlot> slot = shop::SlotSelling(itemId_);
  if (slot && slot->currency == Currency::kVideo) return slot->Watch(*this, "", [this] { ShowStock(); });
  // A slot that has gone since the cell was drawn is handled like a finished sale: the cell is
  // redrawn. Only kTooDear goes on to the lines below.
  if (!slot || slot->Buy() != shop::ItemSlot::Sale::kTooDear) return ShowStock();
  Owner().GetInParents<ListItemInfoPanelController>()->OnHide();
  slot->currency == Currency::kGems ? shop::NotEnoughGem() : shop::NotEnoughCoin();
}

void ListItemInfoItemController::ShowStock() {
  SetUpFreebiesShop(itemId_);
  if (const auto itemsShop = engine::Find<shop::ItemFreebiesController>()) itemsShop->GenerateItems();
}

}  // namespace board
