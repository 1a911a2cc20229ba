// The save files: the scrambled JSON of the record, and a backup of the last record that loaded and was valid.
#include <algorithm>
#include <utility>

#include "core/saturate.h"
#include "core/utils.h"
#include "data/data_controller.h"
#include "data/record_reader.h"
#include "engine/services.h"

namespace data {
namespace {

using core::ToolHelper::ConvertToUnixTimeNow;
using engine::LogError;
using engine::LogInfo;

constexpr int kWelcomeGems = 100;
constexpr int kWelcomeGold = 1000;
// Done once the player has gone through the portal to the second layout.
constexpr std::string_view kPortalTutorial = "901_10_1_3";

platform::Files& Folder() { return engine::Platform().data; }

std::string ReadUnscrambled(const platform::Files& folder, std::string_view file, std::string_view key) {
  const std::optional<std::string> bytes = folder.Read(file);
  if (!bytes) throw std::runtime_error(fmt::format("{} cannot be read", file));
  return core::Utils::XOROperator(*bytes, key);
}

void StoreSavedLevel(int level) {
  engine::Prefs().SetInt(kSavedLevelKey, level);
  engine::Prefs().Save();
}

int SavedLevel() { return engine::Prefs().GetInt(kSavedLevelKey, 1); }

void AppendCopies(ItemList& list, const std::vector<IngameItemData>& items) {
  for (const IngameItemData& item : items) list.push_back(std::make_shared<IngameItemData>(item));
}

}  // namespace

void DataController::LoadData(bool loadSceneDeco) {
  PrepareGameData();
  LoadLocalData();
  hooks.allowPackGrants();
  hooks.loadDecorations();
  hooks.loadPlayerClass();
  hooks.loadAdsData();
  CurrentBoard = IsDoneTutorial(kPortalTutorial) ? 1 : 0;
  if (loadSceneDeco) hooks.loadFirstScene();
}

void DataController::LoadLocalData() {
  {
    // A save before the new-day test would hide from it how old the record is, and a restored backup is as old as
    // the day it was written.
    const SaveHold hold;
    if (!ReadSave()) ResetGameDataFromBackUp();
    GrantOfflineEnergy();
    CheckDataValid();
    ReSetListGameCurrentTasks();
    ReCheckGameTask();
    if (SavedLevel() < Level()) StoreSavedLevel(Level());
    hooks.listMainTaskNeeds();
    CatchUpDailyData();
  }
  if (gameData.IIDOnBoard1.empty()) {
    AppendCopies(gameData.IIDOnBoard1, tables_.firstBoard1.Load(hooks.tables->GetFirstBoardData1()));
    KeepInstanceIdsApart(gameData);
  }
  LogInfo("Done LoadLocalData");
  isInitData = true;
  hooks.setUpItemFreebies();
}

bool DataController::ReadSave() {
  if (!Folder().Exists(kSaveFile)) return false;
  LogInfo("LoadLocalData()");
  std::string text;
  try {
    text = ReadUnscrambled(Folder(), kSaveFile, KEY);
    SetGameData(ReadRecord(text));
    return true;
  } catch (const std::exception& error) {
    LogError("System.Exception :{}", error.what());
    hooks.saveDamaged(text, error.what());
    Folder().Rename(kSaveFile, kDamagedSaveFile);
    return false;
  }
}

void DataController::GrantOfflineEnergy() {
  if (Energy() >= ENERGY_MAX) return;
  const double now = ConvertToUnixTimeNow();
  // A clock set back while the game was closed (a flight west, the end of summer time) earns nothing and takes
  // nothing; the wait for the next point begins again now, as it does while the game runs.
  const int64_t earned = std::max<int64_t>(core::Saturate((now - gameData.EnergyTimeStamp) / ENERGY_COOLDOWN), 0);
  SetEnergy(std::clamp<int64_t>(Energy() + earned, 0, ENERGY_MAX));
  gameData.EnergyTimeStamp = now;
}

void DataController::CatchUpDailyData() {
  if (core::ToolHelper::IsPassNextDay(gameData.SaveTime)) return StartNewDay();
  gameData.ListCurrentDailyTasks.empty() ? hooks.resetDailyTask() : hooks.checkDailyTaskTimeOut();
  if (gameData.ListDailyMission.empty()) hooks.resetDailyMissions();
}

void DataController::CheckDataValid() {
  const bool boardIsEmpty = gameData.IIDOnBoard.empty();
  if (boardIsEmpty) {
    hooks.boardWasEmpty();
    LogInfo("NoItemOnBoard");
  }
  if (Level() == 0) hooks.levelWasZero();
  const bool isStale = engine::Prefs().HasKey(kSavedLevelKey) && Level() < SavedLevel();
  if (boardIsEmpty || Level() == 0 || isStale) {
    LogInfo("data is invalid");
    return ResetGameDataFromBackUp();
  }
  LogInfo("data is Valid");
  // The record in memory keeps its own time for the new-day test.
  const double saveTime = std::exchange(gameData.SaveTime, ConvertToUnixTimeNow());
  WriteRecord(kBackUpFile);
  gameData.SaveTime = saveTime;
}

void DataController::ResetGameDataFromBackUp() {
  if (!Folder().Exists(kBackUpFile)) return ResetData();
  std::string text;
  try {
    text = ReadUnscrambled(Folder(), kBackUpFile, KEY);
    SetGameData(ReadRecord(text));
  } catch (const std::exception& error) {
    LogError("The backup is damaged: {}", error.what());
    return ResetData();
  }
  hooks.backupUsed(text);
  SaveAsOnlyRecord();
}

void DataController::ResetData() {
  const SaveHold hold;
  GameData fresh(tables_.firstBalances->collectibles);
  AppendCopies(fresh.IIDOnBoard, tables_.firstBoard.Load(hooks.tables->GetFirstBoardData()));
  AppendCopies(fresh.IIDOnBoard1, tables_.firstBoard1.Load(hooks.tables->GetFirstBoardData1()));
  fresh.SaveTime = ConvertToUnixTimeNow();
  fresh.CurrentTasks = GetPlayerLevelData(1)->TaskRequire;
  fresh.ListInitItemIDs = tables_.firstDrops.Load(hooks.tables->GetFirstDropsData());
  KeepInstanceIdsApart(fresh);
  SetGameData(std::move(fresh));

  ReSetListGameCurrentTasks();
  AddGem(kWelcomeGems);
  AddGold(kWelcomeGold);
  hooks.resetDailyTask();
  hooks.resetDailyMissions();
  SaveAsOnlyRecord();
}

void DataController::SetGameData(GameData gd) {
  gameData = std::move(gd);
  if (IsInfinityEnergy && InfinityEnergyTimeStamp() == kIdle) {
    IsInfinityEnergy = false;
    hooks.unlimitedEnergyEnded();
  }
}

void DataController::AdoptRecord(GameData record) {
  const SaveHold hold;
  SetGameData(std::move(record));
  ReSetListGameCurrentTasks();
  ReCheckGameTask();
  hooks.listMainTaskNeeds();
  CatchUpDailyData();
  hooks.loadDecorations();
  CurrentBoard = IsDoneTutorial(kPortalTutorial) ? 1 : 0;
  SaveAsOnlyRecord();
}

engine::Sequence DataController::OnResetLevel91() {
  co_await engine::NextFrame();
  try {
    GameData record = ReadRecord(ReadUnscrambled(engine::Platform().assets, kSaveFile, KEY));
    LogInfo("Use remote");
    AdoptRecord(std::move(record));
  } catch (const std::exception& error) {
    LogError("Failed to load file: {}", error.what());
    co_return;
  }
  hooks.forceResetScene();
}

void DataController::SaveData(bool postData) {
  shouldPostData |= postData;
  saveIsOwed_ = saveHolds_ > 0;
  if (!saveIsOwed_) WriteSave();
}

// The preference is never ahead of the file, or the next launch would take the file for a stale one.
void DataController::WriteSave() {
  gameData.SaveTime = ConvertToUnixTimeNow();
  if (!WriteRecord(kSaveFile)) return;
  if (SavedLevel() < Level()) StoreSavedLevel(Level());
  hooks.recordSaved();
}

// Whatever level was reached before no longer counts against this record.
void DataController::SaveAsOnlyRecord() {
  StoreSavedLevel(std::min(SavedLevel(), Level()));
  SaveData(false);
}

bool DataController::WriteRecord(std::string_view file) const {
  return Folder().Write(file, core::Utils::XOROperator(ToJson(gameData), KEY));
}

void DataController::SaveOnLeaving() {
  if (!isInitData) return;
  // The save is dated today, so a midnight that passed while the timer stood still must be dealt with first.
  core::GlobalTimer::Instance()->CatchUp();
  SaveData(false);
}

SaveHold::SaveHold() { ++hub_->saveHolds_; }

SaveHold::~SaveHold() {
  if (hub_ && --hub_->saveHolds_ == 0 && hub_->saveIsOwed_) engine::Guarded([this] { hub_->SaveData(false); });
}

}  // namespace data
