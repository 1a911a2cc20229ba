// The scene "Decoration": the street of restaurants, with the menu, decoration mode and the skin chooser over it.
#pragma once

#include "engine/scene/object.h"

namespace restaurant {

void BuildRestaurantScene(engine::Object& scene);

}  // namespace restaurant
