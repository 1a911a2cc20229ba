// Questions that are put to lists all over the game.
#pragma once

#include <algorithm>

namespace core {

bool Contains(const auto& list, const auto& value) { return std::find(list.begin(), list.end(), value) != list.end(); }

// Later repeats stay.
void EraseFirst(auto& list, const auto& value) {
  const auto found = std::find(list.begin(), list.end(), value);
  if (found != list.end()) list.erase(found);
}

}  // namespace core
