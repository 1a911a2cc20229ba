// The restaurant's world is drawn in the background layer, under every part of the interface, in orders of its own.
#pragma once

#include "engine/graphics/graphic.h"

namespace restaurant {

inline void SortInWorld(engine::Object& object, int order) {
  object.Add<engine::Canvas>(order).layer = engine::SortingLayer::kBackground;
}

}  // namespace restaurant
