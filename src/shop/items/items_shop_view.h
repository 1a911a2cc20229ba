// How the items shop looks.
#pragma once

#include "engine/scene/object.h"

namespace shop {

// Adds the slots and the refresh buttons to the column of the shop's items section.
void BuildItemsShop(engine::Object& section);

}  // namespace shop
