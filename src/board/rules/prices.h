// What the actions on an item cost and pay.
#pragma once

#include "data/records/item_rows.h"

namespace board {

inline constexpr int kLuckyGiftGems = 10;

// In gems.
int BubblePrice(const data::ItemDataBase& row);
int CobwebPrice(const data::ItemDataBase& row);
// The share of `fullPrice` that the rest of a wait is worth, rounded down and never below 1.
int SpeedUpPrice(double secondsLeft, int period, int fullPrice);

enum class Disposal { kKeep, kSell, kRemove };

// How a player who has reached `bestLevel` in an item's family may get rid of it. `family` may be null.
Disposal DisposalOf(const data::ItemDataBase& row, const data::KeyValueMaxLevel* family, int bestLevel);

}  // namespace board
