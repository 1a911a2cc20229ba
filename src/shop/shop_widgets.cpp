/*
 * Builds and restyles the small pieces from which the shop's panels are put together. An offer
 * card starts with MakeOfferCard, which answers references to its parts; AmountNote and StockNote
 * then fill its note, and AddInfoButton rearranges its top edge.
 */
#include "shop/shop_widgets.h"

namespace shop {

using namespace engine;

void OfferButton::SetUsable(bool usable) {
  // tone_ itself is left alone, so the button gets its own colour back when it becomes usable
  // again.
  const kit::Tone tone = usable ? tone_ : kit::Tone::kGrey;
  Owner().interactable = usable;
  Owner().Get<Image>()->SetPicture(kit::ButtonPicture(tone));
  kit::IconOf(Owner())->grey = !usable;
  kit::LabelOf(Owner())->style.outlineColour = kit::TextOn(tone).outlineColour;
}

kit::Part<OfferButton> Greyable(Object& button, kit::Tone tone) { return button.Add<OfferButton>(tone); }

kit::Part<kit::Countdown> WaitButton(Object& parent, Vec2 size) {
  Object& face = kit::GreyButton(parent, "txt_no_video", size).Named("WaitButton");
  auto& countdown = face.Add<kit::Countdown>();
  // The countdown writes into the button's own label, in place of the text given above.
  countdown.label = kit::LabelOf(face);
  return countdown;
}

Object& SaleBadge(Object& parent, float diameter) {
  Object& badge = kit::Picture(parent, "shop_rosette", {diameter, diameter}).Named("SaleBadge");
  // The text scales with the rosette: a diameter of 100 gives size 26 in a box 76 wide.
  const TextStyle style = kit::TextOn(kit::Tone::kRed).Sized(diameter * 0.26f).Wrapped();
  kit::Text(badge, "", style, Vec2{diameter, diameter} * 0.76f);
  return badge.Rotated(10);
}

void ShadeBelowTopBar(Object& popup) {
  popup.Get<Image>()->SetPicture("");
  Object& shade = popup.Child("Shade").Stretched();
  // One order below the top bar, so that the bar is drawn over the shade.
  shade.Add<Canvas>(kit::kTopBarOrder - 1);
  shade.Add<Image>(kit::kShade);
}

Object& CardGrid(Object& parent, std::string name) {
  // Three cards of 320 and two gaps of 20 make exactly 1000. The height starts at 0 and grows with
  // the content.
  auto& grid = parent.Child(std::move(name)).Sized(1000, 0).Add<Grid>(3, kOfferCardSize, Vec2{20, 18});
  grid.fitsContent = grid.centresLastRow = true;
  return grid.Owner();
}

OfferCard MakeOfferCard(Object& card, std::string_view nameKey, std::string_view picture) {
  card.Sized(kOfferCardSize).Add<Image>("ui_card");
  kit::Picture(card, "ui_glow", {250, 250}).At(0, -40);
  const auto name = kit::Text(card, nameKey, kit::kBody.Sized(29), {296, 42}).Named("Name").At(0, -142);
  const auto icon = kit::Picture(card, picture, {150, 150}).Named("Goods").At(0, -42);
  // Offsets are from the card's centre. A button 98 high centred at 116 ends at 165, within the
  // half height of 180.
  return {*name, *icon, card.Child("Note").At(0, 42), card.Child("Buttons").At(0, 116)};
}

kit::Part<Label> AmountNote(const OfferCard& card, std::string_view text) {
  const auto amount = kit::Text(card.note, "", kit::kOutlined.Sized(52), {280, 66}).Named("Amount").At(0, -8);
  amount->SetText(text);
  return amount;
}

kit::Part<Label> StockNote(const OfferCard& card) {
  return kit::Text(card.note, "", kit::kNote.Sized(27), {280, 40}).Named("Stock").At(0, 4);
}

// Needs a card from MakeOfferCard, since it looks up the label by the name given there.
void AddInfoButton(Object& card, kit::Action action) {
  // The name makes way for the button, and may take two lines instead.
  card.Find("Name")->Sized(230, 66);
  kit::PictureButton(card, "OnClickInfoBtn", std::move(action), "ui_info", {62, 62}).Anchored(kTopRight).At(-20, 20);
}

}  // namespace shop
