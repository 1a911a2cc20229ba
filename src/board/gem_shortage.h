// What happens when the player wants something and lacks the gems.
#pragma once

namespace board {

// Leads to where gems are sold. Nothing is spent.
void NotEnoughGem();

}  // namespace board
