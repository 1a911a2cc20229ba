/*
 * Binds each of the shop's tables to a check of its rows, which refuses values that the shop
 * cannot work with. The checks are handed over in the constructor, so they belong to the tables
 * from the start.
 */
#include "shop/shop_tables.h"

namespace shop {
namespace {

using data::Require;

void CheckCatalogue(const data::Packs& catalogue) {
  for (const data::Pack& pack : catalogue.packs) Require(pack.packLifeTime > 0, "a pack has no lifetime");
}

void CheckProgressPacks(const data::KeyValues& packs) {
  for (const data::KeyValue& pack : packs) Require(pack.GetKeyToInt() > 0, "a progress pack has no level");
}

void CheckItems(const std::vector<data::ShopItemConfig>& rows) {
  for (const data::ShopItemConfig& row : rows) {
    // Zero passes, so an item may cost nothing.
    for (const data::KeyValue& cost : row.Cost) Require(cost.GetValueToInt() >= 0, "a cost is negative");
  }
}

}  // namespace

ShopTables::ShopTables()
    : catalogue("IAP_Config", CheckCatalogue),
      progressPacks("ProgressPackConfig", CheckProgressPacks),
      itemsConfig("Shop_Item_Config", CheckItems) {}

}  // namespace shop
