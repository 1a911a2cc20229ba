// Every tutorial of the game, by id.
#pragma once

#include <string_view>
#include <vector>

namespace tutorial {

class Script;

struct Entry {
  std::string_view id;
  void (*write)(Script&);
};

std::vector<Entry> BoardScripts();
std::vector<Entry> ProgressScripts();
std::vector<Entry> RestaurantScripts();
std::vector<Entry> ShopScripts();

// Puts them all in the asset catalogue, where Start finds them.
void InstallTutorials();

}  // namespace tutorial
