/*
 * Exercises the tools meant for developers: the item spawner, the log window, the swipe-driven
 * player, the file test and the fortune wheel. The spawner needs a full game with a remote config,
 * while the others run alone on an empty rig. Input goes in as taps, drags and keys, and the
 * results are read from the components, the screen or the stored files.
 */
#include "engine/services.h"
#include "shell/developer/debugger_window.h"
#include "shell/developer/device_tests.h"
#include "shell/developer/fortune_wheel_manager.h"
#include "support/fit.h"
#include "support/game.h"

namespace shell {
namespace {

using data::Hub;
using engine::Vec2;

TEST(DeveloperTools, OnlyATestDeviceHasTheSpawnerWhichCopiesTheLastItemHandled) {
  test::Game game({.level = 4, .edit = [](data::GameData& r) { r.IIDOnBoard = {data::NewItem("2_1_3", {3, 4})}; }});
  game.Play("wait 1\nexpect-no Cheat");
  EXPECT_FALSE(DebuggerWindow::Instance());
  // The device's id is put into the config, and the relaunch makes the game start with it. Before
  // that, neither the button nor the debugger window exists.
  game.Machine().data.Write("sandbox/remote_config.json", R"({"test_ids": {"ids": ["playtest-device"]}})");
  game.Relaunch();
  game.Play(
      "await-tap OnClickStartBtn\nawait-scene Merge\nawait-tap Cheat\ntap OnBtnAddClick\ntap 3_4\ntap OnBtnAddClick");
  // The first press of the add button comes before an item has been handled and adds nothing. The
  // tap on cell 3_4 picks the item, and the second press copies it, which makes two.
  EXPECT_EQ(Hub().gameData.IIDOnBoard.size(), 2);
  EXPECT_EQ(Hub().CountItem("2_1_3"), 2);
  game.Wait(2);
  EXPECT_EQ(playtest::TextOf("FrameRate"), "16.7 ms (60 fps)");

  // Two cells are already taken, so the last presses meet a full board and must add nothing.
  for (int i = 0; i < data::kBoardCells; ++i) game.Tap("OnBtnAddClick");
  EXPECT_EQ(Hub().gameData.IIDOnBoard.size(), data::kBoardCells);
}

TEST(DeveloperTools, TheLogWindowOpensAtALineOrAtItsKeyAndKeepsTheEndOfALongLog) {
  test::EmptyRig rig;
  auto& window = rig.Stage().Child("Log").Add<DebuggerWindow>();
  engine::LogInfo("first");
  rig.Play("wait 0.1\ndrag 600,1000 600,800\ntap Close\nwait 0.1\nexpect-no LogWindow");
  EXPECT_NEAR(window.Position.min.y, 760, 1);
  EXPECT_EQ(window.DebuggerLog(), "");

  // With AutoShow off, new lines are collected without opening the window, and the menu key has to
  // bring it up.
  window.AutoShow = false;
  for (int line = 0; line < 5000; ++line) engine::LogInfo("line {}", line);
  rig.Play("wait 0.1\nexpect-no LogWindow");
  rig.Send({.kind = platform::InputEvent::Kind::kKey, .key = platform::Key::kMenu});
  rig.Frame();
  // The log is cut from the front, and at the start of a line: it begins with "line " and not with
  // the rest of a broken one, while the newest line is kept.
  EXPECT_THAT(playtest::TextOf("LogText"),
              testing::AllOf(testing::StartsWith("line "), testing::EndsWith("line 4999\n")));
  EXPECT_LE(window.DebuggerLog().size(), DebuggerWindow::kLongestLog);
}

TEST(DeveloperTools, SwipesMoveAndTurnThePlayer) {
  test::EmptyRig rig;
  auto& tester = rig.Stage().Add<NVEasyController>();
  tester.player = rig.Stage().Child("Player");
  // The rows run one after another on the same player, so each expects the sum of the swipes so
  // far. A swipe of 30 is too short and a diagonal one has no clear direction, so both change
  // nothing. The swipe to the right turns by 45 and the one to the left turns back.
  const struct {
    Vec2 swipe;
    float y, yaw;
  } kSwipes[] = {{{0, 100}, 200, 0},   {{0, 30}, 200, 0},   {{100, 100}, 200, 0},
                 {{100, 10}, 200, 45}, {{-100, 0}, 200, 0}, {{5, -90}, 0, 0}};
  for (const auto& [swipe, y, yaw] : kSwipes) {
    rig.Drag(Vec2{500, 500}, Vec2{500, 500} + swipe);
    EXPECT_EQ(tester.player->position.y, y);
    EXPECT_EQ(tester.Yaw(), yaw);
  }
  EXPECT_TRUE(rig.Logged("left  swipe..."));
}

TEST(DeveloperTools, TheFileTestTellsItsFirstRunFromLaterOnes) {
  test::EmptyRig rig;
  // A new component is added each time, so the difference between the first run and later ones can
  // only come from the file.
  for (const char* text : {"Hello and Welcome", "This is second time", "This is second time"}) {
    rig.Stage().Add<TestFile>();
    rig.Frame();
    EXPECT_EQ(rig.Machine().data.Read("TestText.dat"), text);
  }
}

TEST(DeveloperTools, TheWheelStopsOnceOnTheSectorItDrew) {
  test::EmptyRig rig;
  auto& wheel = rig.Stage().Add<FortuneWheelManager>();
  wheel.Circle = rig.Stage().Child("Circle");
  // The first two sectors have no chance of being drawn, and the expected result is index 2, the
  // first that has one.
  wheel.RewardChance = {0, 0, 100, 100};
  std::vector<int> results;
  wheel.Complete.Connect(wheel, [&](int result) { results.push_back(result); });
  wheel.TurnWheel();
  rig.Wait(3.9);
  EXPECT_THAT(results, testing::IsEmpty());
  rig.Wait(1);
  EXPECT_THAT(results, testing::ElementsAre(2));
  // -2070 is five whole turns of 360, which make -1800, and another -270 to reach the sector.
  EXPECT_EQ(wheel.Circle->rotation, -2070);
}

}  // namespace
}  // namespace shell
