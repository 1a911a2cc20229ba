#include "order_writer.h"

#include <fmt/format.h>

#include <algorithm>

namespace content {
namespace {

// A new dish is asked for in each of its first levels, and its finest items only after a while.
constexpr int kNoveltyLevels = 3;
constexpr int kNoveltyAppeal = 1000;
constexpr int kFirstTopItem = 6;
constexpr int kLevelsPerTopItem = 3;

// Otherwise the station that has rested longest is picked, give or take.
constexpr int kAppealJitter = 4;

constexpr int kLowestItem = 3;
constexpr int kOneSmallerIn = 3;
constexpr int kMostItemsOfDish = 5;
// Nobody keeps more of a dish on the board for later.
constexpr int kMostUnitsKept = 16;
constexpr std::array kOrderSizes = {1, 2, 2, 3, 3};
constexpr int kCoinRounding = 5;

}  // namespace

OrderWriter::OrderWriter(const Catalogue& catalogue, const Plan& plan, const Kitchen& kitchen,
                         const std::map<int, int>& firstLevelOfDish)
    : catalogue_(catalogue),
      plan_(plan),
      kitchen_(kitchen),
      firstLevelOfDish_(firstLevelOfDish),
      dice_(static_cast<uint32_t>(plan.economy.seed)) {}

std::vector<Order> OrderWriter::Write(int level) {
  const std::vector<const Station*> stations = PickStations(level);
  // The first station is the level's theme and gets two shares.
  const int share = plan_.economy.energy.At(level) / static_cast<int>(stations.size() + 1);
  std::map<int, ItemList> itemsByBoard;
  for (const Station* station : stations) {
    const int taps = station == stations.front() ? 2 * share : share;
    for (const auto& [dish, yield] : station->yields) {
      AskFor(catalogue_.ChainOf(dish), taps * yield / kMilli, level, itemsByBoard[station->chain->board]);
    }
  }

  std::vector<Order> orders;
  for (const auto& [board, items] : itemsByBoard) Bundle(items, level, orders);
  if (!orders.empty()) {
    const ItemList& treats = plan_.orderTreats.at(catalogue_.ChainOf(orders.back().wants.front()->chain).board);
    orders.back().gift = treats[level % treats.size()];
  }
  return orders;
}

// Once the harbour is open it gets half of the stations, and the theme.
std::vector<const Station*> OrderWriter::PickStations(int level) {
  const int wanted = plan_.economy.sources.At(level);
  std::vector<const Station*> stations;
  PickOnBoard(kHarbourBoard, (wanted + 1) / 2, level, stations);
  PickOnBoard(kKitchenBoard, wanted - static_cast<int>(stations.size()), level, stations);
  return stations;
}

void OrderWriter::PickOnBoard(int board, int count, int level, std::vector<const Station*>& stations) {
  std::multimap<int, const Station*, std::greater<>> byAppeal;
  for (const Station& station : kitchen_.Stations()) {
    if (station.chain->board == board) byAppeal.emplace(Appeal(station, level), &station);
  }
  for (const auto& [appeal, station] : byAppeal) {
    if (count-- == 0) break;
    stations.push_back(station);
    lastUsed_[station->chain->id] = level;
  }
}

int OrderWriter::Appeal(const Station& station, int level) {
  for (const auto& [dish, yield] : station.yields) {
    if (level < firstLevelOfDish_.at(dish) + kNoveltyLevels) return kNoveltyAppeal;
  }
  const int idleLevels = level - lastUsed_[station.chain->id];
  return idleLevels + dice_.Below(kAppealJitter);
}

void OrderWriter::AskFor(const Chain& dish, int units, int level, ItemList& items) {
  int& left = leftOver_[dish.id];
  left += units;
  const int allowed = kFirstTopItem + (level - firstLevelOfDish_.at(dish.id)) / kLevelsPerTopItem;
  for (int count = 0; count < kMostItemsOfDish && left >= dish.AtLevel(kLowestItem).Units(); ++count) {
    int itemLevel = std::min(dish.Length(), allowed);
    // An overdraft of half of what is left lets the top of a long chain be ordered now and then.
    while (dish.AtLevel(itemLevel).Units() > left + left / 2) --itemLevel;
    if (itemLevel > kLowestItem && dice_.Below(kOneSmallerIn) == 0) --itemLevel;
    items.push_back(&dish.AtLevel(itemLevel));
    left -= items.back()->Units();
  }
  left = std::min(left, kMostUnitsKept);
}

// Cheap orders come first, and each one served opens another.
void OrderWriter::Bundle(ItemList items, int level, std::vector<Order>& orders) {
  dice_.Shuffle(items);
  std::multimap<int, ItemList> byUnits;
  while (!items.empty()) {
    const auto size = std::min<std::ptrdiff_t>(std::ssize(items), kOrderSizes[dice_.Below(std::ssize(kOrderSizes))]);
    const ItemList wants(items.end() - size, items.end());
    items.erase(items.end() - size, items.end());
    int units = 0;
    for (const Item* item : wants) units += item->Units();
    byUnits.emplace(units, wants);
  }

  const auto firstOfBoard = std::ssize(orders);
  for (const auto& [units, wants] : byUnits) {
    Order order;
    order.id = fmt::format("0_{}_{}", level, orders.size() + 1);
    order.wants = wants;
    order.coins = (units * plan_.economy.coinsPer100Units / 100 / kCoinRounding + 1) * kCoinRounding;
    const auto opener = std::ssize(orders) - plan_.economy.openOrders;
    if (opener >= firstOfBoard) order.after = orders[opener].id;
    orders.push_back(order);
  }
}

}  // namespace content
