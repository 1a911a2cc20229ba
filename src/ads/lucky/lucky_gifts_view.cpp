/*
 * Builds both gifts from widgets and hands the parts to their components. The part that is tapped
 * starts hidden in each, because the component's loop decides when it appears.
 */
#include "ads/lucky/lucky_gifts.h"
#include "shell/kit/motion.h"
#include "shell/kit/widgets.h"

namespace ads {

using namespace engine;

Object& AddCharacterGift(Object& character, float height) {
  auto& gift = character.Child("CharacterGift").At(0, -height).Add<CharacterGift>();
  Object& bubble = kit::Picture(gift.Owner(), "lucky_bubble").Named("OnClickFreeGift").Hidden();
  // Pivoted at its tip, so the bubble grows upwards from the character as it pulses.
  bubble.Pivoted(kBottom);
  kit::Picture(bubble, kit::Glyph("🎁"), {92, 92}).At(0, -12);
  kit::Picture(bubble, kit::kVideoIcon, {50, 50}).At(48, 26);
  kit::MakeButton(bubble, {gift, &CharacterGift::OnClickFreeGift});
  gift.giftPopUp = bubble;
  return gift.Owner();
}

void AddIngameLuckyGift(Object& spot) {
  auto& gift = spot.Add<IngameLuckyGift>();
  Object& visitor = spot.Child("OnClickFreeGift").Sized(spot.size).Hidden();
  kit::MakeButton(visitor, {gift, &IngameLuckyGift::OnClickFreeGift});
  kit::AddAppearing(visitor);
  kit::Shine(visitor, 220);
  kit::Bob(kit::Picture(visitor, "lucky_visitor", {150, 150}).At(-6, -2), 6);
  // One object serves both: the visitor's own code uses goGift, while giftPopUp belongs to the
  // base class.
  gift.goGift = gift.giftPopUp = visitor;

  Object& clock = kit::Picture(visitor, "ui_level_ring", {64, 64}).At(66, -44);
  // Lies over the ring, and Stay fills it further as the seconds run out.
  gift.MaskClock = kit::Picture(clock, "ui_level_ring_cover", clock.size);
  gift.MaskClock->fill = Image::Fill::kRadial;
  // Added after the cover, so the middle stays clear for the number.
  kit::Picture(clock, "ui_level_disc", clock.size);
  gift.txtCoolDown = kit::Text(clock, "", TextStyle{.size = 28}, {42, 36}).Named("SecondsLeft");
}

}  // namespace ads
