// Paying with coins or gems, and where a player who has too few is taken.
#pragma once

#include <string_view>

namespace shop {

enum class Currency { kCoins, kGems, kVideo };

std::string_view IconOf(Currency currency);

// Takes the price and reports it under `source`, unless that is empty. With too little it takes nothing.
[[nodiscard]] bool Spend(Currency currency, int price, std::string_view source);

// To the section of the shop that sells the currency, opening the shop if need be.
void ShowSectionSelling(Currency currency);
// To the pack on offer, or else to the shop's gems.
void NotEnoughGem();
// To the starter pack, or else to the shop's coins, after which no further offer follows.
void NotEnoughCoin();

}  // namespace shop
