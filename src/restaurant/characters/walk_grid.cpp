/*
 * Lays a grid over the floors, closes the cells near obstacles and keeps what a flood from the
 * entrance reaches. FindPath moves both ends to walkable points, lets WaysTo search cell by cell
 * and then drops the corners that InSight shows to be needless. WaysTo serves the flood and the
 * search alike.
 */
#include "restaurant/characters/walk_grid.h"

#include <limits>
#include <queue>

namespace restaurant {

using engine::Rect;
using engine::Vec2;

namespace {

constexpr float kCell = 0.25f;
// How far people keep from furniture.
constexpr Vec2 kClearance{0.18, 0.18};
constexpr int kNoCell = -1;
constexpr float kFar = std::numeric_limits<float>::max();

}  // namespace

WalkGrid::WalkGrid(const std::vector<Rect>& floors, const std::vector<Rect>& obstacles, Vec2 entrance)
    : area_{entrance, entrance} {
  // The extra tile on each side is four cells of closed rim, which lets WaysTo look at neighbours
  // without checking bounds.
  for (const Rect& floor : floors) area_ = area_.Including(floor.min - Vec2{1, 1}).Including(floor.max + Vec2{1, 1});
  columns_ = static_cast<int>(std::ceil(area_.Size().x / kCell));
  open_.resize(static_cast<size_t>(columns_) * static_cast<size_t>(std::ceil(area_.Size().y / kCell)));
  for (const Rect& floor : floors) Mark(floor, true);
  // Obstacles come after the floors, which would otherwise open their cells again.
  for (const Rect& obstacle : obstacles) Mark({obstacle.min - kClearance, obstacle.max + kClearance}, false);
  std::ranges::transform(WaysTo(CellAt(entrance), kNoCell), open_.begin(), [](int next) { return next != kNoCell; });
}

// The area is tested first, because CellAt gives a meaningless index for a point outside.
bool WalkGrid::Walkable(Vec2 point) const { return area_.Contains(point) && Open(CellAt(point)); }

Vec2 WalkGrid::NearestWalkable(Vec2 point) const {
  if (Walkable(point)) return point;
  Vec2 nearest = point;
  float least = kFar;
  for (int cell = 0; cell < std::ssize(open_); ++cell) {
    if (!Open(cell)) continue;
    const Vec2 away = CentreOf(cell) - point;
    if (Dot(away, away) < least) {
      least = Dot(away, away);
      nearest = CentreOf(cell);
    }
  }
  // With no open cell at all, this is the point that was passed in.
  return nearest;
}

std::vector<Vec2> WalkGrid::FindPath(Vec2 from, Vec2 to) const {
  const Vec2 start = NearestWalkable(from), end = NearestWalkable(to);
  const int first = CellAt(start), last = CellAt(end);
  // Searched backwards from the end, so that each entry leads forwards from the start and the
  // chain needs no reversing.
  const std::vector<int> ways = WaysTo(last, first);

  // Pulls the chain of cells tight: a corner is kept only where the view from the one before it ends.
  std::vector<Vec2> corners;
  Vec2 corner = start;
  for (int cell = first; cell != last; cell = ways[static_cast<size_t>(cell)]) {
    if (!InSight(corner, CentreOf(ways[static_cast<size_t>(cell)]))) corner = corners.emplace_back(CentreOf(cell));
  }
  // The end may be hidden from the last corner even when the centre of its cell is in view.
  if (!InSight(corner, end)) corners.push_back(CentreOf(last));
  corners.push_back(end);
  return corners;
}

int WalkGrid::CellAt(Vec2 point) const {
  // A point 0.6 across and 1.1 down from the area's corner falls in column 2, row 4.
  const Vec2 cells = (point - area_.min) / kCell;
  return static_cast<int>(cells.y) * columns_ + static_cast<int>(cells.x);
}

Vec2 WalkGrid::CentreOf(int cell) const {
  return area_.min + (Vec2{cell % columns_, cell / columns_} + engine::kCentre) * kCell;
}

void WalkGrid::Mark(const Rect& rect, bool open) {
  // The far edge is pulled in by a cell, since a point right on it would count as column 0 of the
  // next row.
  const Rect inside = rect.Intersection({area_.min, area_.max - Vec2{kCell, kCell}});
  if (inside.Empty()) return;
  const int first = CellAt(inside.min), last = CellAt(inside.max);
  for (int row = first / columns_; row <= last / columns_; ++row) {
    for (int cell = row * columns_ + first % columns_; cell <= row * columns_ + last % columns_; ++cell) {
      if (rect.Contains(CentreOf(cell))) open_[static_cast<size_t>(cell)] = open;
    }
  }
}

// A*, or a plain flood when nothing is wanted.
std::vector<int> WalkGrid::WaysTo(int origin, int wanted) const {
  std::vector<int> ways(open_.size(), kNoCell);
  std::vector<float> lengths(open_.size(), kFar);
  using Lead = std::pair<float, int>;
  std::priority_queue<Lead, std::vector<Lead>, std::greater<>> leads;
  const auto reach = [&](int cell, int next, float length) {
    if (length >= lengths[static_cast<size_t>(cell)]) return;
    lengths[static_cast<size_t>(cell)] = length;
    ways[static_cast<size_t>(cell)] = next;
    leads.emplace(length + (wanted == kNoCell ? 0 : Distance(CentreOf(cell), CentreOf(wanted))), cell);
  };

  reach(origin, origin, 0);
  // Stops when the wanted cell is the best lead, not when it is first reached, as a shorter way
  // may still turn up. A flood runs until no leads remain.
  while (!leads.empty() && leads.top().second != wanted) {
    const int cell = leads.top().second;
    leads.pop();
    for (const int down : {-columns_, 0, columns_}) {
      for (const int across : {-1, 0, 1}) {
        // A diagonal step may not cut a corner.
        if (!Open(cell + down + across) || !Open(cell + down) || !Open(cell + across)) continue;
        const float step = down != 0 && across != 0 ? kCell * std::numbers::sqrt2_v<float> : kCell;
        reach(cell + down + across, cell, lengths[static_cast<size_t>(cell)] + step);
      }
    }
  }
  return ways;
}

bool WalkGrid::InSight(Vec2 from, Vec2 to) const {
  const float steps = std::ceil(Distance(from, to) / (kCell / 3));
  // The ends are not tested. A distance of 0.4 gives five steps and so four points between.
  for (float step = 1; step < steps; ++step) {
    if (!Walkable(Lerp(from, to, step / steps))) return false;
  }
  return true;
}

}  // namespace restaurant
