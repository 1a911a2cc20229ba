// Decides the next move on the board from the saved game alone. It keeps nothing from one move to the next, so it can
// take over any game at any moment, and a move that misfires is simply planned again.
#pragma once

#include "data/records/ingame_item_data.h"

namespace playtest::bot {

struct Move {
  enum class Kind {
    kServe,    // `order`
    kLevelUp,  // every order of the level has been served
    kDrag,     // `item` onto `target`
    kUse,      // `item`: a source, a consumable or a door
    kUnlock,   // `item`, a chest
    kSell,     // `item`
    kStore,    // `item`
    kFetch,    // `item`, from the inventory
    kUnqueue,
    kWait,   // for a source, an oven or a bubble
    kLeave,  // the energy is spent
  };

  Kind kind;
  data::ItemPtr item, target;
  std::string order;
};

Move PlanMove();

// The orders, the board, the queue and the inventory, for the report of a bot that is stuck.
std::string DescribePosition();

}  // namespace playtest::bot
