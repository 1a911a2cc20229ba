// The data hub: the owner of the saved game and of the configuration tables, and the one way to reach either.
// Operations change the record in memory, and the caller saves, unless one says that it saves by itself.
// The record is replaced by assignment, so a reference to it or to one of its lists is good for the whole run, as is a
// pointer to a table row. A lookup that finds no row answers null.
#pragma once

#include "core/global_timer.h"
#include "data/data_hooks.h"
#include "data/game_tables.h"

namespace data {

inline constexpr std::string_view kSaveFile = "data.dat";
inline constexpr std::string_view kBackUpFile = "dataBackUp.dat";
inline constexpr std::string_view kDamagedSaveFile = "data.dat.damaged";
// The preference with the highest level that has been saved. A record below it is taken to be stale.
inline constexpr std::string_view kSavedLevelKey = "CURRENT_PLAYER_LEVEL";

class DataController : public engine::Singleton<DataController>, public core::ITimer {
 public:
  static constexpr int ENERGY_COOLDOWN = 120;  // seconds for one point
  static constexpr int ENERGY_MAX = GameData::MAX_ENERGY;

  // Throws when a built-in table or the save key is unusable.
  DataController();

  DataHooks hooks;
  GameData gameData;

  // What lasts for the run and is not saved.
  std::vector<const GameTask*> ListGameCurrentTasks;
  std::vector<ShopItemConfig> activeFreebiesItems;
  bool isInitData = false;  // the record has been loaded
  bool CanDropBubble = false;
  bool IsInfinityEnergy = false;
  bool FirstCheckOpen = true;
  bool IsFinishAllTask = false;
  int CurrentBoard = 0;
  int x2Rewards = 1;
  double itemPackTimeStamp = 0, inventoryPackTimeStamp = 0;

  // Loading and saving: data_controller_saves.cpp.
  void LoadData(bool loadSceneDeco);
  void LoadLocalData();
  void CheckDataValid();
  void ResetGameDataFromBackUp();
  void ResetData();
  // Writes at once, unless a SaveHold lives. `postData` also asks for a cloud copy. A failed write is only logged.
  void SaveData(bool postData);
  GameData& GetGameData() { return gameData; }
  void SetGameData(GameData gd);
  // Plays on with a record from elsewhere, and saves it. The scene on show has to be rebuilt.
  void AdoptRecord(GameData record);
  // For developers: replaces the record with the built-in test save.
  engine::Sequence OnResetLevel91();

  // Tables: data_controller_tables.cpp.
  void PrepareGameData();
  const ItemDataBase* GetItemDataBase(std::string_view ID) { return Items().Find(ID); }
  const PlayerLevelData* GetPlayerLevelData(int Level) { return Levels().Find(Level); }
  const KeyValueMaxLevel* GetInfoMaxLevel(int ID) { return MaxLevels().Find(ID); }
  const ItemType8Config* GetType8Config(std::string_view itemID) { return Recipes().Find(itemID); }
  const GameTask* GetGameTaskData(std::string_view GameTaskID) const { return tables_.tasks.Find(GameTaskID); }
  const MilestonesData* GetCurrentMilestonesData() const { return tables_.milestones.Find(gameData.Day); }
  const DiscoveryReward* GetDiscoveryReward(int Level) const { return tables_.discoveryRewards.Find(Level); }
  const data::DoubleBubbleConfig& DoubleBubbleConfig() const { return *tables_.bubbles; }
  std::span<const ItemDataBase> ItemDataBases() { return Items().All(); }
  std::span<const PlayerLevelData> PlayerLevelDatas() { return Levels().All(); }
  std::span<const ItemType8Config> ItemType8Configs() { return Recipes().All(); }
  std::span<const KeyValueMaxLevel> ListInfoMaxLevel() { return MaxLevels().All(); }
  std::span<const GameTask> ListGameTasks() const { return tables_.tasks.All(); }
  std::span<const MilestonesData> MilestonesDatas() const { return tables_.milestones.All(); }
  std::span<const std::string> DiscoveryList() const { return tables_.discoveries.All(); }
  std::span<const DiscoveryReward> DiscoveryRewards() const { return tables_.discoveryRewards.All(); }
  std::vector<int> GetListLinkedItemTypeID(int ItemTypeID) const;

  // Balances, which saturate, and other progress: data_controller_progress.cpp.
  Collectible& GetCollectibleById(int id);
  int Gold() { return GetCollectibleById(Collectible::kGold).amount; }
  int Gem() { return GetCollectibleById(Collectible::kGem).amount; }
  int EXP() { return GetCollectibleById(Collectible::kExperience).amount; }
  int Energy() { return GetCollectibleById(Collectible::kEnergy).amount; }
  void SetGold(int64_t amount) { SetBalance(Collectible::kGold, amount); }
  void SetGem(int64_t amount) { SetBalance(Collectible::kGem, amount); }
  void SetEXP(int64_t amount) { SetBalance(Collectible::kExperience, amount); }
  // Falling from exactly full starts the regeneration.
  void SetEnergy(int64_t amount);
  void AddGold(int64_t amount) { SetGold(Gold() + amount); }
  void AddGem(int64_t amount) { SetGem(Gem() + amount); }
  void AddEXP(int64_t amount) { SetEXP(EXP() + amount); }
  // Any spending counts once for the daily missions.
  void AddEnergy(int value, bool UpdateUI);
  // Grants the points earned by `now`, if any, up to full, and announces them. The odd seconds are dropped.
  bool RegenerateEnergy(double now);

  int Level() const { return gameData.Level; }
  // Also drops the live daily orders.
  void SetLevel(int level);

