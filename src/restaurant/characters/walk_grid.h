// Where people can walk, as a grid of small cells over the plan, and the ways from one spot to another.
// All points are in tiles.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/geometry.h"

namespace restaurant {

class WalkGrid {
 public:
  // Floor that cannot be reached from `entrance` counts as blocked, so there is a way between any two walkable spots.
  WalkGrid(const std::vector<engine::Rect>& floors, const std::vector<engine::Rect>& obstacles, engine::Vec2 entrance);

  bool Walkable(engine::Vec2 point) const;
  // The point itself when it is walkable.
  engine::Vec2 NearestWalkable(engine::Vec2 point) const;
  // The corners of a short way, without its start. It ends at the walkable point nearest to `to`.
  std::vector<engine::Vec2> FindPath(engine::Vec2 from, engine::Vec2 to) const;

 private:
  // Only for a point inside the area.
  int CellAt(engine::Vec2 point) const;
  engine::Vec2 CentreOf(int cell) const;
  bool Open(int cell) const { return open_[static_cast<size_t>(cell)] != 0; }
  void Mark(const engine::Rect& rect, bool open);
  // For each cell found, the next cell on its way to `origin`, else -1. It stops early once `wanted` is found.
  std::vector<int> WaysTo(int origin, int wanted) const;
  bool InSight(engine::Vec2 from, engine::Vec2 to) const;

  engine::Rect area_;
  int columns_ = 0;
  std::vector<uint8_t> open_;  // the rim is always closed, so an open cell has all eight neighbours
};

}  // namespace restaurant
