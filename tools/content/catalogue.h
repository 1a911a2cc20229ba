// Every item of the game as dishes.txt, appliances.txt and treats.txt describe it: chains, drops, prices and texts.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "source.h"

namespace content {

inline constexpr int kEitherBoard = -1;
inline constexpr int kKitchenBoard = 0;
inline constexpr int kHarbourBoard = 1;

// The middle number of an item id.
enum class ItemType { kPlain = 1, kGenerator, kBag, kConsumable, kCrate, kChest, kGift, kContainer, kOven, kPortal };

enum class ChainKind {
  kDish,       // orders ask for it
  kAppliance,  // parts and generators; the best one owned can never be sold
  kCooker,     // a container and the oven it turns into; neither merged nor sold
  kTreat,      // used up sooner or later
  kFixture,    // neither merged nor sold
};

struct Drop {
  std::string id;
  int percent = 0;
};

// What an item hands out, and how fast its charges come back.
struct Supply {
  std::vector<Drop> drops;
  int perStack = 0;
  int stacks = 0;
  int seconds = 0;
};

struct Item {
  std::string id;
  int chain = 0;
  int level = 0;
  ItemType type = ItemType::kPlain;
  Phrase name;
  Phrase about;
  bool animated = false;
  int cost = 0;
  int sellPrice = 0;
  int speedUpGems = 0;
  Supply tapped;
  Supply automatic;
  std::string mergesInto;  // empty at the top of a chain
  std::string takes;       // a container's ingredient
  std::string becomes;     // a container once filled, an oven once emptied

  // How many level-1 items were merged to make this one.
  int Units() const { return 1 << (level - 1); }
};

struct Chain {
  int id = 0;
  ChainKind kind = ChainKind::kDish;
  int board = kEitherBoard;
  Phrase title;  // a dish's own pattern for order titles
  std::vector<Item> items;

  int Length() const { return static_cast<int>(items.size()); }
  const Item& AtLevel(int level) const { return items.at(level - 1); }
};

// Every item of the game, by chain. Once loaded, every id that an item mentions exists.
class Catalogue {
 public:
  explicit Catalogue(const std::filesystem::path& folder);
  Catalogue(const Catalogue&) = delete;
  Catalogue& operator=(const Catalogue&) = delete;

  const std::vector<Chain>& Chains() const { return chains_; }
  // Both throw a SourceError for an unknown id.
  const Chain& ChainOf(int id) const;
  const Item& ItemOf(const std::string& id) const;

 private:
  void ReadFile(const std::filesystem::path& file);
  void CheckMentions(const Item& item) const;

  std::vector<Chain> chains_;
  std::map<std::string, const Item*> items_;
};

}  // namespace content
