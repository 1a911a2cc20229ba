/*
 * Picks one move by taking a fresh look at the saved game and asking a fixed series of steps, each
 * of which offers a move or passes. The shopping list, built first, says which items the orders
 * need, which merges help them and which families are lacking; the steps use it to tell spare
 * items from reserved ones. Nothing is changed here, and the look is thrown away after one plan,
 * so the steps may rely on it staying the same while they run.
 */
#include "playtest/bot/planner.h"

#include <fmt/core.h>

#include "board/inventory/item_in_queue_controller.h"
#include "board/rules/item_rules.h"
#include "board/rules/prices.h"
#include "core/lists.h"
#include "data/data_controller.h"
#include "playtest/bot/shopping_list.h"
#include "restaurant/daily/daily_tasks_manager.h"
#include "restaurant/tasks/task_rules.h"

namespace playtest::bot {
namespace {

using data::Hub;
using data::ItemDataBase;
using data::ItemList;
using data::ItemPtr;
using enum Move::Kind;
using Choice = std::optional<Move>;
namespace item_type = data::item_type;
namespace family = data::family;

constexpr int kFirstLevelWithInventory = 3, kFirstLevelWithSales = 5;
// In empty cells: below the first, spare twins are merged; from the second on, treats are unpacked.
constexpr int kCrowded = 6, kRoomToUnpack = 2;

const ItemList& ItemsOnShow() {
  return Hub().CurrentBoard == 0 ? Hub().gameData.IIDOnBoard : Hub().gameData.IIDOnBoard1;
}

bool HasEnergy() { return Hub().Energy() > 0 || Hub().IsInfinityEnergy; }

// Generators, cookers and doors.
bool IsEquipment(const ItemDataBase& row) {
  constexpr std::array kTypes{item_type::kGenerator, item_type::kContainer, item_type::kOven, item_type::kPortal};
  return core::Contains(kTypes, row.ItemType);
}

bool IsEnergy(const ItemDataBase& row) {
  return row.ItemTypeID == family::kEnergy || row.ItemTypeID == family::kUnlimitedEnergy;
}

// Items that can still be hurried are kept. One that can only be removed, not sold, goes only if
// it has nothing left to give: it is no consumable and drops nothing without energy.
bool CanSell(const ItemPtr& item) {
  const ItemDataBase& row = RowOf(item);
  if (Hub().Level() < kFirstLevelWithSales || board::CanBeHurried(*item, row)) return false;
  const board::Disposal disposal =
      board::DisposalOf(row, Hub().GetInfoMaxLevel(row.ItemTypeID), Hub().GetCurrentUnlockItemLevel(row.ItemTypeID));
  const bool stillPays = row.ItemType == item_type::kConsumable || board::DropsWithoutEnergy(row);
  return disposal == board::Disposal::kSell || (disposal == board::Disposal::kRemove && !stillPays);
}

// Also true for an item with no drops at all.
bool DropsOnlyConsumables(const ItemDataBase& row) {
  return std::ranges::all_of(
      row.DropItem, [](const data::KeyValue& drop) { return RowOf(drop.Key).ItemType == item_type::kConsumable; });
}

Choice With(Move::Kind kind, const ItemPtr& item) { return item ? Choice(Move{kind, item}) : std::nullopt; }

class Planner {
 public:
  // The members below are set by now, so `board_` can be filtered. Equal levels are ordered by
  // cell, which makes the choice the same each time for the same board.
  Planner() {
    std::ranges::copy_if(board_, std::back_inserter(free_), &data::IngameItemData::IsFree);
    // Whatever searches these finds the cheapest first.
    std::ranges::sort(free_, {},
                      [](const ItemPtr& item) { return std::pair(RowOf(item).ItemLevel, item->Point.ToArrayIndex()); });
  }

  Move Plan() const {
    // The order is the priority. Serving frees cells and may finish the level, so it comes first;
    // spending energy comes last, when nothing on the board can be done for free.
    for (const auto step : {&Planner::Serve, &Planner::LevelUp, &Planner::Assemble, &Planner::Tidy, &Planner::MakeRoom,
                            &Planner::Unpack, &Planner::ChangeBoard, &Planner::Produce}) {
      if (const Choice move = (this->*step)()) return *move;
    }
    // With no orders on this board the bot waits even without energy; it leaves only when orders
    // are open and the energy is gone.
    return {HasEnergy() || orders_.empty() ? kWait : kLeave};
  }

 private:
  template <class Test>
  ItemPtr FindFree(Test test) const {
    const auto found = std::ranges::find_if(free_, [&](const ItemPtr& item) { return test(item, RowOf(item)); });
    return found == free_.end() ? nullptr : *found;
  }

