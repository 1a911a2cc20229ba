/*
 * Passes taps on a box to the context its row shares, and sets the box's pose and sold state.
 */
#include "shop/offers/box_element.h"

namespace shop {

void BoxElement::OnStart() {
  button->onClick.Connect(*this, [this] {
    // The context stays null until the row hands it over, so an earlier tap does nothing.
    if (Context && Context->OnCellClicked) Context->OnCellClicked(Index);
  });
}

void BoxElement::UpdatePosition(float position) {
  currentPosition = position;
  animator->Play("scroll", position);
  // Zero speed freezes the clip where Play put it, which makes the position a pose.
  animator->speed = 0;
}

void BoxElement::SetSold(bool sold) {
  buyBtn->SetActive(!sold);
  soldMark->SetActive(sold);
}

}  // namespace shop
