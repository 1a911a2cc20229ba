// The skins of a piece of furniture: what they cost, and which the player owns and shows.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "data/json.h"

namespace data {

// The parts of a FunitureID: "1_112_1" is restaurant 1, piece 112, skin 1.
struct FurnitureChoice {
  int furniture = 0;
  std::optional<int> skin;

  // Nothing when the text names no piece. Throws when a part is not a number.
  static std::optional<FurnitureChoice> Parse(std::string_view funitureID);
};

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