  // Daily orders get only what the level's own can do without.
  Choice Serve() const {
    for (const data::GameTask* order : orders_) {
      if (restaurant::HoldsItemsFor(*order)) return Move{.kind = kServe, .order = order->TaskID};
    }
    // Compares by kind, not by piece: if two of a dish lie on the board and one is reserved, a
    // daily order for that dish is still held back.
    const auto isReserved = [this](const data::KeyValue& wanted) {
      return std::ranges::any_of(list_.Reserved(), [&](const ItemPtr& item) { return item->ID == wanted.Key; });
    };
    for (const auto& live : Hub().gameData.ListCurrentDailyTasks) {
      const data::DailyGameTask* daily = restaurant::DailyOrders().GetDailyGameTaskData(live->Key);
      if (daily && daily->GameTask.BoardConfig == Hub().CurrentBoard && restaurant::HoldsItemsFor(daily->GameTask) &&
          std::ranges::none_of(daily->GameTask.CompleteCondition, isReserved)) {
        return Move{.kind = kServe, .order = live->Key};
      }
    }
    return std::nullopt;
  }

  Choice LevelUp() const {
    const data::PlayerLevelData* level = Hub().GetPlayerLevelData(Hub().Level());
    const auto isDone = [](const std::string& order) { return Hub().IsDoneTask(order); };
    // A level that requires no orders counts as done.
    if (!level || !std::ranges::all_of(level->TaskRequire, isDone)) return std::nullopt;
    return Move{kLevelUp};
  }

  Choice Assemble() const {
    if (list_.Drags().empty()) return std::nullopt;
    // Only the first drag is played. The others are worked out again from the board that it
    // leaves.
    return Move{kDrag, list_.Drags().front().from, list_.Drags().front().onto};
  }

  // A dish that is merged too far is lost to the next orders, so spare dishes stay apart while there is room.
  Choice MergeSpares() const {
    for (const ItemPtr& item : free_) {
      const ItemDataBase& row = RowOf(item);
      if (!row.Merges() || !list_.IsSpare(item)) continue;
      const bool grows = row.ItemType == item_type::kGenerator || row.ItemTypeID == family::kEnergy;
      // Generators and energy are merged whenever they can be. Plain items wait until fewer than
      // six cells are empty: with five they merge, with six they stay.
      const bool due = grows || (row.ItemType == item_type::kPlain && room_ < kCrowded);
      for (const ItemPtr& twin : board_) {
        if (twin == item || twin->ID != item->ID || !twin->CanMerge() || !list_.IsSpare(twin)) continue;
        // A twin that is not free, such as one under cobwebs, is merged at once, because that
        // clears it without using up a free pair.
        if (due || !twin->IsFree()) return Move{kDrag, item, twin};
      }
    }
    return std::nullopt;
  }

  Choice Tidy() const {
    if (const Choice merge = MergeSpares()) return merge;
    for (const ItemPtr& item : free_) {
      const ItemDataBase& row = RowOf(item);
      // Energy is saved until none is left; other consumables are used on sight.
      if (row.ItemType == item_type::kConsumable && (!IsEnergy(row) || !HasEnergy())) return Move{kUse, item};
      // Only one chest is unlocked at a time, so the others wait until the current one is done.
      if (board::IsClosedChest(*item, row) && Hub().gameData.CurrentUnlockChest.empty()) return Move{kUnlock, item};
      // Its cobwebs would take more room than they are worth.
      if (row.ItemType == item_type::kCobwebOneShot && CanSell(item)) return Move{kSell, item};
    }
    return std::nullopt;
  }

  // Equipment on its way to the board needs a cell beside the one that tapping needs.
  Choice MakeRoom() const {
    // Two empty cells are wanted while equipment is queued, otherwise one. With a single cell left
    // and equipment queued, only treats and sales are tried; storing and giving up reserved items
    // need a full board.
    if (room_ >= (EquipmentIsQueued() ? kRoomToUnpack : 1)) return std::nullopt;
    const auto isClutter = [this](const ItemPtr& item, const ItemDataBase& row) {
      return list_.IsSpare(item) && (!IsEquipment(row) || IsOutclassed(row));
    };
    // Tidy has already used the other consumables, so what is left here is energy that was being
    // saved.
    if (const ItemPtr treat = FindFree([](auto&, auto& row) { return row.ItemType == item_type::kConsumable; })) {
      return Move{kUse, treat};
    }
    if (const ItemPtr ware = FindFree([&](auto& item, auto& row) { return isClutter(item, row) && CanSell(item); })) {
      return Move{kSell, ware};
    }
    if (room_ > 0) return std::nullopt;
    if (Hub().Level() >= kFirstLevelWithInventory && Hub().CanPutItemInInventory()) {
      const auto fits = [&](auto& item, auto& row) {
        return isClutter(item, row) && !board::IsOpeningChest(*item, row);
      };
      if (const Choice store = With(kStore, FindFree(fits))) return store;
    }
    return GiveUpReserved();
  }

