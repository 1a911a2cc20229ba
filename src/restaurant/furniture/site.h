// What the scene needs to know about the town and can work out once: where people may walk, what is drawn over what,
// and where each piece is looked at and pointed to. Points are in the world's layout units unless they say otherwise.
#pragma once

#include <tuple>
#include <unordered_map>

#include "restaurant/characters/walk_grid.h"
#include "restaurant/furniture/depth_order.h"
#include "restaurant/furniture/town.h"

namespace restaurant {

class Site {
 public:
  explicit Site(const platform::Files& assets);

  const Town town;
  const WalkGrid grid;

  // Drawn on first use and kept.
  const Sketch& SketchOf(const Piece& piece, int skin, bool turned) const;
  engine::Vec2 NearestWalkable(engine::Vec2 point) const;

  // Sorting orders for canvases of the background layer.
  int OrderOf(const Placement& placement) const { return orders_.at(&placement); }
  int OrderOfPersonAt(engine::Vec2 point) const;
  int OrderOfBubbles() const { return firstStandingOrder_ + standing_.RankCount(); }

  // At the foot of the piece and a little to one side, so that someone standing there does not hide it.
  engine::Vec2 FocusSpot(const Piece& piece) const;
  // Where the tip of its task bubble points.
  engine::Vec2 Crown(const Piece& piece) const;
  // Near the crown, but clear of the other pieces' renovate bubbles.
  engine::Vec2 RenovateSpot(const Piece& piece) const { return renovateSpots_.at(piece.id); }

 private:
  DepthOrder Stack(Role from, Role to, int firstOrder);
  void SpreadRenovateSpots(const Restaurant& restaurant);

  mutable std::map<std::tuple<const Piece*, int, bool>, Sketch> sketches_;
  std::unordered_map<const Placement*, int> orders_;
  std::map<int, engine::Vec2> renovateSpots_;
  DepthOrder standing_{{}};
  int firstStandingOrder_ = 0;
};

// Read from the assets on first use. They never change, so it lasts as long as the process.
const Site& TheSite();

}  // namespace restaurant
