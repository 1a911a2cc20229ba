// The campaign as campaign.txt, boards.txt and the restaurants write it down: economy, orders, rewards and boards.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "catalogue.h"

namespace content {

inline constexpr int kBoardColumns = 9;
inline constexpr int kBoardRows = 7;

using ItemList = std::vector<const Item*>;

// A value that depends on the player level: straight lines between given points, level beyond the ends.
struct Curve {
  std::map<int, int> points;

  int At(int level) const;
};

struct Economy {
  int seed = 0;
  int energyPerDay = 0;
  int coinsPer100Units = 0;
  int openOrders = 0;  // on each board
  int skinPrice = 0;
  int skinPricePerLevel = 0;
  int freeSkinLevels = 0;
  Curve energy;
  Curve sources;
};

struct Order {
  std::string id;
  ItemList wants;     // one of each; an item may be listed again
  std::string after;  // the order that must be served first, if any
  int coins = 0;
  const Item* gift = nullptr;
};

// The furniture that a level renovates.
struct Piece {
  int restaurant = 0;
  int id = 0;
  int looks = 0;
};

struct Milestone {
  int lastLevel = 0;
  ItemList rewards;
  Phrase name;
};

struct DailyGroup {
  int fromLevel = 0;
  std::vector<const Chain*> chains;
};

enum class Status { kFree = 0, kCobwebbed = 2, kCarton = 3, kCartonForSale = 4 };

struct Cell {
  int column = 0;
  int row = 0;
  const Item* item = nullptr;
  Status status = Status::kFree;
};

struct FirstDrops {
  std::string root;
  ItemList drops;
};

// The campaign as its designer wrote it down, before anything is derived. Items point into the catalogue.
struct Plan {
  Economy economy;
  std::vector<Piece> pieces;  // one for each level, in order
  std::map<int, std::vector<Order>> orders;
  std::map<int, ItemList> found;
  std::map<int, ItemList> rewards;
  ItemList levelTreats;
  std::map<int, ItemList> orderTreats;       // by board
  std::map<int, ItemList> discoveryRewards;  // by item level
  std::vector<DailyGroup> dailyGroups;
  std::vector<Milestone> milestones;
  std::map<int, std::vector<Cell>> boards;
  std::vector<FirstDrops> firstDrops;
  std::vector<Phrase> titles;
  Phrase foundDish;
  Phrase foundAppliance;

  int LastLevel() const { return static_cast<int>(pieces.size()); }
};

Plan ReadPlan(const std::filesystem::path& root, const Catalogue& catalogue);

}  // namespace content
