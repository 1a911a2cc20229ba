// Everything the data hub needs from the features above it. A hook that nobody has connected does nothing.
#pragma once

#include <string>

#include "engine/event.h"

namespace data {

// The JSON text of each of the hub's tables, as it stands at the moment of asking.
struct TableSource {
  virtual ~TableSource() = default;
  virtual std::string GetItemData() const = 0;
  virtual std::string GetTaskData() const = 0;
  virtual std::string GetDoubleBubbleConfig() const = 0;
  virtual std::string GetLevelData() const = 0;
  virtual std::string GetItemType8Config() const = 0;
  virtual std::string GetMilestonesData() const = 0;
  virtual std::string GetDiscoveryList() const = 0;
  virtual std::string GetDiscoveryRewards() const = 0;
  virtual std::string GetFirstBoardData() const = 0;
  virtual std::string GetFirstBoardData1() const = 0;
  virtual std::string GetFirstDropsData() const = 0;
  virtual std::string GetInfoMaxLevel() const = 0;
};

struct DataHooks {
  using Hook = engine::Event<>;
  using TextHook = engine::Event<const std::string&>;

  engine::Ref<TableSource> tables;

  // The steps of a load, in order.
  Hook prepareDailyTasks, prepareDailyMissions;
  Hook setUpItemFreebies, allowPackGrants, loadDecorations, loadPlayerClass, loadAdsData;
  Hook loadFirstScene;
  // The record was replaced under a running scene.
  Hook forceResetScene;
  // The record has reached the disk.
  Hook recordSaved;

  // Daily orders and missions.
  Hook resetNewDayData, resetDailyTask, checkDailyTaskTimeOut, checkNewDailyUnlock, listMainTaskNeeds;
  Hook resetDailyMissions, energySpent;

  // Widgets that show the record.
  Hook refreshOrderBadges, rebuildOrderBar, refreshItemQueue, unlimitedEnergyEnded;
  engine::Event<bool> enableChestOpening;

  // The cloud copy and analytics.
  Hook postCloudCopy, boardWasEmpty, levelWasZero, firstPackGranted;
  TextHook taskOpened, backupUsed;
  engine::Event<const std::string& /*text*/, const std::string& /*error*/> saveDamaged;
};

}  // namespace data
