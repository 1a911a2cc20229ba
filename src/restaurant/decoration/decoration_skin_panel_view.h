// The skin chooser's tray along the bottom of the screen.
#pragma once

#include "engine/scene/object.h"

namespace restaurant {

void BuildSkinPanel(engine::Object& state);

}  // namespace restaurant
