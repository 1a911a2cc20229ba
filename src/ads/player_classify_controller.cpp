/*
 * Works out the player's class and looks up the rules that go with it. Tier is used twice, first
 * on the money spent and, if that reaches no threshold, on the level. The class then serves
 * directly as an index, which is why CheckComplete demands enough entries before a table is
 * accepted.
 */
#include "ads/player_classify_controller.h"

#include "data/data_controller.h"
#include "engine/services.h"
#include "online/firebase_service_controller.h"

namespace ads {
namespace {

constexpr int kThresholds = 3;
constexpr int kBeginner = 0, kHighestNonPayer = kThresholds;
// Three classes by level, three by money and the beginners: 2 * 3 + 1 = 7.
constexpr size_t kClasses = 2 * kThresholds + 1;

void CheckComplete(const PlayerClassifyData& table) {
  data::Require(table.moneyThreshold.size() >= kThresholds && table.LevelThresholds.size() >= kThresholds,
                "it needs three thresholds of money and three of level");
  data::Require(table.adsSettingsCollection.size() >= kClasses && table.adsFullConditions.size() >= kClasses,
                "it needs the rules of seven classes");
}

// The number, from 1, of the last threshold that the value reaches; 0 for none.
template <class T>
int Tier(T value, const std::vector<T>& thresholds) {
  // Searches down from the top. With 7, 15 and 21, level 16 is below 21 but not below 15, so the
  // tier is 2. A value equal to a threshold reaches it.
  int tier = kThresholds;
  while (tier > 0 && value < thresholds[tier - 1]) --tier;
  return tier;
}

}  // namespace

PlayerClassifyController::PlayerClassifyController() : playerClassifyData("Player_Classify_Data", CheckComplete) {}

void PlayerClassifyController::LoadData() { playerClassifyData.Load(online::CloudService().GetPlayerClassifyData()); }

int PlayerClassifyController::GetPlayerClassifyLevel() const {
  const int spending = Tier(engine::Prefs().GetFloat(TOTAL_IAP_SPENDED), playerClassifyData->moneyThreshold);
  // Any paying tier outranks the level: 10 spent against 0.99, 9.99 and 19.99 is tier 2, so class
  // 3 + 2 = 5 at every level.
  return spending > 0 ? kHighestNonPayer + spending : Tier(data::Hub().Level(), playerClassifyData->LevelThresholds);
}

bool PlayerClassifyController::SeesUnaskedAds() const {
  const int playerClass = GetPlayerClassifyLevel();
  return playerClass > kBeginner && playerClass <= kHighestNonPayer;
}

const AdsSettings& PlayerClassifyController::GetAdsSettings() const {
  // The class runs from 0 to 6, so the seven entries that CheckComplete asks for cover it.
  return playerClassifyData->adsSettingsCollection[GetPlayerClassifyLevel()];
}

const AdsFullCondition& PlayerClassifyController::GetAdsFullCondition() const {
  return playerClassifyData->adsFullConditions[GetPlayerClassifyLevel()];
}

}  // namespace ads
