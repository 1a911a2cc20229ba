/*
 * Plays through what happens when the player arrives in the restaurant, above all the level-up
 * that follows once the level's tasks are done. The tests edit the record before the game starts,
 * or change the hub and send OnLoadingCompleted by hand, then let frames pass. Results are read
 * from three places that must agree: the live hub, the record on the disk and the pieces in the
 * scene. Relaunches and kills in between show whether a reward could be lost or paid twice.
 */
#include "core/message_manager.h"
#include "engine/services.h"
#include "restaurant/restaurant_game.h"
#include "restaurant/scene/main_menu_state.h"

namespace restaurant {
namespace {

using data::Hub;
using test::FinishTasks;
using test::RestaurantGame;
using testing::ElementsAre;

constexpr int kFloor = 117;  // level 3's piece, whose rewards are a generator and 20 coins
constexpr int kStartingGold = 1000;

// Counts entries and not stacks, so a reward of two generators must show up as two separate items
// in the queue.
int Queued(const data::GameData& record, std::string_view id) {
  return static_cast<int>(
      std::ranges::count_if(record.ListItemInQueue, [&](const auto& item) { return item->ID == id; }));
}

// The record must have a gold entry, since the result of the search is dereferenced at once.
int GoldIn(const data::GameData& record) {
  return std::ranges::find(record.collectibles, data::Collectible::kGold, &data::Collectible::id)->amount;
}

// With the multiplier at 2, the 20 coins become 40, so gold ends at 1040, and the one generator is
// queued twice. One level-up uses up one step of the multiplier, leaving 1. The piece wears look 1
// straight away, and the player may still pick another in the chooser.
TEST(LevelUpTest, ArrivingWithTheTasksDoneRaisesPaysRenovatesAndOffersTheSkins) {
  RestaurantGame game(3, [](data::GameData& record) {
    FinishTasks(record);
    Hub().x2Rewards = 2;
  });
  game.Wait(3);

  const data::GameData saved = game.Saved();
  EXPECT_EQ(saved.Level, 4);
  EXPECT_EQ(GoldIn(saved), kStartingGold + 2 * 20);
  EXPECT_EQ(Queued(saved, "4_2_4"), 2);
  // The list has one entry for each look, and its index is the skin number: the 1 at index 1
  // matches the Skin() of 1 below.
  EXPECT_THAT(game.SkinsIn(saved, kFloor), ElementsAre(0, 1, 0, 0));
  EXPECT_FALSE(saved.CurrentTasks.empty());
  EXPECT_EQ(Hub().x2Rewards, 1);
  EXPECT_EQ(game.Piece(kFloor).Skin(), 1);
  EXPECT_FALSE(playtest::OnScreen("1_117_0"));

  game.Play("tap OnClick#3\nwait 1\ntap OnClickApplyBtn\nwait 3\nexpect Furniture101/TaskBubble");
  // After the relaunch the piece is rebuilt from the save, so a skin of 3 proves that the choice
  // was stored and not merely shown.
  game.Relaunch();
  EXPECT_EQ(Hub().Level(), 4);
  EXPECT_EQ(game.Piece(kFloor).Skin(), 3);
}

TEST(LevelUpTest, APieceWithOneLookIsRenovatedWithoutTheChooser) {
  RestaurantGame game(1, FinishTasks);
  game.Wait(3);
  EXPECT_EQ(game.Piece(112).Skin(), 1);
  game.Play("expect-no OnClickApplyBtn\nexpect Furniture115/TaskBubble");
}

// The level rises while the menu is already on screen, so the button has to refresh its count in
// place. A count left from level 2 would not read "0/4".
TEST(LevelUpTest, TheDecorationButtonCountsTheNewLevelsTasksThoughTheMenuNeverLeft) {
  RestaurantGame game(2, FinishTasks);
  game.Wait(3);
  ASSERT_EQ(Hub().Level(), 3);
  EXPECT_EQ(engine::Find<DecorationBtn>()->tmp->Text(), "0/4");
}

// Level 3 is loaded without FinishTasks, so its tasks are still open. Level 169 covers the other
// end, where there is no further level to rise to.
TEST(LevelUpTest, NothingRisesWithATaskOpenOrPastTheLastLevel) {
  for (const int level : {3, 169}) {
    RestaurantGame game(level);
    game.Wait(1);
    EXPECT_EQ(Hub().Level(), level);
    EXPECT_FALSE(Hub().IsFinishAllTask);
  }
}

// Saves whenever it hears anything, as the top bar or a tutorial might, and notes what the disk has.
struct EagerSaver : engine::Component, core::IMessageHandle {
  std::function<void()> saved;

