// Which of the things standing on the floor hides which. Sorting by one coordinate goes wrong along a counter, so
// footprints are compared pair by pair, once; a person is then slipped in between.
#pragma once

#include <vector>

#include "engine/geometry.h"

namespace restaurant {

class DepthOrder {
 public:
  // Footprints are in tiles and should not overlap.
  explicit DepthOrder(std::vector<engine::Rect> footprints);

  // The higher rank is drawn over the lower. Footprints have odd ranks and people even ones.
  int RankOf(size_t footprint) const { return ranks_[footprint]; }
  int RankAt(engine::Vec2 spot) const;
  int RankCount() const { return 2 * static_cast<int>(ranks_.size()) + 1; }

 private:
  void Rank(size_t footprint, int& next);

  std::vector<engine::Rect> footprints_;
  std::vector<int> ranks_;
};

}  // namespace restaurant
