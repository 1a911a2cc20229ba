// The arithmetic of merging: which pair to hint at, what charges the result inherits and how likely a bubble is.
#pragma once

#include <optional>
#include <span>

#include "data/records/ingame_item_data.h"

namespace board {

// An item that could be merged: a free one, or else a cobwebbed one.
struct HintCandidate {
  std::string_view id;
  bool free = true;
  int priority = 0;
};

// Indices of candidates. The first is always free, so it can be dragged onto the other.
struct HintPair {
  size_t from, onto;

  bool operator==(const HintPair&) const = default;
};

// Merges that clear the board come first.
int HintPriority(data::ITEM_STATUS status, bool besideCarton);
// The twins with the highest sum of priorities; of equals, those whose id appears first.
std::optional<HintPair> BestHintPair(std::span<const HintCandidate> candidates);

// Gives `result`, whose row is `next`, its share of the charges of two twins whose row is `row`.
void CarryCharges(const data::IngameItemData& first, const data::IngameItemData& second, const data::ItemDataBase& row,
                  data::IngameItemData& result, const data::ItemDataBase& next, double now);

// What the open orders want of a merge's result.
struct OrderInterest {
  bool item = false, nextLevel = false, family = false;
};

// In percent.
int BubbleChance(const data::DoubleBubbleConfig& config, const data::ItemDataBase& result, OrderInterest wanted);
// The chance is tested against a roll below this, which shrinks with every miss.
int BubbleRollLimit(const data::DoubleBubbleConfig& config, int misses);

}  // namespace board
