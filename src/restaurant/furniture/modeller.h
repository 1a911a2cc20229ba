// Draws a kind of furniture in one finish, with the back corner of its footprint at the sketch's origin.
// The same arguments always give the same drawing.
#pragma once

#include "restaurant/furniture/finish.h"
#include "restaurant/furniture/sketch.h"

namespace restaurant {

// A kind faces down to the left, its back to the right-hand wall; `turned`, it faces down to the right.
Sketch Model(const Kit& kit, const Kind& kind, engine::Vec2 size, bool turned, const Finish& finish);

}  // namespace restaurant
