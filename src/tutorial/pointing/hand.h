// The hand that shows where to tap and what to drag. It moves in real time, and turns round near the edge of the
// screen so that it stays in sight. All points are on the screen.
#pragma once

#include <optional>

#include "engine/scene/object.h"
#include "shell/kit/theme.h"

namespace tutorial {

// Canvas orders: above a tutorial's dialog, and above the board but below any pop-up.
inline constexpr int kHandOrder = kit::kDialogOrder + 1, kHintHandOrder = kit::kHudOrder + 1;

class Hand : public engine::Component {
 public:
  static constexpr float kGrabSeconds = 0.5f, kMoveSeconds = 1.25f;

  struct Gesture {
    engine::Vec2 from;
    std::optional<engine::Vec2> to = {};  // nothing for a tap
  };

  // Keeps tapping. Calling it again only moves the hand.
  void Tap(engine::Vec2 point);
  // Presses, and drags once.
  void Drag(engine::Vec2 from, engine::Vec2 to);
  void Hide() { Owner().SetActive(false); }

  const Gesture& Shown() const { return gesture_; }

 private:
  void Show(Gesture gesture);

  Gesture gesture_;
};

// Starts hidden.
Hand& AddHand(engine::Object& parent, int order);
// One that taps on the middle of `parent` whenever the answered object is active, which at first it is not.
engine::Object& AddTappingHand(engine::Object& parent);

}  // namespace tutorial
