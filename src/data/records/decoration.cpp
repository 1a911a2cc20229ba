#include "data/records/decoration.h"

#include <algorithm>

namespace data {

DecorationState::DecorationState(const DecorationData& row) : id(row.id) {
  for (const int price : row.skinPrices) skins.push_back(price > 0 ? kNotOwned : kOwned);
}

int DecorationState::Skin() const {
  const auto applied = std::ranges::find_if(skins, [](int state) { return state > kOwned; });
  return applied == skins.end() ? 0 : static_cast<int>(applied - skins.begin());
}

void DecorationState::SetSkin(int index) {
  int& chosen = skins.at(index);
  for (int& state : skins) state = std::min(state, kOwned);
  chosen = kApplied;
}

bool DecorationState::CanApplySkin(int index) const {
  return index >= 1 && index < std::ssize(skins) && (skins[index] == kOwned || skins[index] == kApplied);
}

}  // namespace data
