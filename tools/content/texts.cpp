/*
 * Builds the two text tables, for items and for the campaign, as JSON objects that map a key to
 * one string per language. Both are filled through Add, which refuses a key that is already there,
 * and Texts returns them with one entry to a line.
 */
#include <fmt/format.h>

#include <algorithm>

#include "outputs.h"
#include "rows.h"

namespace content {
namespace {

void Add(Json& texts, const std::string& key, const Phrase& phrase) {
  if (texts.contains(key)) throw SourceError(fmt::format("{} would be written twice", key));
  for (size_t language = 0; language < kLanguages.size(); ++language) {
    texts[key][std::string(kLanguages[language])] = phrase[language];
  }
}

Json ItemTexts(const Catalogue& catalogue, const Plan& plan, const Campaign& campaign) {
  Json texts = Json::object();
  for (const Chain& chain : catalogue.Chains()) {
    for (const Item& item : chain.items) {
      Add(texts, "name_" + item.id, item.name);
      Add(texts, "des_" + item.id, item.about);
    }
  }
  for (const Item* item : campaign.discoveries) {
    const Phrase& pattern = item->type == ItemType::kGenerator ? plan.foundAppliance : plan.foundDish;
    Add(texts, "Info_" + item->id, Fill(pattern, item->name));
  }
  return texts;
}

// An order is named after its finest item. The chain's own pattern and the common ones take turns.
Phrase Title(const Catalogue& catalogue, const Plan& plan, const Order& order, size_t turn) {
  // Among items of equal level the one listed first wins. The list must not be empty, as the
  // result is dereferenced at once.
  const Item& finest = **std::ranges::max_element(order.wants, {}, &Item::level);
  const Phrase& own = catalogue.ChainOf(finest.chain).title;
  // With three common titles and no own pattern, turns 0 to 7 use titles 0, 0, 1, 1, 2, 2, 0, 0;
  // an own pattern takes over the even turns.
  const bool useOwn = turn % 2 == 0 && !own.front().empty();
  return Fill(useOwn ? own : plan.titles.at(turn / 2 % plan.titles.size()), finest.name);
}

Json CampaignTexts(const Catalogue& catalogue, const Plan& plan, const Campaign& campaign) {
  // Title takes a remainder by the number of titles, which must not be zero.
  if (plan.titles.empty()) throw SourceError("there are no order titles");
  Json texts = Json::object();
  int day = 0;
  for (const Milestone& milestone : plan.milestones) Add(texts, fmt::format("name_day_{}", ++day), milestone.name);
  // Runs on across the levels, so the alternation does not restart with a new level.
  size_t turn = 0;
  for (const Level& level : campaign.levels) {
    for (const Order& order : level.orders) Add(texts, order.id + "_title", Title(catalogue, plan, order, turn++));
  }
  return texts;
}

}  // namespace

Files Texts(const Catalogue& catalogue, const Plan& plan, const Campaign& campaign) {
  return {{"assets/text/items.json", OnePerLine(ItemTexts(catalogue, plan, campaign))},
          {"assets/text/campaign.json", OnePerLine(CampaignTexts(catalogue, plan, campaign))}};
}

}  // namespace content
