/*
 * Adds up what the player has received and derives from it how much each station yields for a
 * point of energy. Receive must be called in the order in which things are earned: a cooker's
 * yields depend on what its ingredient costs with the stations present at that moment.
 */
#include "kitchen.h"

#include <fmt/format.h>

#include <algorithm>

namespace content {

void Kitchen::Receive(const Item& item) {
  const Chain& chain = catalogue_.ChainOf(item.chain);
  if (chain.kind != ChainKind::kAppliance && chain.kind != ChainKind::kCooker) return;
  ownedUnits_[chain.id] += item.Units();

  auto station = std::ranges::find(stations_, &chain, &Station::chain);
  // Inserting may move all stations, so pointers from StationFor do not survive a call that adds
  // one.
  if (station == stations_.end()) station = stations_.insert(station, {&chain, {}});
  const std::map<int, int> yields =
      chain.kind == ChainKind::kCooker ? CookerYields(item) : YieldsOf(BestOwned(chain).tapped);
  // An upgrade must still feed every dish it fed before, or orders already planned around them
  // could not be met.
  for (const auto& [dish, yield] : station->yields) {
    if (!yields.contains(dish)) throw SourceError(fmt::format("upgrading chain {} loses chain {}", chain.id, dish));
  }
  station->yields = yields;
}

const Station* Kitchen::StationFor(int dish) const {
  const auto station = std::ranges::find_if(stations_, [&](const Station& s) { return s.yields.contains(dish); });
  return station == stations_.end() ? nullptr : &*station;
}

int Kitchen::EnergyFor(const std::vector<const Item*>& items) const {
  std::map<int, int> units;
  for (const Item* item : items) {
    if (!StationFor(item->chain)) throw SourceError(fmt::format("{} is needed before anything drops it", item->id));
    units[item->chain] += item->Units();
  }
  int energy = 0;
  for (const Station& station : stations_) {
    int taps = 0;
    // Rounds up to whole taps: 3 units at a yield of 800 need 3.75, so 4. The largest count wins
    // because the same taps feed all of a station's dishes.
    for (const auto& [dish, yield] : station.yields) taps = std::max(taps, (units[dish] * kMilli + yield - 1) / yield);
    energy += taps;
  }
  return energy;
}

const Item& Kitchen::BestOwned(const Chain& chain) const {
  // With 5 units owned the best is level 3, which takes 4. Receive adds the units first, so the
  // loop stops at level 1 at the latest.
  int level = chain.Length();
  while (chain.AtLevel(level).Units() > ownedUnits_.at(chain.id)) --level;
  return chain.AtLevel(level);
}

std::map<int, int> Kitchen::YieldsOf(const Supply& supply) const {
  std::map<int, int> yields;
  for (const Drop& drop : supply.drops) {
    const Item& item = catalogue_.ItemOf(drop.id);
    // A level-2 item at 30 percent adds 2 * 30 * 1000 / 100 = 600.
    yields[item.chain] += item.Units() * drop.percent * kMilli / 100;
  }
  return yields;
}

// Each batch also costs its ingredient.
std::map<int, int> Kitchen::CookerYields(const Item& container) const {
  const Supply& batch = catalogue_.ItemOf(container.becomes).tapped;
  const int taps = batch.perStack * batch.stacks;
  const int energy = taps + EnergyFor({&catalogue_.ItemOf(container.takes)});
  std::map<int, int> yields = YieldsOf(batch);
  // With 10 taps and an ingredient worth 2 energy, a yield of 600 drops to 600 * 10 / 12 = 500.
  for (auto& [dish, yield] : yields) yield = yield * taps / energy;
  return yields;
}

}  // namespace content
