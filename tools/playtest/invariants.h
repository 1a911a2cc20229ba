// What must be true of the items and the balances between any two frames, whatever the player has done.
#pragma once

#include <string>
#include <vector>

namespace playtest {

// One line for each fault: records of the layout on show that share a cell, records that share an instance id, a board
// whose views and records differ, a negative balance. Empty until the record has been loaded.
std::vector<std::string> BrokenPromises();

}  // namespace playtest
