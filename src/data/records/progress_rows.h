// The configuration rows that lead a player through the game: orders, levels, milestones and missions.
#pragma once

#include "data/records/key_value.h"

namespace data {

struct GameTask {
  // The keys of UnlockRequirements.
  static constexpr int kNeedsTask = 1;
  static constexpr int kNeedsLevel = 2;

  std::string TaskID;
  int TaskType = 0;
  KeyValues UnlockRequirements;
  KeyValues CompleteCondition;  // item id to the number needed
  std::string FunitureID;
  KeyValues Rewards;
  int BoardConfig = 0;
  JSON_FIELDS(TaskID, TaskType, UnlockRequirements, CompleteCondition, FunitureID, Rewards, BoardConfig)

  // Such a task cannot be completed before its requirements hold, and pays no order reward.
  bool IsGated() const { return TaskType == 4 || TaskType == 5; }
};

struct DailyGameTask {
  data::GameTask GameTask;
  int ItemType = 0;  // the group, of which one order is live at a time
  int LevelUnlock = 0;
  int SetNo = 0;
  int TimeLimit = 0;  // seconds
  JSON_FIELDS(GameTask, ItemType, LevelUnlock, SetNo, TimeLimit)
};

struct DailyMissionsData {
  int ID = 0;
  KeyValues Rewards;
  int Count = 0;
  JSON_FIELDS(ID, Rewards, Count)
};

struct PlayerLevelData {
  int Level = 0;
  int Exp = 0;
  KeyValues Rewards;
  std::vector<std::string> TaskRequire;
  std::string FunitureID;
  std::string StoryID;
  std::string IconID;
  JSON_FIELDS(Level, Exp, Rewards, TaskRequire, FunitureID, StoryID, IconID)
};

struct MilestonesData {
  int ID = 0;  // matched with GameData::Day
  int Exp = 0;
  KeyValues Rewards;
  std::vector<int> LevelRequire;
  std::string IconID;
  JSON_FIELDS(ID, Exp, Rewards, LevelRequire, IconID)
};

struct DiscoveryReward {
  int Level = 0;  // of the item
  KeyValues Rewards;
  JSON_FIELDS(Level, Rewards)
};

}  // namespace data
