/*
 * Works out what stays fixed once the town is loaded. The constructor builds the walking grid from
 * the footprints, then gives the placements their sorting orders, standing pieces above the rest,
 * and last spreads the renovate bubbles. Sketches are drawn on demand and kept; the spreading
 * already needs them, since a bubble starts at the top of its piece's drawing. Placements and
 * pieces are looked up by address, which works because the town is const and keeps them in place.
 */
#include "restaurant/furniture/site.h"

#include "engine/services.h"
#include "restaurant/furniture/isometric.h"

namespace restaurant {

using engine::Rect;
using engine::Vec2;

namespace {

// In tiles.
constexpr float kGatePost = 0.55f, kFocusAside = 1.2f, kStepFromWall = 0.9f;
constexpr float kBubbleSpacing = 122;
constexpr int kSpreadingRounds = 24;

void ForEachPlacement(const Town& town, const auto& visit) {
  const auto visitAll = [&](const std::vector<Piece>& pieces) {
    for (const Piece& piece : pieces) {
      for (const Placement& placement : piece.placements) visit(piece.kind->role, placement);
    }
  };
  visitAll(town.Scenery());
  for (const Restaurant& restaurant : town.Restaurants()) visitAll(restaurant.pieces);
}

// Starts from the pavement, adds the floors and blocks solid, open and water footprints. A gateway
// blocks just a post at two opposite corners, so one 3 tiles long leaves 3 - 2 * 0.55 = 1.9 tiles
// to walk through. Other roles leave the grid alone.
WalkGrid LayGrid(const Town& town) {
  std::vector<Rect> floors{town.Pavement()}, obstacles;
  ForEachPlacement(town, [&](Role role, const Placement& placement) {
    const Rect& footprint = placement.footprint;
    if (role == Role::kFloor) floors.push_back(footprint);
    if (role == Role::kSolid || role == Role::kOpen || role == Role::kWater) obstacles.push_back(footprint);
    if (role == Role::kGateway) {
      obstacles.push_back({footprint.min, footprint.min + Vec2{kGatePost, kGatePost}});
      obstacles.push_back({footprint.max - Vec2{kGatePost, kGatePost}, footprint.max});
    }
  });
  return {floors, obstacles, town.Pavement().Centre()};
}

// A point of the piece, given along its width and out from its back.
Vec2 PointOf(const Piece& piece, Vec2 local) {
  // A turned piece has its width along y, so the coordinates swap. The piece needs at least one
  // placement.
  const Placement& first = piece.placements.front();
  return ToWorld(first.footprint.min + (first.turned ? Vec2{local.y, local.x} : local));
}

}  // namespace

Site::Site(const platform::Files& assets) : town(assets), grid(LayGrid(town)) {
  for (const Role role :
       {Role::kGround, Role::kBackdrop, Role::kFloor, Role::kFlat, Role::kWater, Role::kWall, Role::kHung}) {
    // A role starts where the one before it ended, so the list runs from bottom to top: after 3
    // ranks of ground and 2 of backdrop, floors start at 5.
    firstStandingOrder_ += Stack(role, role, firstStandingOrder_).RankCount();
  }
  standing_ = Stack(Role::kSolid, Role::kGateway, firstStandingOrder_);
  for (const Restaurant& restaurant : town.Restaurants()) SpreadRenovateSpots(restaurant);
}

const Sketch& Site::SketchOf(const Piece& piece, int skin, bool turned) const {
  const std::tuple key{&piece, skin, turned};
  auto found = sketches_.find(key);
  if (found == sketches_.end()) found = sketches_.emplace(key, town.Draw(piece, skin, turned)).first;
  return found->second;
}

Vec2 Site::NearestWalkable(Vec2 point) const { return ToWorld(grid.NearestWalkable(ToTile(point))); }

int Site::OrderOfPersonAt(Vec2 point) const { return firstStandingOrder_ + standing_.RankAt(ToTile(point)); }

Vec2 Site::FocusSpot(const Piece& piece) const {
  const float along = piece.size.x / 2 - kFocusAside;
  switch (piece.kind->role) {
    case Role::kFloor:
    case Role::kFlat: return PointOf(piece, piece.size / 2);
    case Role::kWall: return PointOf(piece, {along, 2 * kStepFromWall});
    case Role::kHung: return PointOf(piece, {along, kStepFromWall});
    default: return PointOf(piece, {along, piece.size.y});
  }
}

Vec2 Site::Crown(const Piece& piece) const {
  // The sketch's origin is the back corner and y grows downwards, so the negated top edge is the
  // height above that corner.
  const float height = -SketchOf(piece, 1, piece.placements.front().turned).Bounds().min.y;
  const float depth = piece.kind->role == Role::kWall ? 0 : piece.size.y / 2;
  return PointOf(piece, {piece.size.x / 2, depth}) - Vec2{0, height};
}

DepthOrder Site::Stack(Role from, Role to, int firstOrder) {
  std::vector<const Placement*> placements;
  std::vector<Rect> footprints;
  ForEachPlacement(town, [&](Role role, const Placement& placement) {
    // Compares enum values, so the roles that are sorted together must stay between kSolid and
    // kGateway.
    if (role < from || role > to) return;
    placements.push_back(&placement);
    footprints.push_back(placement.footprint);
  });
  DepthOrder order(std::move(footprints));
  for (size_t i = 0; i < placements.size(); ++i) orders_[placements[i]] = firstOrder + order.RankOf(i);
  return order;
}

void Site::SpreadRenovateSpots(const Restaurant& restaurant) {
  std::vector<Vec2*> spots;
  for (const Piece& piece : restaurant.pieces) {
    // A map does not move its values on insertion, so the pointers gathered in spots stay valid.
    Vec2& spot = renovateSpots_[piece.id] = Crown(piece);
    if (piece.looks > 1) spots.push_back(&spot);
  }
  for (int round = 0; round < kSpreadingRounds; ++round) {
    for (Vec2* one : spots) {
      for (Vec2* other : spots) {
        // Bubbles 100 apart lack 22 and move 11 each; those at least 122 apart get no push.
        // Parting one pair can crowd another, hence the repeated rounds.
        const Vec2 push = (*one - *other).Normalized() * std::max(kBubbleSpacing - Distance(*one, *other), 0.f) / 2;
        *one += push;
        *other -= push;
      }
    }
  }
}

const Site& TheSite() {
  // If reading the assets throws, the next call tries again.
  static const Site site(engine::Platform().assets);
  return site;
}

}  // namespace restaurant
