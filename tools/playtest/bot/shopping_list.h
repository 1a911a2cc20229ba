// What the open orders of the board on show still lack, worked back to single merges and taps.
// Each item on the board counts towards one order at most, and a cobwebbed item counts as half of a merge.
#pragma once

#include <optional>
#include <vector>

#include "data/records/ingame_item_data.h"
#include "data/records/progress_rows.h"

namespace playtest::bot {

const data::ItemDataBase& RowOf(std::string_view id);
inline const data::ItemDataBase& RowOf(const data::ItemPtr& item) { return RowOf(item->ID); }
// The open orders of the level whose cards show on that layout.
std::vector<const data::GameTask*> OrdersOn(int layout);

class ShoppingList {
 public:
  struct Pair {
    data::ItemPtr from, onto;
  };

  // `board` must outlive the list.
  ShoppingList(const data::ItemList& board, const std::vector<const data::GameTask*>& orders);

  // Drags that bring an order closer: merges, and ingredients for a cooker.
  const std::vector<Pair>& Drags() const { return drags_; }
  // The families of which more must be made, for the first order first.
  const std::vector<int>& Lacking() const { return lacking_; }
  // In the order in which they were spoken for.
  const data::ItemList& Reserved() const { return reserved_; }
  bool IsSpare(const data::ItemPtr& item) const;

 private:
  data::ItemPtr Reserve(std::string_view id, data::ITEM_STATUS status);
  // Answers the item if it is there already, and otherwise notes how to get it.
  data::ItemPtr Procure(const data::ItemDataBase& row);
  bool HasSpareBelow(const data::ItemDataBase& row) const;
  void LoadCookers();

  struct Spare {
    data::ItemPtr item;
    const data::ItemDataBase* row;
  };

  const data::ItemList& board_;
  std::vector<Spare> spare_;
  data::ItemList reserved_;
  std::vector<Pair> drags_;
  std::vector<int> lacking_;
};

// How much of a family a hundred taps on a source bring, counted in items of level 1.
int YieldOf(const data::ItemDataBase& source, int family);

}  // namespace playtest::bot
