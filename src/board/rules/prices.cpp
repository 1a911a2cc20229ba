/*
 * Computes gem prices and decides how an item may be disposed of, from table rows and numbers
 * alone.
 */
#include "board/rules/prices.h"

#include <algorithm>
#include <climits>

namespace board {
namespace {

constexpr int kItemCostPerGem = 25;
// A cobweb holds on harder than a bubble.
constexpr int kCobwebToBubble = 7;

}  // namespace

int BubblePrice(const data::ItemDataBase& row) { return std::max(1, row.Cost / kItemCostPerGem); }

// The division comes first and drops the remainder: a cost of 60 gives 2 for a bubble and 14 here,
// not 16.
int CobwebPrice(const data::ItemDataBase& row) { return std::max(1, kCobwebToBubble * (row.Cost / kItemCostPerGem)); }

int SpeedUpPrice(double secondsLeft, int period, int fullPrice) {
  if (period == 0) return 1;
  // Clamped while still a double, since converting a value too big for an int is undefined. With
  // 90 of 300 seconds left and a full price of 10, the answer is 3.
  return static_cast<int>(std::clamp(secondsLeft * fullPrice / period, 1.0, double{INT_MAX}));
}

Disposal DisposalOf(const data::ItemDataBase& row, const data::KeyValueMaxLevel* family, int bestLevel) {
  if (!family) return Disposal::kKeep;
  const bool pastThreshold = bestLevel >= family->LevelThreshold;
  // The best item of a family is kept once the threshold is reached, unless that threshold is 1.
  if (pastThreshold && row.ItemLevel == bestLevel && family->LevelThreshold != 1) return Disposal::kKeep;
  if (row.SellPrice != 0) return Disposal::kSell;
  return pastThreshold ? Disposal::kRemove : Disposal::kKeep;
}

}  // namespace board
