/*
 * Checks when the game starts to load while it waits for the cloud, whether remote or built-in
 * tables are used, and which analytics events are sent. The sandbox cloud stands in for the real
 * one: settings control its timing and failures, and a file holds its remote values. That file is
 * read at launch, so new values need a relaunch.
 */
#include "online/firebase_service_controller.h"

#include "engine/time.h"
#include "sandbox/event_log.h"
#include "sandbox/sandbox_cloud.h"
#include "support/game.h"

namespace online {
namespace {

using testing::ElementsAre;
using Starter = FirebaseServiceController::LoadStarter;

void RelaunchWithRemote(test::Game& game, std::string_view json) {
  game.Relaunch([&] { game.Machine().data.Write(sandbox::SandboxCloud::kRemoteConfigFile, json); });
}

TEST(StartUpGate, LoadsExactlyOnceWhateverTheCloudDoes) {
  // Loading begins when the fetch ends, well or badly, but after 4 seconds at the latest. A fetch
  // of 6 seconds therefore loses to the timeout, and without a cloud there is nothing to wait for.
  const struct {
    const char* cloud;
    double loadsAt;
    Starter starter;
  } cases[] = {{R"({"fetchSeconds": 1})", 1, Starter::kFetch},
               {R"({"fetchSeconds": 1, "fetch": "fail"})", 1, Starter::kFetch},
               {R"({"fetchSeconds": 6})", 4, Starter::kTimeOut},
               {R"({"fetch": "stall"})", 4, Starter::kTimeOut},
               {R"({"available": false})", 0, Starter::kNobody}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cloud);
    test::Rig rig({.settings = fmt::format(R"({{"sandbox": {{"cloud": {}}}}})", c.cloud)});
    playtest::AwaitRecord(rig);
    EXPECT_NEAR(engine::Time().Real(), c.loadsAt, 0.2);
    // Lets the 6-second fetch end long after the timeout has started the load. It must not load
    // again or change the recorded starter.
    rig.Wait(7);
    EXPECT_EQ(CloudService().FetchRemote, c.starter);
    EXPECT_EQ(std::ranges::count(rig.LogLines(), "Done LoadLocalData"), 1);
  }
}

TEST(RemoteConfig, TestModeSwapsWhichTablesAreTakenAndValuesOutlastAFailedFetch) {
  test::Game game;
  RelaunchWithRemote(game, R"({"Item_Type_8_Data": [], "Info_Max_Level": "[ ]", "Level_Data": ""})");
  // This fetch fails, so the remote values seen below must be those of the launch before.
  RelaunchWithRemote(game, "not JSON");
  EXPECT_TRUE(game.Logged("cant fetch remote config"));

  FirebaseServiceController& cloud = CloudService();
  // The remote value was a JSON array and comes back as its text. The space in "[ ]" tells the
  // remote Info_Max_Level from a rewritten one.
  EXPECT_EQ(cloud.GetItemType8Config(), "[]");
  EXPECT_EQ(cloud.GetInfoMaxLevel(), data::BuiltInTableText("Info_Max_Level"));
  EXPECT_EQ(cloud.GetLevelData(), data::BuiltInTableText("Level_Data"));
  cloud.isTestMode = true;
  EXPECT_EQ(cloud.GetItemType8Config(), data::BuiltInTableText("Item_Type_8_Data"));
  EXPECT_EQ(cloud.GetInfoMaxLevel(), "[ ]");
}

TEST(Analytics, ATestDeviceKeepsTheFunnelAndAdEventsToItself) {
  test::Game game;
  const auto report = [] {
    CloudService().LogUserGuideByStep("step");
    CloudService().LogAdsView("place");
    CloudService().LogEarn("gem", 30, "gem_earn_login");
  };
  RelaunchWithRemote(game, R"({"test_ids": {"ids": ["playtest-device"]}})");
  report();
  // A list that does not parse makes no device a test device, so this second report goes out in
  // full. That gives one guide step and one ad view, but two earnings, which are sent in both
  // runs.
  RelaunchWithRemote(game, R"({"test_ids": "playtest-device, but no JSON"})");
  report();

  EXPECT_THAT(game.Events("UserGuideByStep"), testing::Contains(R"({"source_user_guide":"step"})").Times(1));
  EXPECT_THAT(game.Events("ads_viewed"), ElementsAre(R"({"source_ads_viewed":"place"})"));
  EXPECT_THAT(game.Events("earn_virtual_currency"),
              testing::Contains(R"({"virtual_currency_name":"gem","value":30,"item_name":"gem_earn_login"})").Times(2));
}

TEST(Analytics, ATasksStartIsReportedOnceAndAPurchaseNeedsNoTask) {
  test::Game game({.level = 3});
  game.Relaunch();
  // The game has already reported this task, so the call must add no second event.
  CloudService().LogEventTaskStart("0_3_2");
  EXPECT_THAT(game.Events("level_start"), ElementsAre(R"({"TaskID":"0_3_2","Level":3})"));

  // Takes the events so far out of the way, so the next reading shows only those of the purchase.
  game.Play("events");
  // With no current task the names are sent empty, and the event still goes out.
  data::Hub().ListGameCurrentTasks.clear();
  CloudService().LogEventIAPOnTask("pack");
  EXPECT_EQ(game.Play("events"),
            R"({"service":"userProperty","name":"task_played","params":{"value":""}})"
            "\n"
            R"({"service":"analytics","name":"iap_on_task","params":{"source_iap_on_task":"pack","level_name":""}})"
            "\n");
}

TEST(Analytics, TheSandboxLogStaysSmall) {
  test::Rig rig;
  // Writes over 12 million bytes, 2500 times 5000, so that the log has to move on to its old file.
  // Both files must exist and keep to the limit.
  for (int i = 0; i < 2500; ++i) CloudService().LogUsingBackUpData(std::string(5000, 'x'));
  for (const std::string_view file : {sandbox::EventLog::kFile, sandbox::EventLog::kOldFile}) {
    EXPECT_LE(rig.Machine().data.Read(file).value().size(), sandbox::EventLog::kMaxFileBytes);
  }
}

}  // namespace
}  // namespace online
