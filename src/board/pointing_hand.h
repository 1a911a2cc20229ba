// The hand that shows where to tap.
#pragma once

#include "engine/scene/object.h"

namespace board {

// Where the fingertip is in the picture "ui_hand".
inline constexpr engine::Vec2 kFingertip{0.2, 0.06};

// Starts hidden. While it shows, it keeps tapping its own origin, above the board and below any pop-up.
engine::Object& PointingHand(engine::Object& parent);

}  // namespace board
