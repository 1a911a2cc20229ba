/*
 * Builds the hand from a glove and a ripple and gives it one looping clip that moves both. The
 * clip finds its targets by name, so "Glove" and "Ripple" must match in both places.
 */
#include "board/pointing_hand.h"

#include "engine/motion/animator.h"
#include "shell/kit/widgets.h"

namespace board {

using namespace engine;

Object& PointingHand(Object& parent) {
  Object& hand = parent.Child("Hand").Hidden();
  hand.Add<Canvas>(kit::kHudOrder + 1);
  kit::Picture(hand, "board_ring", {120, 120}).Named("Ripple");
  // With the pivot at the fingertip, the glove shrinks towards that point and the tip does not
  // slide while it presses.
  kit::Picture(hand, "ui_hand").Named("Glove").Owner().Pivoted(kFingertip);
  // The glove comes in until 0.35, rests until 0.5 and draws back. The ripple starts to spread at
  // 0.35, just as the glove arrives.
  hand.Add<Animator>().Add("Tap", Clip(1)
                                      .Key("Glove", Channel::kX, {{0, 26}, {0.35f, 6}, {0.5f, 6}, {1, 26}})
                                      .Key("Glove", Channel::kY, {{0, 40}, {0.35f, 8}, {0.5f, 8}, {1, 40}})
                                      .Key("Glove", Channel::kScale, {{0, 1}, {0.35f, 0.88f}, {0.5f, 0.88f}, {1, 1}})
                                      .Key("Ripple", Channel::kScale, {{0.35f, 0.2f}, {0.9f, 1.2f, Ease::kOut}})
                                      .Key("Ripple", Channel::kAlpha, {{0.3f, 0}, {0.35f, 1}, {0.9f, 0}})
                                      .Looping());
  return hand;
}

}  // namespace board
