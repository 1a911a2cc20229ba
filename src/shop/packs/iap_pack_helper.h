// The catalogue of packs, and the clocks of the offers that run out.
#pragma once

#include "data/records/pack.h"

namespace shop {

inline constexpr int kProgressPackSeconds = 3 * core::kSecondsPerDay;

// The product id of one of the game's packs.
inline std::string ProductId(std::string_view name) { return "tavrel.merge.lirra." + std::string(name); }
inline constexpr std::string_view kDefaultPackId = "tavrel.merge.brann.coinpack1";

namespace IAPPackHelper {

// Null when there is none.
const data::Pack* GetPack(std::string_view packId);
int GetItemOfferCooldown();
int GetInventoryOfferCooldown();
inline std::string GetTimeStampKey(std::string_view packId) { return std::string(packId) + "_timestamp"; }

}  // namespace IAPPackHelper

// For the products that the game itself names: throws when the catalogue lacks one.
const data::Pack& CataloguePack(std::string_view packId);

// Of the pack's lifetime, which starts the first time this is asked. One that `repeats` then starts over and over.
double OfferSecondsLeft(std::string_view packId, bool repeats);
double ProgressPackSecondsLeft();

}  // namespace shop
