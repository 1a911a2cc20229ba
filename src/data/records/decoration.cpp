/*
 * Takes furniture ids apart and keeps the state of each skin, with at most one applied after
 * SetSkin.
 */
#include "data/records/decoration.h"

#include <algorithm>

#include "data/records/key_value.h"

namespace data {

std::optional<FurnitureChoice> FurnitureChoice::Parse(std::string_view funitureID) {
  // Each call drops the text up to the next underscore and reads the number behind it. For
  // "1_112_1" the first call gives 112 and the second 1; "1_112" leaves the skin unset.
  const auto takeNumber = [&funitureID]() -> std::optional<int> {
    const size_t gap = funitureID.find('_');
    if (gap == std::string_view::npos) return std::nullopt;
    funitureID.remove_prefix(gap + 1);
    return ParseInt(funitureID.substr(0, funitureID.find('_')));
  };
  const std::optional<int> furniture = takeNumber();
  if (!furniture) return std::nullopt;
  return FurnitureChoice{*furniture, takeNumber()};
}

DecorationState::DecorationState(const DecorationData& row) : id(row.id) {
  // Prices 0 and 500 give the states 0 and -1.
  for (const int price : row.skinPrices) skins.push_back(price > 0 ? kNotOwned : kOwned);
}

int DecorationState::Skin() const {
  const auto applied = std::ranges::find_if(skins, [](int state) { return state > kOwned; });
  return applied == skins.end() ? 0 : static_cast<int>(applied - skins.begin());
}

void DecorationState::SetSkin(int index) {
  // at() throws before a state has changed. The loop then lowers the applied skin to owned and
  // leaves -1 alone: choosing 2 in {0, 1, -1} gives {0, 0, 1}.
  int& chosen = skins.at(index);
  for (int& state : skins) state = std::min(state, kOwned);
  chosen = kApplied;
}

bool DecorationState::CanApplySkin(int index) const {
  // Skin 0 is refused even when owned.
  return index >= 1 && index < std::ssize(skins) && (skins[index] == kOwned || skins[index] == kApplied);
}

}  // namespace data
