// The skins of a piece of furniture: what they cost, and which the player owns and shows.
#pragma once

#include <vector>

#include "data/json.h"

namespace data {

struct DecorationData {
  int id = 0;                   // the hundreds are the restaurant's number
  std::vector<int> skinPrices;  // in gold, skin 0 included
  std::vector<int> currencies;
  JSON_FIELDS(id, skinPrices, currencies)
};

struct DecorationCollection {
  std::vector<DecorationData> decorationsCollection;
  JSON_FIELDS(decorationsCollection)
};

struct DecorationState {
  static constexpr int kNotOwned = -1;
  static constexpr int kOwned = 0;
  static constexpr int kApplied = 1;

  int id = 0;
  std::vector<int> skins;
  JSON_FIELDS(id, skins)

  DecorationState() = default;
  // Owns the free skins.
  explicit DecorationState(const DecorationData& row);

  // 0 while none is applied.
  int Skin() const;
  // Does not ask whether the skin is owned. Throws, changing nothing, when there is no such skin.
  void SetSkin(int index);
  bool CanApplySkin(int index) const;
};

}  // namespace data
