// Checks for whoever edits the built-in tables: every id they name must be an item. They have no place in play, and
// only write to the log: an error for each fault, and a line for each table that has none.
#pragma once

#include <set>
#include <string>

#include "engine/scene/singleton.h"

namespace data {

// Checks the item table when it starts, and then has the scene's CheckValidTask check the orders.
class CheckValidItemdatabase : public engine::Singleton<CheckValidItemdatabase> {
 private:
  void OnStart() override;
};

class CheckValidTask : public engine::Singleton<CheckValidTask> {
 public:
  void Check(const std::set<std::string>& itemIds);
};

}  // namespace data
