/*
 * Builds the tables about items, chains, recipes, starting boards, first drops and the shop.
 * ItemTables walks the catalogue once and fills the first three side by side; the others come from
 * the plan and the campaign. The rows rely on checks made while the catalogue was loaded, such as
 * chances above zero and drops that exist. Nothing is written to disk here: the caller gets paths
 * and texts.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

#include "outputs.h"
#include "rows.h"

namespace content {
namespace {

constexpr std::string_view kVanishes = "999_999_999";
constexpr std::string_view kNoMerge = "0";
// A drop is forced once it has been missed this many hundredths of its usual interval.
constexpr int kGuaranteePercent = 300;

// From this level reached, the game refuses to sell or remove the best item of a chain; 1 switches that off.
constexpr int kAlwaysSold = 1;
constexpr int kBestIsKept = 2;
constexpr int kNeverRemoved = 99;

// The chain panel names the level badge as the source of what only rewards bring.
constexpr std::string_view kFromRewards = "Exp";

constexpr int kShopLowestLevel = 3;
// Also the lowest level sold for gems, which is why this one level offers both prices.
constexpr int kShopHighestCoinLevel = 4;
constexpr int kShopHighestLevel = 6;
constexpr int kShopCoinsPerUnit = 15;
constexpr int kShopUnitsPerGem = 2;
// These ids contain the type number and the level, so moving either treat within its chain means
// changing them here too; ItemOf throws if one is gone.
constexpr std::array kShopTreats = {"202_4_3", "209_4_2"};
constexpr int kShopTreatCoins = 240;

Json Weights(const Supply& supply) {
  Json list = Json::array();
  for (const Drop& drop : supply.drops) list.push_back(KeyValue(drop.id, drop.percent));
  return list;
}

Json Guarantees(const Supply& supply) {
  Json list = Json::array();
  // A drop of 25 percent usually comes once in 4, and three times that interval gives 12. The
  // division rounds down, so 40 percent gives 7. The entries keep the order of Weights.
  for (const Drop& drop : supply.drops) list.push_back(KeyValue(drop.id, kGuaranteePercent / drop.percent));
  return list;
}

std::string_view WhenEmptied(const Item& item) {
  // The result is a view into the item's own string, so it must not outlive the item.
  if (item.type == ItemType::kOven) return item.becomes;
  // Generators stay on the board when empty, and an item without tapped drops has nothing to run
  // out of. What remains, such as a bag or chest with drops, disappears after its last one.
  return item.type == ItemType::kGenerator || item.tapped.drops.empty() ? "" : kVanishes;
}

// The two supplies land in separate groups of fields: the automatic one in those named after
// SubType, the tapped one in the DropItem and stack fields. An item without a supply still gets
// the fields, with empty lists and zeros.
Json ItemRow(const Chain& chain, const Item& item) {
  return {{"ID", item.id},
          {"ItemType", item.type},
          {"ItemLevel", item.level},
          {"ItemTypeID", chain.id},
          {"Rarity", 0},
          {"Cost", item.cost},
          {"MergeID", item.mergesInto.empty() ? kNoMerge : item.mergesInto},
          {"IconID", (item.animated ? "spine_" : "") + item.id},
          {"SellPrice", item.sellPrice},
          {"SubType", item.automatic.drops.empty() ? 0 : 1},
          {"SubTypeDrop", Weights(item.automatic)},
          {"SubTypeDropPoint", Guarantees(item.automatic)},
          {"MaxStackSubType", item.automatic.stacks},
          {"DropPerStackSubType", item.automatic.perStack},
          {"SubTypeRecharge", item.automatic.seconds},
          {"DropItem", Weights(item.tapped)},
          {"DropItemPoint", Guarantees(item.tapped)},
          {"NumberDropPerStack", item.tapped.perStack},
          {"MaxStack", item.tapped.stacks},
          {"StackRecharge", item.tapped.seconds},
          {"SpeedUpCost", item.speedUpGems},
          {"DropItemLastID", WhenEmptied(item)},
          {"BoardConfig", chain.board}};
}

// The lowest item of each chain that drops this one. Appliances come first, as they do in the catalogue.
std::string SourcesOf(const Catalogue& catalogue, const Chain& wanted) {
  // Compares chains and not items, so a drop of any level of the wanted chain counts.
  const auto isWanted = [&](const Drop& drop) { return catalogue.ItemOf(drop.id).chain == wanted.id; };
  // Only tapped drops are searched; a chain that is merely handed out automatically is not found
  // this way.
  const auto dropsWanted = [&](const Item& item) { return std::ranges::any_of(item.tapped.drops, isWanted); };
  std::vector<std::string> sources;
  for (const Chain& chain : catalogue.Chains()) {
    // Items are stored from level 1 up, so the first match is the lowest one.
    const auto source = std::ranges::find_if(chain.items, dropsWanted);
    if (source == chain.items.end()) continue;
    // For an oven the panel names what it turns back into once emptied, not the oven itself.
    sources.push_back(source->type == ItemType::kOven ? source->becomes : source->id);
  }
  return sources.empty() ? std::string(kFromRewards) : fmt::to_string(fmt::join(sources, ","));
}

int SellThreshold(const Chain& chain) {
  // There is no default case, so that a compiler can warn when a new kind of chain is left out.
  switch (chain.kind) {
    case ChainKind::kDish:
    case ChainKind::kTreat: return kAlwaysSold;
    case ChainKind::kAppliance: return kBestIsKept;
    case ChainKind::kCooker:
    case ChainKind::kFixture: break;
  }
  return kNeverRemoved;
}

Json ChainRow(const Catalogue& catalogue, const Chain& chain) {
  std::vector<std::string> ids;
  for (const Item& item : chain.items) ids.push_back(item.id);
  return {{"Key", std::to_string(chain.id)},
          {"Value", fmt::to_string(fmt::join(ids, ","))},
          {"Source", SourcesOf(catalogue, chain)},
          {"LevelThreshold", SellThreshold(chain)}};
}

// Expects a container whose "becomes" names an oven with drops: the first of them is shown as the
// final product, and at(0) throws if there are none.
Json RecipeRow(const Catalogue& catalogue, const Item& container) {
  const Json ingredients = Json::array({container.takes});
  const Json recipe = {{"Target", container.becomes},
                       {"Source", ingredients},
                       {"Final", catalogue.ItemOf(container.becomes).tapped.drops.at(0).id}};
  return {{"ItemID", container.id},
          {"Slot1", ingredients},
          {"Slot1Icon", container.takes},
          {"Receipts", Json::array({recipe})}};
}

Json BoardRows(const Plan& plan, int board) {
  Json rows = Json::array();
  for (const Cell& cell : plan.boards.at(board)) {
    // The instance id is the board's number plus one, padded to 30 hex digits, then column and row
    // in hex. Column 10, row 3 of the kitchen gives 29 zeros and 1a3. With columns and rows below
    // 16 it is always 32 characters long and differs from cell to cell.
    rows.push_back({{"ID", cell.item->id},
                    {"Point", {{"X", cell.column}, {"Y", cell.row}}},
                    {"InstanceID", fmt::format("{:030x}{:x}{:x}", board + 1, cell.column, cell.row)},
                    {"ITEM_STATUS", cell.status}});
  }
  return rows;
}

Json FirstDropRows(const Plan& plan) {
  Json rows = Json::array();
  for (const FirstDrops& first : plan.firstDrops) {
    Json ids = Json::array();
    for (const Item* item : first.drops) ids.push_back(item->id);
    rows.push_back({{"ItemIDRoots", first.root}, {"DropIDs", ids}});
  }
  return rows;
}

// Items up to level 4 can be bought twice, higher ones once, as the Limit field has it.
Json ShopRow(const Item& item, Json costs, bool forVideo, int fromLevel) {
  return {
      {"ID", item.id},         {"Cost", std::move(costs)},    {"Ads", forVideo ? 1 : 0},
      {"Type_ID", item.chain}, {"LevelThreshold", fromLevel}, {"Limit", item.level > kShopHighestCoinLevel ? 1 : 2}};
}

// Low dishes sell for coins and higher ones for gems; the level between them for either, or for a video.
Json ShopRows(const Catalogue& catalogue, const Campaign& campaign) {
  Json rows = Json::array();
  for (const auto& [dish, fromLevel] : campaign.firstLevelOfDish) {
    const Chain& chain = catalogue.ChainOf(dish);
    // A chain shorter than the top shop level stops at its own last item, and one with fewer than
    // three items adds no rows.
    for (int level = kShopLowestLevel; level <= std::min(kShopHighestLevel, chain.Length()); ++level) {
      const Item& item = chain.AtLevel(level);
      Json costs = Json::array();
      // Level 3 has 4 units and costs 60 coins; level 4 has 8 units and costs 120 coins or 4 gems;
      // levels 5 and 6 cost 8 and 16 gems.
      if (level <= kShopHighestCoinLevel) costs.push_back(KeyValue("Coin", item.Units() * kShopCoinsPerUnit));
      if (level >= kShopHighestCoinLevel) costs.push_back(KeyValue("Gem", item.Units() / kShopUnitsPerGem));
      rows.push_back(ShopRow(item, costs, level == kShopHighestCoinLevel, fromLevel));
    }
  }
  for (const char* id : kShopTreats) {
    // Treats are on offer from level 1, for coins or a video.
    rows.push_back(ShopRow(catalogue.ItemOf(id), Json::array({KeyValue("Coin", kShopTreatCoins)}), true, 1));
  }
  return rows;
}

}  // namespace

Files ItemTables(const Catalogue& catalogue, const Plan& plan, const Campaign& campaign) {
  Json items = Json::array();
  Json chains = Json::array();
  Json recipes = Json::array();
  for (const Chain& chain : catalogue.Chains()) {
    chains.push_back(ChainRow(catalogue, chain));
    for (const Item& item : chain.items) {
      items.push_back(ItemRow(chain, item));
      // Recipes hang on the container alone; the oven appears in them as the target.
      if (item.type == ItemType::kContainer) recipes.push_back(RecipeRow(catalogue, item));
    }
  }
  return {{TablePath("Item_Data"), OnePerLine(items)},
          {TablePath("Info_Max_Level"), OnePerLine(chains)},
          {TablePath("Item_Type_8_Data"), OnePerLine(recipes)},
          {TablePath("First_Board_Data"), OnePerLine(BoardRows(plan, kKitchenBoard))},
          {TablePath("First_Board_Data1"), OnePerLine(BoardRows(plan, kHarbourBoard))},
          {TablePath("First_Drops_Data"), OnePerLine(FirstDropRows(plan))},
          {TablePath("Shop_Item_Config"), OnePerLine(ShopRows(catalogue, campaign))}};
}

}  // namespace content
