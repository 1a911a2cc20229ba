// The one way a reward list is paid. Who pays decides, through a rule, what is reported and announced.
// Granting changes the record in memory: the caller saves and shows the flights.
#pragma once

#include <optional>

#include "data/records/key_value.h"

namespace shell {

// The analytics source of each currency; an empty one is not reported.
struct EarnSources {
  std::string coin, gem, energy;

  // "coin_earn_<suffix>" and its two fellows.
  static EarnSources Named(std::string_view suffix);
  EarnSources WithoutEnergy() const { return {coin, gem, ""}; }
};

struct GrantRule {
  EarnSources currencies;  // for "Coin", "Gem" and "Energy"
  EarnSources items;       // for the items that turn into them
  // Whether energy sends OnDataChange as it arrives.
  bool announcesEnergy = false;
  bool announcesEnergyItems = false;
  // Without these two, such items join the queue like any other.
  bool startsUnlimitedEnergy = false;
  bool addsInventorySlots = false;
};

// One thing paid: a sum of a currency, or one copy of an item.
struct Payout {
  enum class Kind { kCoins, kGems, kEnergy, kUnlimitedEnergy, kInventorySlots, kItem };

  Kind kind;
  int amount;  // seconds, for unlimited energy
  std::string key;
  size_t row = 0;  // the entry of the list it comes from

  bool FromItem() const { return !data::IsCurrencyKey(key); }
};

inline constexpr int kMostCopiesOfAnItem = 1000;

// What an entry is worth. Nothing for an unknown item, a level outside its table, or an amount that is not a whole
// number from 0 up (at most kMostCopiesOfAnItem of an item).
std::optional<std::vector<Payout>> PayoutsOf(const data::KeyValue& reward);
bool CanGrant(const data::KeyValues& rewards);

// Pays the entries in order and answers what was paid. One that cannot be paid is logged and skipped.
std::vector<Payout> Grant(const data::KeyValues& rewards, const GrantRule& rule);

}  // namespace shell
