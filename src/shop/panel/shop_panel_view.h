// How the shop looks, and what its sections carry.
#pragma once

#include "engine/scene/object.h"

namespace shop {

extern const engine::Template kShopPanel;

}  // namespace shop