  // The last order's parts make way for the first order's.
  Choice GiveUpReserved() const {
    const ItemList& reserved = list_.Reserved();
    const auto last = std::find_if(reserved.rbegin(), reserved.rend(),
                                   [](const ItemPtr& item) { return item->IsFree() && CanSell(item); });
    // The search runs backwards over the order in which items were reserved. Those under cobwebs
    // are passed over, since they are not free.
    return last == reserved.rend() ? std::nullopt : With(kSell, *last);
  }

  // Holds for generators alone: one of level 2 is outclassed as soon as a free one of level 3 from
  // the same family lies on the board.
  bool IsOutclassed(const ItemDataBase& row) const {
    const auto isBetter = [&row](auto&, const ItemDataBase& other) {
      return other.ItemTypeID == row.ItemTypeID && other.ItemLevel > row.ItemLevel;
    };
    return row.ItemType == item_type::kGenerator && FindFree(isBetter);
  }

  bool EquipmentIsQueued() const {
    return std::ranges::any_of(queue_, [](const ItemPtr& item) { return IsEquipment(RowOf(item)); });
  }

  Choice Unpack() const {
    if (room_ == 0) return std::nullopt;
    for (const ItemPtr& stored : Hub().gameData.IIDInInventory) {
      const ItemDataBase& row = RowOf(stored);
      // Equipment and items that an order asks for come back as soon as a cell is empty; anything
      // else waits for more than six empty cells.
      const bool missed = (IsEquipment(row) && !IsOutclassed(row)) || Hub().TaskConditionContainItem(row.ID);
      if (Hub().Level() >= kFirstLevelWithInventory && board::BelongsToBoard(row, Hub().CurrentBoard) &&
          (missed || room_ > kCrowded)) {
        return Move{kFetch, stored};
      }
    }
    const bool roomy = room_ >= kRoomToUnpack;
    // One empty cell is enough if any equipment is in the queue, even behind other items, since
    // MakeRoom has already tried for a second.
    if (!queue_.empty() && (roomy || EquipmentIsQueued())) return Move{kUnqueue};
    // What is used at once gives its cell back, so a board crowded with such treats is worked through from one cell.
    return With(kUse, FindFree([roomy](auto& item, auto& row) {
                  return board::DropsWithoutEnergy(row) && item->CurrentItemCandrop > 0 &&
                         (roomy || DropsOnlyConsumables(row));
                }));
  }

  Choice ChangeBoard() const {
    // A door is used only when this board has no orders but the game still has some, which must
    // then be for the other board.
    if (!orders_.empty() || Hub().ListGameCurrentTasks.empty()) return std::nullopt;
    return With(kUse, FindFree([](auto&, auto& row) { return row.ItemType == item_type::kPortal; }));
  }

  Choice Produce() const {
    if (room_ == 0 || !HasEnergy()) return std::nullopt;
    for (const int wanted : list_.Lacking()) {
      const auto yield = [wanted](const ItemPtr& item) {
        return item->CurrentItemCandrop > 0 ? YieldOf(RowOf(item), wanted) : 0;
      };
      // Lacking families are tried in the order they were noted. Among sources with equal yield
      // the first wins, which is the one of the lowest level. A source with no drops left counts
      // as 0.
      const auto best = std::ranges::max_element(free_, {}, yield);
      if (best != free_.end() && yield(*best) > 0) return Move{kUse, *best};
    }
    return std::nullopt;
  }

  // The order of these members matters: `room_` and `list_` are computed from those above them.
  // Every item takes a cell, free or not, so `room_` counts truly empty cells.
  const ItemList& board_ = ItemsOnShow();
  const ItemList queue_ = board::QueuedForThisBoard();
  const int room_ = data::kBoardCells - static_cast<int>(board_.size());
  const std::vector<const data::GameTask*> orders_ = OrdersOn(Hub().CurrentBoard);
  const ShoppingList list_{board_, orders_};
  ItemList free_;
};

std::string Listed(const ItemList& items) {
  // The status is the index, so a new status needs a mark here: `at` throws beyond the fifth.
  constexpr std::array kMarks{"", "o", "~", "+", "="};  // by status
  std::string text;
  for (const ItemPtr& item : items) text += fmt::format(" {}{}", kMarks.at(size_t(item->ITEM_STATUS)), item->ID);
  return text;
}

}  // namespace

Move PlanMove() { return Planner().Plan(); }

std::string DescribePosition() {
  std::string text = fmt::format("level {}, energy {}\n", Hub().Level(), Hub().Energy());
  for (const data::GameTask* order : Hub().ListGameCurrentTasks) {
    text += fmt::format("order {} on board {}:", order->TaskID, order->BoardConfig);
    for (const data::KeyValue& wanted : order->CompleteCondition) text += ' ' + wanted.Key;
    text += '\n';
  }
  return text + fmt::format("board {}:{}\nqueue:{}\ninventory:{}\n", Hub().CurrentBoard, Listed(ItemsOnShow()),
                            Listed(Hub().gameData.ListItemInQueue), Listed(Hub().gameData.IIDInInventory));
}

}  // namespace playtest::bot
