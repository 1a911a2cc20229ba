/*
 * Turns the catalogue and the plan into a finished campaign by replaying the player's progress
 * level by level. BuildCampaign gives a kitchen what is found at a level, notes which dishes its
 * stations yield, settles the orders, works out their energy and only then hands over the rewards.
 * Daily orders follow the loop because they need the finished map of first levels. A plan that
 * fails one of the checks on the way ends in a SourceError.
 */
#include "campaign.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "kitchen.h"
#include "order_writer.h"

namespace content {
namespace {

constexpr int kCoinChain = 204;
constexpr int kSmallestCoinReward = 4;
constexpr int kLevelsPerCoinStep = 12;
constexpr int kFirstDiscoveredDishLevel = 5;

constexpr int kDailySets = 12;
constexpr int kDailyIdBase = 90;
constexpr int kDailySeconds = 4 * 3600;
constexpr int kDailySecondsPerSet = 1800;
// Daily orders do not advance the story, so they pay better.
constexpr int kDailyCoinsPerUnit = 4;

ItemList LevelRewards(const Catalogue& catalogue, const Plan& plan, int level) {
  ItemList rewards;
  if (plan.rewards.contains(level)) {
    rewards = plan.rewards.at(level);
  } else if (!plan.levelTreats.empty()) {
    // Levels without rewards of their own take the treats in turn: with three treats, level 7 gets
    // index 1.
    rewards.push_back(plan.levelTreats[level % plan.levelTreats.size()]);
  }
  const Chain& coins = catalogue.ChainOf(kCoinChain);
  // The coin starts at level 4 and rises by one every twelve levels, so level 11 still pays 4 and
  // level 12 pays 5, up to the end of the chain.
  rewards.push_back(&coins.AtLevel(std::min(coins.Length(), kSmallestCoinReward + level / kLevelsPerCoinStep)));
  return rewards;
}

void CheckOrders(const Catalogue& catalogue, const Level& level) {
  std::set<std::string> earlier;
  for (const Order& order : level.orders) {
    // An id joins the set only after this check, so an order that waits for itself is refused
    // along with one that waits for a later order.
    if (!order.after.empty() && !earlier.contains(order.after)) {
      throw SourceError(fmt::format("order {} waits for {}, which does not come before it", order.id, order.after));
    }
    earlier.insert(order.id);
    std::set<int> boards;
    for (const Item* item : order.wants) boards.insert(catalogue.ChainOf(item->chain).board);
    if (boards.size() > 1) throw SourceError(fmt::format("order {} mixes the two boards", order.id));
  }
  if (earlier.empty()) throw SourceError(fmt::format("level {} has no orders", level.number));
}

int EnergyOf(const std::vector<Order>& orders, const Kitchen& kitchen) {
  ItemList items;
  for (const Order& order : orders) items.insert(items.end(), order.wants.begin(), order.wants.end());
  return kitchen.EnergyFor(items);
}

// Each set asks for a little more than the one before: a higher item every third set, and a side dish in between.
DailyOrder WriteDailyOrder(const Plan& plan, int group, int set, int variant) {
  // Group, set and variant count from 1, so they are lowered by one wherever they serve as an
  // index or a step.
  const DailyGroup& source = plan.dailyGroups[group - 1];
  const Chain& chain = *source.chains[variant - 1];
  // Sets 1 to 3 ask for level 3, sets 4 to 6 for level 4, and sets 10 to 12 for level 6, unless
  // the chain is shorter.
  const int mainLevel = std::min(chain.Length(), 3 + (set - 1) / 3);
  const int step = (set - 1) % 3;

  Order order;
  // The last number picks the customer, so the groups, which are at the counter together, each have their own.
  const int customer = (group - 1) * static_cast<int>(source.chains.size()) + variant;
  // With three chains in each group, group 2 and variant 1 give customer 4, and in set 1 the id
  // 92_1_4.
  order.id = fmt::format("{}_{}_{}", kDailyIdBase + group, set, customer);
  order.wants.push_back(&chain.AtLevel(mainLevel));
  // The side dish comes from the same chain, two levels below the main one at step 1 and one below
  // at step 2. Set 5 asks for levels 4 and 2, set 6 for 4 and 3.
  if (step > 0) order.wants.push_back(&chain.AtLevel(mainLevel - 3 + step));
  for (const Item* item : order.wants) order.coins += kDailyCoinsPerUnit * item->Units();
  const ItemList& treats = plan.orderTreats.at(chain.board);
  // Every third set carries a gift. For group 1 and five treats, sets 3, 6, 9 and 12 take indexes
  // 2, 3, 4 and 0.
  if (step == 2) order.gift = treats[(group + set / 3) % treats.size()];
  // The time grows from 14400 seconds in set 1 to 34200 in set 12.
  return {order, group, set, source.fromLevel, kDailySeconds + kDailySecondsPerSet * (set - 1)};
}

std::vector<DailyOrder> WriteDailyOrders(const Plan& plan, const std::map<int, int>& firstLevelOfDish) {
  std::vector<DailyOrder> orders;
  int group = 0;
  for (const DailyGroup& source : plan.dailyGroups) {
    ++group;
    for (const Chain* chain : source.chains) {
      // A chain that first drops at exactly the group's starting level is accepted.
      if (!firstLevelOfDish.contains(chain->id) || firstLevelOfDish.at(chain->id) > source.fromLevel) {
        throw SourceError(fmt::format("daily orders ask for chain {} before anything drops it", chain->id));
      }
    }
    for (int set = 1; set <= kDailySets; ++set) {
      for (int variant = 1; variant <= std::ssize(source.chains); ++variant) {
        orders.push_back(WriteDailyOrder(plan, group, set, variant));
      }
    }
  }
  return orders;
}

// The finer dishes, and every upgrade of a generator.
ItemList Discoveries(const Catalogue& catalogue, const Plan& plan) {
  ItemList items;
  for (const Chain& chain : catalogue.Chains()) {
    for (const Item& item : chain.items) {
      const bool fineDish = chain.kind == ChainKind::kDish && item.level >= kFirstDiscoveredDishLevel;
      // What counts is the item one level below: whatever a generator turns into is an upgrade.
      // Level 1 is ruled out first, as it has nothing below it.
      const bool upgrade = item.level > 1 && chain.AtLevel(item.level - 1).type == ItemType::kGenerator;
      if (!fineDish && !upgrade) continue;
      if (!plan.discoveryRewards.contains(item.level)) {
        throw SourceError(fmt::format("discovering {} pays nothing", item.id));
      }
      items.push_back(&item);
    }
  }
  return items;
}

}  // namespace

Campaign BuildCampaign(const Catalogue& catalogue, const Plan& plan) {
  Campaign campaign;
  Kitchen kitchen(catalogue);
  OrderWriter writer(catalogue, plan, kitchen, campaign.firstLevelOfDish);

  for (int number = 1; number <= plan.LastLevel(); ++number) {
    if (plan.found.contains(number)) {
      for (const Item* item : plan.found.at(number)) kitchen.Receive(*item);
    }
    for (const Station& station : kitchen.Stations()) {
      // try_emplace keeps an existing entry, and levels are visited in rising order, so each dish
      // keeps the first level that could drop it.
      for (const auto& [dish, yield] : station.yields) campaign.firstLevelOfDish.try_emplace(dish, number);
    }

    Level& level = campaign.levels.emplace_back();
    level.number = number;
    level.piece = plan.pieces[number - 1];
    // Orders written in the plan take the place of the writer's, and CheckOrders below tests both
    // kinds alike.
    level.orders = plan.orders.contains(number) ? plan.orders.at(number) : writer.Write(number);
    level.energy = EnergyOf(level.orders, kitchen);
    level.rewards = LevelRewards(catalogue, plan, number);
    CheckOrders(catalogue, level);
    // Received last, so a generator won at level 5 first counts for the orders and energy of level
    // 6.
    for (const Item* item : level.rewards) kitchen.Receive(*item);
  }

  // Stations are read before a level's rewards arrive, so a dish that only the last level's
  // rewards could drop is refused here too.
  for (const Chain& chain : catalogue.Chains()) {
    if (chain.kind == ChainKind::kDish && !campaign.firstLevelOfDish.contains(chain.id)) {
      throw SourceError(fmt::format("nothing the player is given drops chain {}", chain.id));
    }
  }
  campaign.dailyOrders = WriteDailyOrders(plan, campaign.firstLevelOfDish);
  campaign.discoveries = Discoveries(catalogue, plan);
  return campaign;
}

}  // namespace content
