// The game's one gateway to the cloud service and to attribution. It starts the data hub's load exactly once a launch,
// chooses between the remote and the built-in text of each table, and names every analytics event.
#pragma once

#include "data/data_hooks.h"
#include "data/records/game_data.h"
#include "engine/scene/singleton.h"
#include "platform/accounts.h"
#include "platform/attribution.h"
#include "platform/cloud.h"

namespace online {

class FirebaseServiceController : public engine::Singleton<FirebaseServiceController>, public data::TableSource {
 public:
  // Who started the load.
  enum class LoadStarter { kNobody, kFetch, kTimeOut };

  using TextCallback = std::function<void(const std::string&)>;
  using ReconciledCallback = std::function<void(const std::string&, bool isFirstTime)>;

  // What `auth` and `database` become once the service has proved available.
  struct AccountServices {
    engine::Ref<platform::Authentication> auth;
    engine::Ref<platform::Database> database;
  };

  FirebaseServiceController(engine::Ref<platform::Cloud> cloud, engine::Ref<platform::Attribution> attribution,
                            AccountServices accounts = {});

  engine::Ref<platform::Authentication> auth;
  engine::Ref<platform::Database> database;

  // Swaps which tables take remote values.
  bool isTestMode = false;
  bool isFirebaseInited = false;
  LoadStarter FetchRemote = LoadStarter::kNobody;

  std::string GetItemData() const override { return LiveTable("Item_Data"); }
  std::string GetTaskData() const override { return LiveTable("task_data"); }
  std::string GetDoubleBubbleConfig() const override { return LiveTable("Double_Bubble_Config"); }
  std::string GetFirstBoardData1() const override { return BoardTable("First_Board_Data1", !isTestMode); }
  std::string GetLevelData() const override { return LiveTable("Level_Data"); }
  std::string GetItemType8Config() const override { return LiveTable("Item_Type_8_Data"); }
  std::string GetDailyMissions() const { return LiveTable("DailyMissions"); }
  std::string GetDailygameTask() const { return LiveTable("DailyTask"); }
  std::string GetMilestonesData() const override { return TestTable("Milestones_Data"); }
  std::string GetDiscoveryList() const override { return TestTable("DiscoveryList"); }
  std::string GetDiscoveryRewards() const override { return TestTable("DiscoveryRewards"); }
  std::string GetShopItemConfig() const { return TestTable("Shop_Item_Config"); }
  std::string GetFirstBoardData() const override { return BoardTable("First_Board_Data", isTestMode); }
  std::string GetFirstDropsData() const override { return TestTable("First_Drops_Data"); }
  std::string GetInfoMaxLevel() const override { return TestTable("Info_Max_Level"); }
  std::string GetPlayerClassifyData() const { return TableText("Player_Classify_Data", true); }

  // Empty when the list is not valid.
  std::vector<std::string> GetPlayTestIds() const;
  bool IsTestDevice() const;

  // Analytics: firebase_service_controller_events.cpp.
  void LogEvent(std::string_view EventName, const std::vector<platform::AnalyticsParameter>& parameters = {});
  void SetUserProperty(std::string_view name, std::string_view value) { cloud_->SetUserProperty(name, value); }
  void LogErrorBoard() { LogEvent("NoItemOnBoard"); }
  void LogErrorDeserializeData(const std::string& data, const std::string& err);
  void LogUsingBackUpData(const std::string& data);
  // A test device keeps these three to itself.
  void LogUserGuideByStep(std::string_view txtKey);
  void LogAdsShow(std::string_view adsName);
  void LogAdsView(std::string_view adsName);
  void LogStartDailyMission() { LogEvent("StartDailyMission"); }
  void LogFinishDailyMission() { LogEvent("FinishDailyMission"); }
  void LogSkipStory(std::string_view KeyText);
  // `name` is "coin", "gem", "energy" or "inventorySlot".
  void LogEarn(std::string_view name, int amount, std::string_view source);
  void LogSpend(std::string_view name, int amount, std::string_view source);
  // Once for each task in the life of an installation.
  void LogEventTaskStart(const std::string& taskID);
  void LogEventTaskEnd(const std::string& taskID);
  void LogEventFirstIAP();
  void LogEventIAPOnTask(std::string_view packID);
  // Boosters are not reported.
  void LogEventBoosterUsed(std::string_view /*boosterID*/) {}

  void TrackAttribution(const platform::AttributionEvent& event) { attribution_->TrackEvent(event); }
  void LogFirstIAPAdjust();
  void LogTutorialComplete();
  // `eventKey` is an attribution token.
  void LogEventLevel(std::string_view eventKey);

  // Accounts: firebase_service_controller_accounts.cpp. Exactly one callback runs; either may be empty.
  void SignIn(const platform::Credential& credential, TextCallback successCallback, TextCallback failCallback);
  void SignInWithFBToken(const std::string& token, TextCallback successCallback, TextCallback failCallback);
  void SignOutAuth();
  // Keeps the record with more tasks done, here and in the cloud; on a tie, this one.
  void SaveDataToDatabase(ReconciledCallback successCallback, TextCallback failCallback);
  // Does nothing for a player who is not signed in, or not yet reconciled.
  void PostData();
  // Removes the cloud copy and, only if that works, starts the game afresh.
  void DeleteAccount();

 private:
  platform::Reply::Callback WithTimeOut(platform::Reply::Callback done);
  void Reconcile(std::optional<data::GameData> remote);
  void WriteCloudCopy();
  void ReloadAfterDeleteAcc(const platform::Reply& deleteTask);

  void OnRegistration() override;
  void OnDependenciesChecked(const std::string& failure);
  void OnFetchCompleted(const std::string& failure);
  engine::Sequence DelayLoadGame();
  void StartLoad(LoadStarter starter);

  std::string LiveTable(std::string_view key) const { return TableText(key, !isTestMode); }
  std::string TestTable(std::string_view key) const { return TableText(key, isTestMode); }
  std::string BoardTable(std::string_view key, bool takesRemote) const;
  std::string TableText(std::string_view key, bool takesRemote) const;

  engine::Ref<platform::Cloud> cloud_;
  engine::Ref<platform::Attribution> attribution_;
  AccountServices accounts_;
  bool deletingAccount_ = false;
};

inline FirebaseServiceController& CloudService() { return *FirebaseServiceController::Instance(); }

}  // namespace online
