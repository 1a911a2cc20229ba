/*
 * Turns a roll into a prize and pays it out. RollLuckyGift supplies the number, LuckyPrize finds
 * the prize by comparing it with rising bounds, and GiveLuckyGift grants it, counts the view and
 * saves before it opens the panel.
 */
#include "ads/lucky/lucky_prize.h"

#include "ads/ads_controller.h"
#include "data/data_controller.h"
#include "engine/random.h"
#include "engine/services.h"
#include "online/firebase_service_controller.h"
#include "shell/rewards/reward_panel_controller.h"

namespace ads {
namespace {

constexpr std::string_view kFirstGiftKey = "first_lucky_gift";
constexpr int kRolls = 100;

data::KeyValue Some(std::string_view currency, int least, int most) {
  // Range leaves out its upper end, hence the 1: from 3 to 5 becomes Range(3, 6).
  return {std::string(currency), std::to_string(engine::Random().Range(least, most + 1))};
}

}  // namespace

int RollLuckyGift() {
  if (engine::Prefs().GetInt(kFirstGiftKey) != 0) return engine::Random().Range(0, kRolls);
  engine::Prefs().SetInt(kFirstGiftKey, 1);
  engine::Prefs().Save();  // before the gift is, or a kill would force the next one too
  // One more than the highest ordinary roll of 99, so it is below no bound up to 100 and falls
  // through to the time skip.
  return kRolls;
}

// The bounds must rise. With 15, 55 and 95, a roll of 14 gives gems, 15 coins, 55 energy and 95
// the time skip, so the chances are 15, 40, 40 and 5 in a hundred.
data::KeyValue LuckyPrize(int roll, const LuckyOdds& odds) {
  if (roll < odds.gemsBelow) return Some(data::kGemKey, 3, 5);
  if (roll < odds.coinsBelow) return Some(data::kCoinKey, 80, 119);
  if (roll < odds.energyBelow) return Some(data::kEnergyKey, 18, odds.mostEnergy);
  return {"209_4_1", "1"};
}

void GiveLuckyGift(const std::string& placement, const LuckyOdds& odds) {
  const data::KeyValue prize = LuckyPrize(RollLuckyGift(), odds);
  shell::Grant({prize}, {.currencies = {placement, placement, placement}});
  engine::LogInfo("OnWatchAdsCompleted {}", placement);
  Ads().OnWatchAdsCompleted(placement);
  online::CloudService().LogAdsView(placement);
  data::Hub().SaveData(false);
  shell::RewardPanelController::Spawn({.Items = {prize}});
}

}  // namespace ads
