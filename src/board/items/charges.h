// The two clocks that an item may carry: one for the drops a player taps for, one for those that fall by themselves.
// A view takes them from the pool for as long as it shows an item that needs them.
#pragma once

#include "board/items/effect_item_controller.h"

namespace board {

class BoardController;

// What the two have in common.
class ChargeKeeper : public engine::Component {
 public:
  void SetUpData(data::ItemPtr item, const data::ItemDataBase& row, board::EffectItemController& effects);

 protected:
  // The time since `stamp`. If the device's clock has gone back, the wait starts again with no stack in hand.
  static double SecondsSince(double& stamp, int& stack);

  data::ItemPtr itemData;
  const data::ItemDataBase* itemDataBase = nullptr;
  engine::Ref<board::EffectItemController> EffectItemController;
};

// For sources, chests and ovens. Both operations answer whether the badges need another look.
class ItemSourceController : public ChargeKeeper {
 public:
  // Credits whatever is due.
  bool SetCurrentItemCandrop();
  bool OnTick();

 private:
  bool OpenWhenDue();
};

class SubTypeController : public ChargeKeeper {
 public:
  engine::Ref<board::BoardController> BoardController;

  // Fills the empty cells around the item, a charge for each. Answers whether nothing is left to drop.
  bool DropItem();
  // Answers whether a recharge period has passed.
  bool OnTick();
};

}  // namespace board
