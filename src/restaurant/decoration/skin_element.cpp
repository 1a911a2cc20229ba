/*
 * Fills in one row of the skin chooser and carries a click from preview to purchase. Spawn sets
 * the furniture and skin ids that OnStart needs to look up price, picture and lock. A click only
 * sends OnChangeFurnitureSkin; the focus frames move when that message reaches Handle, so the rows
 * of one piece keep in step without knowing each other. Ownership and price are looked up afresh
 * each time, not stored in the row.
 */
#include "restaurant/decoration/skin_element.h"

#include "core/message_manager.h"
#include "data/data_controller.h"
#include "online/firebase_service_controller.h"
#include "restaurant/daily/daily_missions_controller.h"
#include "restaurant/decoration/decoration_data_controller.h"
#include "restaurant/furniture/town.h"
#include "shop/payment.h"

namespace restaurant {

using core::KeshMessageType;
using data::Hub;

namespace {

// Dimmed rather than grey: its colours are what the player is choosing between.
constexpr engine::Colour kLockedTint{0.82f, 0.8f, 0.8f, 0.85f};

}  // namespace

SkinElement& SkinElement::Spawn(const engine::Template& row, int furnitureId, int skin, engine::Object& parent) {
  SkinElement& element = *engine::Instantiate(row, parent).Get<SkinElement>();
  element.furnitureId = furnitureId;
  element.skin = skin;
  return element;
}

void SkinElement::OnStart() {
  // Runs before subscribing, so the message that an applied row sends from here does not come back
  // to it; its own frame is already set.
  SetUpData();
  core::Subscribe(KeshMessageType::OnChangeFurnitureSkin, *this);
}

void SkinElement::OnDestroy() { core::Unsubscribe(KeshMessageType::OnChangeFurnitureSkin, *this); }

void SkinElement::Handle(const core::Message& message) {
  // Reads the arguments in the order OnClick sends them. Rows of other furniture ignore the
  // message; rows of the same piece with another skin drop their frame.
  if (message.Int(0) == furnitureId) focusFrame->SetActive(message.Int(1) == skin);
}

void SkinElement::SetUpData() {
  const bool applied = Decorations().GetDecorationState(furnitureId)->Skin() == skin;
  txtCost->SetText(std::to_string(Price()));
  focusFrame->SetActive(applied);
  skinIcon->SetPicture(SkinPicture(furnitureId, skin));
  SetButtonBuy();
  // The row of the skin in use announces itself as if it had been clicked.
  if (applied) OnClick();
}

void SkinElement::SetButtonBuy() {
  const bool locked = !Owned();
  lockIcon->SetActive(locked);
  btnUnlock->SetActive(locked);
  skinIcon->colour = locked ? kLockedTint : engine::kWhite;
}

// Does not ask about ownership, so a locked skin can be previewed too.
void SkinElement::OnClick() { core::Send(KeshMessageType::OnChangeFurnitureSkin, furnitureId, skin, false, false); }

void SkinElement::OnBtnBuySkinClick() {
  if (Owned()) {
    // An owned skin costs nothing more. Otherwise gold equal to the price is enough, since only a
    // smaller amount is refused.
    OnClick();
  } else if (Hub().Gold() < Price()) {
    shop::NotEnoughCoin();
  } else {
    Buy();
  }
}

void SkinElement::Buy() {
  Hub().AddGold(-Price());
  CountMission(mission::kBuySkin);
  // Has to come before SetButtonBuy, which reads the lock back from this decoration state.
  Decorations().GetDecorationState(furnitureId)->skins.at(static_cast<size_t>(skin)) = data::DecorationState::kOwned;
  OnClick();
  SetButtonBuy();
  core::Send(KeshMessageType::OnDataChange);
  online::CloudService().LogSpend("coin", Price(), "coin_spend_unlock_decor");
}

bool SkinElement::Owned() const { return Decorations().GetDecorationState(furnitureId)->CanApplySkin(skin); }

// A save may know a skin that the table no longer prices.
int SkinElement::Price() const {
  const std::vector<int>& prices = Decorations().GetDecorationData(furnitureId).skinPrices;
  return skin < std::ssize(prices) ? prices[static_cast<size_t>(skin)] : 0;
}

}  // namespace restaurant
