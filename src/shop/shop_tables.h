// The tables of everything that is for sale.
#pragma once

#include "data/records/item_rows.h"
#include "data/records/pack.h"
#include "data/table.h"
#include "engine/scene/singleton.h"

namespace shop {

class ShopTables : public engine::Singleton<ShopTables> {
 public:
  // Throws, naming the file, when a built-in table is broken.
  ShopTables();

  // A pack's PackName is both the text key of its name and its picture.
  data::Table<data::Packs> catalogue;
  // The level from which each progress pack unlocks, to its product id.
  data::Table<data::KeyValues> progressPacks;
  data::Table<std::vector<data::ShopItemConfig>> itemsConfig;
};

inline ShopTables& Tables() { return *ShopTables::Instance(); }

}  // namespace shop
