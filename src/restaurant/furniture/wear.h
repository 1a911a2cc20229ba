// Years of neglect: stains, cracks, cobwebs and dead leaves, scattered over any drawing of furniture.
#pragma once

#include "restaurant/furniture/kit.h"
#include "restaurant/furniture/sketch.h"

namespace restaurant {

// One seed always gives the same blemishes.
void AddWear(Sketch& sketch, Role role, int seed);

}  // namespace restaurant
