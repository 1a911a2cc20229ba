// The restaurants are planned in floor tiles: x runs down to the right, y down to the left and z straight up.
// These functions go between that plan and the world's layout units.
#pragma once

#include "engine/geometry.h"

namespace restaurant {

// Half the width and half the height of a floor tile's diamond, and the height of one step along z.
inline constexpr engine::Vec2 kHalfTile{60, 34};
inline constexpr float kTileRise = 68;

struct PlanPoint {
  float x = 0, y = 0, z = 0;

  constexpr PlanPoint operator+(PlanPoint o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr PlanPoint operator*(float s) const { return {x * s, y * s, z * s}; }
};

constexpr engine::Vec2 ToWorld(engine::Vec2 tile, float height = 0) {
  return {(tile.x - tile.y) * kHalfTile.x, (tile.x + tile.y) * kHalfTile.y - height * kTileRise};
}

// The spot of the floor that is seen at a point of the world.
constexpr engine::Vec2 ToTile(engine::Vec2 world) {
  const float across = world.x / kHalfTile.x, down = world.y / kHalfTile.y;
  return {(down + across) / 2, (down - across) / 2};
}

}  // namespace restaurant
