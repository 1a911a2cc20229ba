// Sorts the player into one of seven classes, each with its own ad rules: 0 to 3 have never paid and go by level,
// 4 to 6 go by the money spent. The class is worked out afresh at every call.
#pragma once

#include <string>
#include <vector>

#include "data/table.h"
#include "engine/scene/singleton.h"

namespace ads {

// The rule of one rewarded placement.
struct AdsSetting {
  std::string adsName = "default";
  int adsQuota = 1;        // views a day
  int adsCooldown = 1800;  // seconds between views
  JSON_FIELDS(adsName, adsQuota, adsCooldown)
};

struct AdsSettings {
  std::vector<AdsSetting> adsSettings;
  JSON_FIELDS(adsSettings)
};

// An interstitial is due once any count is exceeded and `TimeCheck` seconds have passed since the last.
struct AdsFullCondition {
  std::string Task_ID = "0_1_1";
  int ToMapCount = 1000;
  int DoneTaskCount = 1000;
  int DoneLevelCount = 1000;
  int DecorCount = 1;
  int TimeCheck = 300;
  JSON_FIELDS(Task_ID, ToMapCount, DoneTaskCount, DoneLevelCount, DecorCount, TimeCheck)
};

struct PlayerClassifyData {
  std::vector<float> moneyThreshold{0.99f, 9.99f, 19.99f};  // where classes 4, 5 and 6 begin
  std::vector<int> LevelThresholds{7, 15, 21};              // where classes 1, 2 and 3 begin
  std::vector<AdsSettings> adsSettingsCollection;           // by class
  std::vector<AdsFullCondition> adsFullConditions;          // by class
  int LevelBannerAds = 0;
  JSON_FIELDS(moneyThreshold, LevelThresholds, adsSettingsCollection, adsFullConditions, LevelBannerAds)
};

class PlayerClassifyController : public engine::Singleton<PlayerClassifyController> {
 public:
  // The preference, a float, that holds the money spent so far.
  static constexpr std::string_view TOTAL_IAP_SPENDED = "total_spended";

  PlayerClassifyController();

  data::Table<PlayerClassifyData> playerClassifyData;

  // Takes the remote table, unless it is incomplete. Until then the built-in one holds.
  void LoadData();

  int GetPlayerClassifyLevel() const;
  int GetPlayerType() const { return GetPlayerClassifyLevel() + 1; }
  // Beginners and payers are spared interstitials and the banner.
  bool SeesUnaskedAds() const;
  const AdsSettings& GetAdsSettings() const;
  const AdsFullCondition& GetAdsFullCondition() const;
};

inline PlayerClassifyController& PlayerClass() { return *PlayerClassifyController::Instance(); }

}  // namespace ads
