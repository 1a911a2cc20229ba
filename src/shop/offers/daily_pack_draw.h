// The three boxes of the day's pack, kept in a preference. A box's key is its product id.
#pragma once

#include "data/records/key_value.h"
#include "shell/kit/countdown.h"

namespace shop {

struct PackStaterData {
  double TimeStamp = 0;
  data::KeyValues Pack;  // box key to "0", or "1" once bought
  JSON_FIELDS(TimeStamp, Pack)

  bool CanBuy(std::string_view boxKey) const;
  bool CanBuyAny() const;
};

// The boxes that each of the three places can hold, the cheapest first.
using BoxPool = std::array<std::string, 6>;
const std::array<BoxPool, 3>& DailyPools();
inline bool IsOnSale(std::string_view boxKey) { return boxKey.find("sale") != std::string_view::npos; }

// The levels from which a draw reaches four, and then all six, boxes of each pool.
struct DrawBands {
  int four, six;
};

// The stored draw, or a new one when that is missing, damaged or of an earlier day.
PackStaterData TodaysDailyPack(DrawBands bands);
// Answers false when the stored draw has no such box to sell.
bool MarkDailyBoxBought(std::string_view boxKey);

// Counts down, in real time, to noon or to midnight, whichever comes first.
void CountToHalfDay(kit::Countdown& text, engine::Component& owner, std::function<void()> reached);

}  // namespace shop
