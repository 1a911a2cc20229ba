// What a lucky gift holds, wherever it is found.
#pragma once

#include "data/records/key_value.h"

namespace ads {

// A roll from 0 to 99 wins the first prize whose bound it is below; above them all it wins a small time skip.
struct LuckyOdds {
  int gemsBelow, coinsBelow, energyBelow;
  int mostEnergy;
};

// The very first gift on a device is always the time skip.
int RollLuckyGift();
data::KeyValue LuckyPrize(int roll, const LuckyOdds& odds);

// Rolls, grants and saves, counts the gift as a view of the placement, and shows it.
void GiveLuckyGift(const std::string& placement, const LuckyOdds& odds);

}  // namespace ads
