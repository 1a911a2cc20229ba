#include "restaurant/furniture/depth_order.h"

namespace restaurant {

using engine::Rect;
using engine::Vec2;

namespace {

// In tiles across the screen: how far a person, or a parasol, reaches beyond a footprint.
constexpr float kOverhang = 0.8f;
constexpr int kUnranked = -1, kBeingRanked = -2;

// A footprint's extent across the screen.
float Left(const Rect& footprint) { return footprint.min.x - footprint.max.y; }
float Right(const Rect& footprint) { return footprint.max.x - footprint.min.y; }

// How far down the screen the footprint's middle is in one column, or in its own nearest to that.
float DepthIn(const Rect& footprint, float column) {
  column = std::clamp(column, Left(footprint), Right(footprint));
  const float back = std::max(footprint.min.x, footprint.min.y + column);
  const float front = std::min(footprint.max.x, footprint.max.y + column);
  return back + front - column;
}

bool IsBehind(const Rect& one, const Rect& other, float reach) {
  const float left = std::max(Left(one), Left(other)), right = std::min(Right(one), Right(other));
  if (left > right + reach) return false;
  return DepthIn(one, (left + right) / 2) < DepthIn(other, (left + right) / 2);
}

}  // namespace

DepthOrder::DepthOrder(std::vector<Rect> footprints)
    : footprints_(std::move(footprints)), ranks_(footprints_.size(), kUnranked) {
  int next = 1;
  for (size_t i = 0; i < ranks_.size(); ++i) Rank(i, next);
}

// Everything behind a footprint is ranked before it.
void DepthOrder::Rank(size_t footprint, int& next) {
  if (ranks_[footprint] != kUnranked) return;
  ranks_[footprint] = kBeingRanked;
  for (size_t i = 0; i < ranks_.size(); ++i) {
    if (IsBehind(footprints_[i], footprints_[footprint], kOverhang)) Rank(i, next);
  }
  ranks_[footprint] = next;
  next += 2;
}

int DepthOrder::RankAt(Vec2 spot) const {
  int rank = 0;
  for (size_t i = 0; i < ranks_.size(); ++i) {
    if (ranks_[i] > rank && IsBehind(footprints_[i], {spot, spot}, kOverhang)) rank = ranks_[i] + 1;
  }
  return rank;
}

}  // namespace restaurant