  // The save has to come before the callback, because the callback reads the record back from the
  // disk.
  void Handle(const core::Message&) override {
    Hub().SaveData(false);
    saved();
  }
};

// The game starts with its tasks open, so arriving raises nothing and the saver can be put in
// place first. Only then is OnLoadingCompleted sent by hand to set off the level-up under
// observation.
TEST(LevelUpTest, TheDiskNeverHoldsHalfALevelUp) {
  RestaurantGame game(3);
  FinishTasks(Hub().gameData);
  Hub().SaveData(false);
  // Ties each part of the reward to the saved level. At level 3 risen is 0, so gold must be 1000
  // with no generator and no new skin; at level 4 it is 1, so gold must be 1020 with one of each.
  // Any mixture of the two fails.
  const auto expectWhole = [&] {
    const data::GameData saved = game.Saved();
    const int risen = saved.Level - 3;
    EXPECT_EQ(GoldIn(saved), kStartingGold + 20 * risen);
    EXPECT_EQ(Queued(saved, "4_2_4"), risen);
    EXPECT_EQ(game.SkinsIn(saved, kFloor)[1], risen);
  };
  auto& saver = engine::Scenes().Persistent().Child("Saver").Add<EagerSaver>();
  saver.saved = expectWhole;
  core::Subscribe(core::KeshMessageType::OnChangeFurnitureSkin, saver);
  core::Subscribe(core::KeshMessageType::OnDataChange, saver);
  // The hook passes a task id and not a message, so an empty message is made up to reach the same
  // handler.
  Hub().hooks.taskOpened.Connect(saver, [&](const std::string&) { saver.Handle(core::Message({})); });

  core::Send(core::KeshMessageType::OnLoadingCompleted);
  // The check comes before the frame step, so the state right after the message, with no frame run
  // yet, is tested too.
  for (int frame = 0; frame < 10; ++frame, game.Frame()) expectWhole();
  EXPECT_EQ(game.Saved().Level, 4);
}

// Kills the game after 0, 1, 2 and 3 frames. Wherever the kill falls, the next launch must end at
// level 4 with 1020 gold and one generator, neither losing the reward nor paying it again.
TEST(LevelUpTest, AKillOnAnyFrameOfItPaysOnceAndNeedsNoBackup) {
  for (int frames = 0; frames < 4; ++frames) {
    SCOPED_TRACE(frames);
    RestaurantGame game(3, FinishTasks);
    for (int frame = 0; frame < frames; ++frame) game.Frame();
    game.KillAndRelaunch();
    game.Wait(0.2);
    EXPECT_EQ(Hub().Level(), 4);
    EXPECT_EQ(Hub().Gold(), kStartingGold + 20);
    EXPECT_EQ(Queued(Hub().gameData, "4_2_4"), 1);
    EXPECT_THAT(game.Skins(kFloor), ElementsAre(0, 1, 0, 0));
    EXPECT_TRUE(game.Events("UsingBackUpData").empty());
  }
}

TEST(LevelUpTest, RewardsMayBeCurrenciesAsWellAsItems) {
  RestaurantGame game(3);
  const int gems = Hub().Gem(), energy = Hub().Energy();
  engine::Find<MainMenuState>()->ClaimReward(
      {{"Coin", "7"}, {"Gem", "2"}, {"Energy", "5"}, {"206_4_2", "2"}, {"2_1_1", "3"}});
  EXPECT_EQ(Hub().Gold(), kStartingGold + 7);
  // The plain entry gives 2 gems, and the two 206_4_2 items turn into 3 gems each, so the total
  // rises by 8.
  EXPECT_EQ(Hub().Gem(), gems + 2 + 2 * 3);
  EXPECT_EQ(Hub().Energy(), energy + 5);
  EXPECT_EQ(Queued(Hub().gameData, "2_1_1"), 3);
}

// The queue already holds another item, so finding 901_10_1 at the front shows that it was put
// ahead and not appended. The relaunch arrives a second time and must not add another.
TEST(ArrivalTest, LevelNinetyTwoPutsThePortalFirstInTheQueueOnce) {
  RestaurantGame game(92, [](data::GameData& record) {
    std::erase(record.Tutorials, "901_10_1");
    record.ListItemInQueue = {data::NewItem("2_1_1")};
  });
  game.Play("wait 1\nexpect RewardPanel");
  game.Relaunch();
  game.Wait(1);
  EXPECT_EQ(Hub().gameData.ListItemInQueue.front()->ID, "901_10_1");
  EXPECT_EQ(Queued(Hub().gameData, "901_10_1"), 1);
}

TEST(ArrivalTest, TheShopOpensByItselfOnlyWhenEverythingAllows) {
  // Each row changes one condition of the first, in which the shop opens. The last two columns are
  // separate results: a refusal may still use up the attempt, as it does when the chest is taken
  // or the shop was opened 18000 seconds ago.
  const struct {
    const char* why;
    int level;
    std::function<void()> arrange;
    bool opens, attemptUsed;
  } cases[] = {
      {"due", 8, [] {}, true, true},
      {"too early in the game", 5, [] {}, false, false},
      {"the level rose", 8, [] { FinishTasks(Hub().gameData); }, false, false},
      {"chest taken today", 8, [] { engine::Prefs().SetInt("Ad_EnergyChest_1", core::DateTime::Now().DayOfYear()); },
       false, true},
      {"opened five hours ago", 8,
       [] {
         engine::Prefs().SetString("FirstCheckOpenShop",
                                   data::NumberText(core::ToolHelper::ConvertToUnixTimeNow() - 18000));
       },
       false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    RestaurantGame game(c.level);
    game.Wait(0.2);
    c.arrange();
    // Read after arrange, because the last case writes this very value. From here on, a change can
    // only come from the arrival, and it serves as the sign that the shop opened.
    const std::string before = engine::Prefs().GetString("FirstCheckOpenShop", "0");
    Hub().FirstCheckOpen = true;
    core::Send(core::KeshMessageType::OnLoadingCompleted);
    game.Wait(0.5);
    EXPECT_EQ(engine::Prefs().GetString("FirstCheckOpenShop", "0") != before, c.opens);
    EXPECT_EQ(!Hub().FirstCheckOpen, c.attemptUsed);
  }
}

// The same buttons sit at -50 on level 3 and at -160 on level 12, where they have moved to make
// room.
TEST(MainMenuTest, TheBottomButtonsMakeRoomOnlyForABannerThatStays) {
  for (const auto& [level, height] : {std::pair{3, 50}, {12, 160}}) {
    RestaurantGame game(level);
    game.Wait(3);
    EXPECT_EQ(engine::Find<MainMenuState>()->bottomRegions.front()->position.y, -height);
  }
}

}  // namespace
}  // namespace restaurant
