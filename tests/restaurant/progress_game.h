// Ways to arrange a game for the tests of orders, tasks and levels.
#pragma once

#include "ads/ads_controller.h"
#include "data/data_controller.h"
#include "support/game.h"

namespace test {

// Offers tables as remote values, which the next launch finds.
inline void OfferTables(Game& game, const std::map<std::string, std::string>& tables) {
  std::string values;
  for (const auto& [key, text] : tables) values += fmt::format(",{}:{}", data::ToJson(key), data::ToJson(text));
  game.Machine().data.Write("sandbox/remote_config.json", "{" + values.substr(1) + "}");
}

// A layout of just these items, down its columns.
inline data::ItemList Laid(const std::vector<std::string>& ids) {
  data::ItemList items;
  for (const std::string& id : ids) {
    const int cell = static_cast<int>(items.size());
    items.push_back(data::NewItem(id, {cell / data::kBoardRows, cell % data::kBoardRows}));
  }
  return items;
}

inline std::vector<std::string> IdsOf(const data::ItemList& items) {
  std::vector<std::string> ids;
  for (const data::ItemPtr& item : items) ids.push_back(item->ID);
  return ids;
}

inline std::vector<std::string> LiveOrderIds() {
  std::vector<std::string> ids;
  for (const auto& order : data::Hub().gameData.ListCurrentDailyTasks) ids.push_back(order->Key);
  return ids;
}

inline std::string MissionProgress(int id, const data::GameData& record = data::Hub().gameData) {
  return data::FindKey(record.ListDailyMission, std::to_string(id))->Value;
}

// Needs a level at which the player sees ads unasked.
inline void MakeInterstitialDue(Game& game) {
  ads::Ads().currentDecorCount = 100;
  ads::Ads().interstitialTimeStamp = 0;
  game.WaitUntil([] { return ads::Ads().IsInterstitialReady(); }, "an interstitial", 60);
}

}  // namespace test
