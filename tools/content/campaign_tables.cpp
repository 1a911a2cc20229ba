/*
 * Turns a built campaign and parts of the plan into the text of seven game tables, keyed by output
 * path. CampaignTables asks one row builder for each table and leaves the writing to its caller.
 * The builders share no state and change none of their arguments, so their order does not matter.
 * Orders of levels and daily orders go through the same TaskRow, which keeps their fields alike.
 */
#include <fmt/format.h>

#include "outputs.h"
#include "rows.h"

namespace content {
namespace {

constexpr int kItemTask = 1;
constexpr std::string_view kNeedsTaskDone = "1";
constexpr int kGoldCurrency = 1000000;
constexpr int kSkinPriceRounding = 50;

// One row for each item, because a card shows a picture for each row and no counts.
Json OneOfEach(const ItemList& items) {
  Json list = Json::array();
  // An item listed twice gives two entries of 1, not one entry of 2.
  for (const Item* item : items) list.push_back(KeyValue(item->id, 1));
  return list;
}

// Needs an order with at least one wanted item: the board is that of the first item's chain, and
// the other items are not compared with it.
Json TaskRow(const Catalogue& catalogue, const Order& order, std::string_view furniture) {
  // Starts as an array so that an order that waits for nothing gets an empty list and not null.
  Json requirements = Json::array();
  if (!order.after.empty()) requirements.push_back(KeyValue(kNeedsTaskDone, order.after));
  Json rewards = Json::array({KeyValue("Coin", order.coins)});
  if (order.gift) rewards.push_back(KeyValue(order.gift->id, 1));
  return {{"TaskID", order.id},
          {"TaskType", kItemTask},
          {"UnlockRequirements", requirements},
          {"CompleteCondition", OneOfEach(order.wants)},
          {"FunitureID", furniture},
          {"Rewards", rewards},
          {"BoardConfig", catalogue.ChainOf(order.wants.front()->chain).board}};
}

// A task names its piece without a skin: only the level-up renovates it.
Json TaskRows(const Catalogue& catalogue, const Campaign& campaign) {
  Json rows = Json::array();
  for (const Level& level : campaign.levels) {
    const std::string furniture = fmt::format("{}_{}", level.piece.restaurant, level.piece.id);
    for (const Order& order : level.orders) rows.push_back(TaskRow(catalogue, order, furniture));
  }
  return rows;
}

Json DailyRows(const Catalogue& catalogue, const Campaign& campaign) {
  Json rows = Json::array();
  for (const DailyOrder& daily : campaign.dailyOrders) {
    // The order is nested whole under GameTask. A daily order belongs to no piece of furniture,
    // hence the empty name.
    rows.push_back({{"GameTask", TaskRow(catalogue, daily.order, "")},
                    {"ItemType", daily.group},
                    {"LevelUnlock", daily.fromLevel},
                    {"SetNo", daily.set},
                    {"TimeLimit", daily.seconds}});
  }
  return rows;
}

Json LevelRows(const Campaign& campaign) {
  Json rows = Json::array();
  for (const Level& level : campaign.levels) {
    Json tasks = Json::array();
    for (const Order& order : level.orders) tasks.push_back(order.id);
    // Unlike the task rows, this name ends in a look: piece 7 of restaurant 2 becomes 2_7_1, and
    // the icon uses the same name.
    const std::string furniture = fmt::format("{}_{}_1", level.piece.restaurant, level.piece.id);
    rows.push_back({{"Level", level.number},
                    {"Exp", level.orders.size()},
                    {"Rewards", OneOfEach(level.rewards)},
                    {"TaskRequire", tasks},
                    {"FunitureID", furniture},
                    {"StoryID", ""},
                    {"IconID", furniture}});
  }
  return rows;
}

Json MilestoneRows(const Plan& plan) {
  Json rows = Json::array();
  // Runs on across the milestones, so each one takes the levels after the last one's end. Last
  // levels of 5 and 8 give 1 to 5 and 6 to 8; a milestone that ends no later than the one before
  // it gets an empty list.
  int level = 1;
  for (const Milestone& milestone : plan.milestones) {
    Json levels = Json::array();
    while (level <= milestone.lastLevel) levels.push_back(level++);
    const size_t id = rows.size() + 1;
    rows.push_back({{"ID", id},
                    {"Exp", 0},
                    {"Rewards", OneOfEach(milestone.rewards)},
                    {"LevelRequire", levels},
                    {"IconID", fmt::format("milestone_{}", id)}});
  }
  return rows;
}

Json DiscoveryIds(const Campaign& campaign) {
  Json ids = Json::array();
  for (const Item* item : campaign.discoveries) ids.push_back(item->id);
  return ids;
}

Json DiscoveryRewardRows(const Plan& plan) {
  Json rows = Json::array();
  for (const auto& [level, rewards] : plan.discoveryRewards) {
    rows.push_back({{"Level", level}, {"Rewards", OneOfEach(rewards)}});
  }
  return rows;
}

// The worn look and the first renovated one are free; each further look costs one step more.
Json DecorationRows(const Economy& economy, const Campaign& campaign) {
  Json rows = Json::array();
  for (const Level& level : campaign.levels) {
    const int price = economy.skinPrice + economy.skinPricePerLevel * level.number;
    // Integer division rounds down to a multiple of 50: a base of 100 plus 7 for each level makes
    // 135 at level 5, so a step of 100.
    const int step = level.number <= economy.freeSkinLevels ? 0 : price / kSkinPriceRounding * kSkinPriceRounding;
    std::vector<int> prices = {0};
    // The list starts with the worn look, and look 0 costs nothing whatever the step. Three looks
    // at a step of 100 give 0, 0, 100, 200, and the currency list must have the same length.
    for (int look = 0; look < level.piece.looks; ++look) prices.push_back(step * look);
    rows.push_back(
        {{"id", level.piece.id}, {"skinPrices", prices}, {"currencies", std::vector(prices.size(), kGoldCurrency)}});
  }
  return rows;
}

}  // namespace

Files CampaignTables(const Catalogue& catalogue, const Plan& plan, const Campaign& campaign) {
  const std::string decorations = OnePerLine(DecorationRows(plan.economy, campaign));
  return {{TablePath("task_data"), OnePerLine(TaskRows(catalogue, campaign))},
          {TablePath("DailyTask"), OnePerLine(DailyRows(catalogue, campaign))},
          {TablePath("Level_Data"), OnePerLine(LevelRows(campaign))},
          {TablePath("Milestones_Data"), OnePerLine(MilestoneRows(plan))},
          {TablePath("DiscoveryList"), OnePerLine(DiscoveryIds(campaign))},
          {TablePath("DiscoveryRewards"), OnePerLine(DiscoveryRewardRows(plan))},
          {TablePath("decoration_data"), "{\"decorationsCollection\": " + decorations + "}\n"}};
}

}  // namespace content
