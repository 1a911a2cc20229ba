// The saved game. The names of its fields and their order are the format of the save files and of the cloud copy.
#pragma once

#include "core/time_base.h"
#include "data/records/decoration.h"
#include "data/records/ingame_item_data.h"

namespace data {

// The balance of one currency.
struct Collectible {
  static constexpr int kGold = 1000000;
  static constexpr int kGem = 2000000;
  static constexpr int kEnergy = 3000000;
  static constexpr int kExperience = 4000000;

  int id = 0;
  int amount = 0;
  JSON_FIELDS(id, amount)
};

struct Collectibles {
  std::vector<Collectible> collectibles;
  JSON_FIELDS(collectibles)
};

// In a stamp, a duration or an index: nothing is running.
inline constexpr int kIdle = -1;

struct GameData {
  static constexpr int MAX_ENERGY = 100;
  // Where the campaign ends: from there the level button leads to the end, so no level-up goes beyond it.
  static constexpr int kLastLevel = 169;

  ItemList IIDOnBoard, IIDOnBoard1;  // the two layouts
  ItemList IIDInInventory;
  std::vector<InitItemIDs> ListInitItemIDs;  // scripted drops still to come
  ItemList ListItemInQueue;
  std::vector<std::string> CurrentTasks, DoneTasks;
  KeyValues CurrentUnlockItemLevel;    // family to the highest level reached
  std::vector<std::string> Tutorials;  // done tutorials and one-time flags
  std::vector<DecorationState> decorationStates;
  std::vector<Collectible> collectibles;
  std::vector<std::string> ListDiscoveryID;
  // Order id to its start. The order cards share these entries and change them in place.
  std::vector<std::shared_ptr<KeyValue>> ListCurrentDailyTasks;
  KeyValues ListDailyMission;  // mission id to its progress, "-1" once claimed
  KeyValues ListTimeStamp;     // a name to when it was first seen
  double EnergyTimeStamp = core::ToolHelper::ConvertToUnixTimeNow();
  int Level = 1;
  int Day = 1;  // the current milestone
  int InventorySlot = 3;
  int InventorySlotBought = 0;
  int InventorySlotBoughtNewActive = 0;
  double SaveTime = 0;
  std::string userID;
  std::string CurrentUnlockChest;  // the InstanceID of the chest being opened
  int PlayerTier = 0;
  double AdsSpeedUpTimeStamp = 0;
  float user_iap_value = 0;
  int BuyEnergyByGem = 0;  // refills bought today
  int DailyMissionMilstone = 0;
  double InfinityEnergyTimeStamp = kIdle;
  int InfinityEnergyDuration = kIdle;
  int CurrentProgressPack = kIdle;
  double ProgressPackTimeStamp = kIdle;
  KeyValues ListIAP, ListIAPDaily;  // pack id to its purchases, ever and today
  // The store's ids of the latest purchases granted, so that one it reports again after a cut-off is not paid twice.
  std::vector<std::string> ListIAPTransactions;
  JSON_FIELDS(IIDOnBoard, IIDOnBoard1, IIDInInventory, ListInitItemIDs, ListItemInQueue, CurrentTasks, DoneTasks,
              CurrentUnlockItemLevel, Tutorials, decorationStates, collectibles, ListDiscoveryID, ListCurrentDailyTasks,
              ListDailyMission, ListTimeStamp, EnergyTimeStamp, Level, Day, InventorySlot, InventorySlotBought,
              InventorySlotBoughtNewActive, SaveTime, userID, CurrentUnlockChest, PlayerTier, AdsSpeedUpTimeStamp,
              user_iap_value, BuyEnergyByGem, DailyMissionMilstone, InfinityEnergyTimeStamp, InfinityEnergyDuration,
              CurrentProgressPack, ProgressPackTimeStamp, ListIAP, ListIAPDaily, ListIAPTransactions)

  GameData() = default;
  explicit GameData(std::vector<Collectible> balances) : collectibles(std::move(balances)) {}

  void ResetListDailyMission() { ListDailyMission.clear(); }
};

}  // namespace data
