// The campaign worked out from the plan: each level's orders, rewards and energy, and the daily orders.
#pragma once

#include <map>
#include <vector>

#include "plan.h"

namespace content {

struct Level {
  int number = 0;
  Piece piece;
  std::vector<Order> orders;
  ItemList rewards;
  int energy = 0;  // what its orders should cost a player
};

struct DailyOrder {
  Order order;
  int group = 0;
  int set = 0;
  int fromLevel = 0;
  int seconds = 0;
};

// The plan worked out: every level with its orders. Every order can be served with what the player has been given
// by then, and all its items are made on one board.
struct Campaign {
  std::vector<Level> levels;
  std::vector<DailyOrder> dailyOrders;
  std::map<int, int> firstLevelOfDish;  // by chain id
  ItemList discoveries;
};

// Throws a SourceError when the plan leads into a dead end.
Campaign BuildCampaign(const Catalogue& catalogue, const Plan& plan);

}  // namespace content
