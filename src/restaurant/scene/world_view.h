// The street of restaurants with its furniture and its people, under a camera that starts at the piece next in line.
#pragma once

#include "engine/scene/object.h"

namespace restaurant {

void BuildWorld(engine::Object& scene);

}  // namespace restaurant
