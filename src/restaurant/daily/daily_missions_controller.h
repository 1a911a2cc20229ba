// Counts the day's ten missions and knows what may be claimed. A mission goes from 0 up to its target and then to
// claimed; every two claimed missions open the next chest. Nothing here saves: the next save of any feature does.
#pragma once

#include "data/records/progress_rows.h"
#include "data/table.h"
#include "engine/scene/singleton.h"

namespace restaurant {

namespace mission {
inline constexpr int kComeBack = 1;
inline constexpr int kClaimDailySupply = 2;
inline constexpr int kSpendEnergy = 3;
inline constexpr int kMerge = 4;
inline constexpr int kServeOrder = 5;
inline constexpr int kBuyEnergy = 6;
inline constexpr int kOpenBubble = 7;
inline constexpr int kSkipTime = 8;
inline constexpr int kBuySkin = 9;
inline constexpr int kBuyItem = 10;
}  // namespace mission

class DailyMissionsController : public engine::Singleton<DailyMissionsController> {
 public:
  static constexpr int kUnlockLevel = 6;
  static constexpr int kMissionCount = 10;
  static constexpr int kMissionsPerChest = 2;
  static constexpr int kClaimed = -1;  // in place of the progress

  void PrepareGameData();
  std::span<const data::DailyMissionsData> Datas() const { return missions_.All(); }
  // Both answer null for an unknown mission. Do not keep the entry: a new day replaces it.
  const data::DailyMissionsData* GetDailyMissionsData(int ID) const { return missions_.Find(ID); }
  data::KeyValue* GetDailyMissionsSave(int ID);

  // Never passes the target. A claimed or unknown mission is left alone.
  void OnAddDailyMissionsDataValue(int ID, int value);
  void ReSetDailyMissions();

  // Reached, and not claimed yet.
  bool CanClaim(int ID);
  int ClaimedCount() const;
  // Chests are counted from 0 and open in order.
  bool CanOpenChest(int index) const;

  // Shows the red dot when anything can be claimed, and answers whether it does.
  bool CheckNotification();
  void SetActiveNotification(bool active);

 private:
  data::IndexedTable<data::DailyMissionsData, int> missions_{"DailyMissions", &data::DailyMissionsData::ID};
};

inline DailyMissionsController& Missions() { return *DailyMissionsController::Instance(); }
inline void CountMission(int ID) { Missions().OnAddDailyMissionsDataValue(ID, 1); }

}  // namespace restaurant
