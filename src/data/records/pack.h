// A named bundle of rewards: what the store sells, a gift code pays and the reward pop-up shows.
#pragma once

#include <algorithm>

#include "core/time_base.h"
#include "data/records/key_value.h"

namespace data {

struct Pack {
  std::string PackID;  // the store's product id
  float Price = 0;
  std::string PackName;
  KeyValues Items;
  int packLifeTime = core::kSecondsPerDay;
  JSON_FIELDS(PackID, Price, PackName, Items, packLifeTime)
};

struct Packs {
  std::vector<Pack> packs;
  // Seconds between two offers.
  int ItemOfferCooldown = 0;
  int InventoryOfferCooldown = 0;
  JSON_FIELDS(packs, ItemOfferCooldown, InventoryOfferCooldown)

  // Null when there is none.
  const Pack* GetPackById(std::string_view packId) const {
    const auto found = std::ranges::find(packs, packId, &Pack::PackID);
    return found == packs.end() ? nullptr : &*found;
  }
};

}  // namespace data
