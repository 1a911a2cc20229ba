// What every player is sure to own at some point of the campaign, and so what orders may ask for and at what cost.
// Lucky finds are not counted.
#pragma once

#include <map>
#include <vector>

#include "catalogue.h"

namespace content {

// Yields are in thousandths, so that the arithmetic is exact and the same on every machine.
inline constexpr int kMilli = 1000;

// An appliance or a cooker at work.
struct Station {
  const Chain* chain = nullptr;
  // For each dish it feeds, by chain id: the level-1 items that one point of energy brings, in thousandths.
  std::map<int, int> yields;
};

class Kitchen {
 public:
  explicit Kitchen(const Catalogue& catalogue) : catalogue_(catalogue) {}

  // Anything but an appliance or a cooker is ignored. Twins are taken to be merged.
  void Receive(const Item& item);

  const std::vector<Station>& Stations() const { return stations_; }
  // None when nothing owned feeds the dish.
  const Station* StationFor(int dish) const;

  // The energy it takes to make all the items; a station's dishes are made side by side.
  // Throws a SourceError when one cannot be made.
  int EnergyFor(const std::vector<const Item*>& items) const;

 private:
  const Item& BestOwned(const Chain& chain) const;
  std::map<int, int> YieldsOf(const Supply& supply) const;
  std::map<int, int> CookerYields(const Item& container) const;

  const Catalogue& catalogue_;
  std::map<int, int> ownedUnits_;  // by chain id
  std::vector<Station> stations_;
};

}  // namespace content
