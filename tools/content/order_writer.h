// Invents the orders of a level so that they cost the energy that the economy gives it.
// It picks a few stations, shares the energy among them, and asks for what that many taps bring. Both dishes of a
// generator are therefore wanted in the same level, and by-products do not pile up on the board.
// Levels must be written in ascending order, with the kitchen and the dishes' first levels kept up to date.
#pragma once

#include <map>
#include <vector>

#include "dice.h"
#include "kitchen.h"
#include "plan.h"

namespace content {

class OrderWriter {
 public:
  OrderWriter(const Catalogue& catalogue, const Plan& plan, const Kitchen& kitchen,
              const std::map<int, int>& firstLevelOfDish);

  std::vector<Order> Write(int level);

 private:
  std::vector<const Station*> PickStations(int level);
  void PickOnBoard(int board, int count, int level, std::vector<const Station*>& stations);
  int Appeal(const Station& station, int level);
  void AskFor(const Chain& dish, int units, int level, ItemList& items);
  void Bundle(ItemList items, int level, std::vector<Order>& orders);

  const Catalogue& catalogue_;
  const Plan& plan_;
  const Kitchen& kitchen_;
  const std::map<int, int>& firstLevelOfDish_;
  Dice dice_;
  std::map<int, int> lastUsed_;  // the level, by the station's chain id
  std::map<int, int> leftOver_;  // units made and not yet asked for, by dish; negative after an overdraft
};

}  // namespace content