  double InfinityEnergyTimeStamp() const { return gameData.InfinityEnergyTimeStamp; }
  int InfinityEnergyDuration() const { return gameData.InfinityEnergyDuration; }
  void SetInfinityEnergyTimeStamp(double stamp) { gameData.InfinityEnergyTimeStamp = stamp; }
  void SetInfinityEnergyDuration(int seconds) { gameData.InfinityEnergyDuration = seconds; }
  // Starts unlimited energy, or makes the running period longer.
  void ActiveInfinityEnergy(int duration);
  int GetInfinityEnergyRemain() const;

  // When the key was first asked for. The first time, it saves.
  double GetTimeStamp(std::string_view key);
  // Saves when the id is new.
  void AddDoneTutorial(std::string_view tutID);
  bool IsDoneTutorial(std::string_view TutID) const;

  void AddListIAP(std::string_view id);
  void AddListIAPDaily(std::string_view id) { CountKey(gameData.ListIAPDaily, id); }
  bool IsBuyIAPPack(std::string_view id) const { return FindKey(gameData.ListIAP, id); }
  bool IsBuyIAPDailyPack(std::string_view id) const { return FindKey(gameData.ListIAPDaily, id); }

  // Main tasks: data_controller_tasks.cpp.
  void ReSetListGameCurrentTasks();
  // Opens the level's tasks whose turn has come. The board and the order bar follow a moment later.
  void ReCheckGameTask();
  void AddGameDataCurrentTask(std::string_view TaskID) { gameData.CurrentTasks.emplace_back(TaskID); }
  bool IsDoneTask(std::string_view TaskID) const;
  bool IsInCurrentTask(std::string_view TaskID) const;
  const GameTask* GetCurrentTaskData(std::string_view GameTaskID) const;
  // Whether an open task could be served now.
  bool IsCompleteTask(std::string_view ID) const;
  // The caller takes the items, pays the rewards and saves.
  void OnFinishTask(const GameTask& gameTask);
  bool TaskConditionContainItem(std::string_view itemID) const;
  float GetTaskLevelProgress();
  bool CanLevelUp();
  void CheckCanDropBubble();

  // Boards, inventory and queue: data_controller_items.cpp.
  void RemoveIngameItemData(ItemPtr iid);
  // These two look at the free items of both layouts.
  int CountItem(std::string_view ItemID) const;
  ItemPtr GetRandomIngameItemData(std::string_view ID) const;
  // Of both layouts, whatever their status.
  ItemList GetAllItemsByItemID(const std::vector<std::string>& ItemIDs) const;

  bool CanPutItemInInventory() const { return std::ssize(gameData.IIDInInventory) < gameData.InventorySlot; }
  // Keeps the inventory sorted. Room is for the caller to check.
  void AddItemInventory(ItemPtr iid);
  void RemoveItemInventory(ItemPtr iid) { std::erase(gameData.IIDInInventory, iid); }
  int GetItemValue(const IngameItemData& iid);

  int CountItemInQueue() const { return static_cast<int>(gameData.ListItemInQueue.size()); }
  // `autoInit` refreshes the queue beside the board.
  void AddItemInQueue(ItemPtr iid, bool autoInit);
  void RemoveItemInQueue(ItemPtr iid);

  void SetCurrentUnlockChest(std::string_view InstanceID);
  // Frees the turn if that chest has it.
  void CheckCurrentUnlockChest(std::string_view InstanceID);

  void AddListBubbleID(std::string_view ID) { listBubbleID.emplace_back(ID); }
  void RemoveListBubbleID(std::string_view ID);
  bool IsContainInListBubbleID(std::string_view ID) const;

  // True once for each item that pays a discovery reward.
  bool CheckGetReward(std::string_view ItemID, int Level);
  int GetCurrentUnlockItemLevel(int ID) const;

  void OnTick() override;

 private:
  friend class SaveHold;

  void OnRegistration() override;
  void OnStart() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override { SaveOnLeaving(); }
  void PostCloudCopyWhenDue();
  void ExpireInfinityEnergy();
  void StartNewDay();

  bool ReadSave();
  bool WriteRecord(std::string_view file) const;
  void WriteSave();
  void SaveOnLeaving();
  void SaveAsOnlyRecord();
  void GrantOfflineEnergy();
  void CatchUpDailyData();

  // These are read on first use, so that remote values that arrive after the load still count.
  const IndexedTable<ItemDataBase, std::string_view>& Items();
  const IndexedTable<PlayerLevelData, int>& Levels();
  const IndexedTable<ItemType8Config, std::string_view>& Recipes();
  const IndexedTable<KeyValueMaxLevel, int>& MaxLevels();

  void SetBalance(int id, int64_t amount);
  bool TasksBeforeAreDone(const GameTask& task) const;
  bool LevelAllows(const GameTask& task) const;
  bool OpenDueTasks();

  GameTables tables_;
  const std::string KEY;
  std::vector<std::string> listBubbleID;
  bool shouldPostData = false;
  double postDataTimeStamp = 0;
  int saveHolds_ = 0;
  bool saveIsOwed_ = false;
};

inline DataController& Hub() { return *DataController::Instance(); }

// Makes several changes reach the disk together or not at all: saves asked for while any hold lives become one save,
// made when the last hold ends. Never keep one across a wait.
class [[nodiscard]] SaveHold {
 public:
  SaveHold();
  ~SaveHold();
  SaveHold(const SaveHold&) = delete;
  SaveHold& operator=(const SaveHold&) = delete;

 private:
  engine::Ref<DataController> hub_ = DataController::Instance();
};

}  // namespace data
