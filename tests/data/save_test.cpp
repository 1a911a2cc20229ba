/*
 * Checks that the player's record survives being closed, killed, damaged, refused by the disk or
 * carried into a new day. The record is JSON scrambled with a key and kept in a save file and a
 * backup; the preferences also note the saved level. A typical test changes the hub, relaunches
 * the game while touching the files or the clock in between, and reads the hub again. SavedGame
 * gives the backup its own gold, 777, so the balance after a launch tells which file was used.
 */
#include <nlohmann/json.hpp>

#include "core/utils.h"
#include "engine/services.h"
#include "support/game.h"

namespace data {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr std::string_view kKey = "TomatoPie";

// Scrambling undoes itself, so this also turns a saved file back into JSON.
std::string Scrambled(std::string_view text) { return core::Utils::XOROperator(text, kKey); }

// Its backup holds level 5 and 777 gold.
struct SavedGame : test::Game {
  SavedGame() : Game({.level = 5, .edit = [](GameData&) { Hub().SetGold(777); }}) {}

  platform::Files& folder = Machine().data;
};

TEST(Save, AFirstLaunchStartsANewGameAndWritesBothFiles) {
  test::Rig rig;
  playtest::AwaitScene(rig, shell::kMergeScene);
  EXPECT_EQ(std::tuple(Hub().Gold(), Hub().Gem(), Hub().Energy()), std::tuple(1000, 100, 100));
  EXPECT_EQ(Hub().gameData.CurrentTasks, Hub().GetPlayerLevelData(1)->TaskRequire);
  EXPECT_FALSE(Hub().gameData.IIDOnBoard1.empty());
  EXPECT_FALSE(Hub().gameData.ListInitItemIDs.empty());
  EXPECT_TRUE(rig.Machine().data.Exists(kSaveFile) && rig.Machine().data.Exists(kBackUpFile));
  // The script's record command must print the same text that the game would save.
  EXPECT_EQ(rig.Play("record"), ToJson(Hub().gameData) + "\n");
}

TEST(Save, TheFileIsTheScrambledRecordWithItsFieldsInOrder) {
  test::Game game({.options = {.settings = R"({"saveKey": "abcdefghi"})"}});
  Hub().gameData.userID = "é\"\\\n日本🍓!";
  Hub().gameData.AdsSpeedUpTimeStamp = 825760800.1234567;
  // This and the two fields above test escapes, characters of two to four bytes, and the exact
  // return of a double and a float.
  Hub().gameData.user_iap_value = 1.99f;
  Hub().SaveData(false);

  const std::string file = game.Machine().data.Read(kSaveFile).value();
  // The first characters are plain ASCII, so each is one byte combined with one letter of the key
  // from the settings.
  EXPECT_EQ(file.substr(0, 3), (std::string{'{' ^ 'a', '"' ^ 'b', 'I' ^ 'c'}));
  // The ordered type keeps the fields as written; the plain one would sort them by name and hide a
  // change of order.
  const auto json = nlohmann::ordered_json::parse(core::Utils::XOROperator(file, "abcdefghi"));
  const auto keysOf = [](const nlohmann::ordered_json& object) {
    std::string keys;
    for (const auto& member : object.items()) keys += member.key() + " ";
    return keys;
  };
  EXPECT_EQ(keysOf(json),
            "IIDOnBoard IIDOnBoard1 IIDInInventory ListInitItemIDs ListItemInQueue CurrentTasks DoneTasks "
            "CurrentUnlockItemLevel Tutorials decorationStates collectibles ListDiscoveryID ListCurrentDailyTasks "
            "ListDailyMission ListTimeStamp EnergyTimeStamp Level Day InventorySlot InventorySlotBought "
            "InventorySlotBoughtNewActive SaveTime userID CurrentUnlockChest PlayerTier AdsSpeedUpTimeStamp "
            "user_iap_value BuyEnergyByGem DailyMissionMilstone InfinityEnergyTimeStamp InfinityEnergyDuration "
            "CurrentProgressPack ProgressPackTimeStamp ListIAP ListIAPDaily ListIAPTransactions ");
  EXPECT_EQ(keysOf(json["IIDOnBoard"][0]),
            "ID Point InstanceID ITEM_STATUS DropItemPoint Stack CurrentItemCandrop DropItemTimeStamp SubTypeDropPoint "
            "StackSubType SubTypeDropTimeStamp CurrentSubTypeItemCandrop BubbleTimeStamp InInventoryTimeStamp "
            "UnlockStart Type8SlotIDs ");

  game.KillAndRelaunch();
  EXPECT_EQ(Hub().gameData.userID, "é\"\\\n日本🍓!");
  EXPECT_EQ(Hub().gameData.AdsSpeedUpTimeStamp, 825760800.1234567);
  EXPECT_EQ(Hub().gameData.user_iap_value, 1.99f);
}

void SetBalance(nlohmann::json& record, int id, int amount) {
  for (auto& balance : record["collectibles"]) {
    if (balance["id"] == id) balance["amount"] = amount;
  }
}

// The saved record with a gold balance of 1, so that it shows if it is taken, and one value that the game never writes.
std::string Spoiled(std::string_view file, const std::function<void(nlohmann::json&)>& spoil) {
  nlohmann::json record = nlohmann::json::parse(Scrambled(file));
  SetBalance(record, Collectible::kGold, 1);
  spoil(record);
  return Scrambled(record.dump());
}

TEST(Save, ADamagedFileIsSetAsideAndTheBackupTakesOver) {
  using Record = nlohmann::json;
  SavedGame game;
  const std::string whole = game.folder.Read(kSaveFile).value();
  // The first group is well-formed but holds a value out of range. The rest is empty, cut off, not
  // text, of the wrong type, too large for an int, or nested 100000 deep, which would exhaust a
  // parser that calls itself for each bracket. The noise states its length because it contains a
  // zero byte.
  const std::string damaged[] = {
      Spoiled(whole, [](Record& r) { SetBalance(r, Collectible::kGem, -5); }),
      Spoiled(whole, [](Record& r) { r["IIDOnBoard"][0]["ITEM_STATUS"] = 7; }),
      Spoiled(whole, [](Record& r) { r["IIDOnBoard1"][0]["ITEM_STATUS"] = -1; }),
      Spoiled(whole, [](Record& r) { r["IIDOnBoard"][0]["UnlockStart"] = 3; }),
      Spoiled(whole, [](Record& r) { r["decorationStates"] = {{{"id", 101}, {"skins", {0, 2}}}}; }),
      Spoiled(whole, [](Record& r) { r["Level"] = 2147483647; }),
      Spoiled(whole, [](Record& r) { r["Level"] = 170; }),
      Spoiled(whole, [](Record& r) { r["Level"] = -5; }),
      "",
      whole.substr(0, whole.size() / 2),
      std::string("\xff\xfe\0\x80\xed\xa0\x80 noise", 13),
      Scrambled("null"),
      Scrambled(R"({"Level": "five"})"),
      Scrambled(R"({"Level": 3000000000})"),
      Scrambled(R"({"IIDOnBoard": [null]})"),
      Scrambled(R"({"Level": 5, "IIDOnBoard": [{}], "ListDailyMission": [{"Key": "1", "Value": "x"}]})"),
      Scrambled(std::string(100000, '[') + std::string(100000, ']'))};
  size_t restores = 0;
  for (const std::string& bytes : damaged) {
    SCOPED_TRACE(restores);
    Hub().SetGold(1);
    // The bytes are written while the game is down, after its own last save, which would otherwise
    // replace them.
    game.Restart([&] { game.folder.Write(kSaveFile, bytes); });
    playtest::AwaitRecord(game);
    EXPECT_EQ(Hub().Gold(), 777);
    EXPECT_EQ(game.Saved().Level, 5);
    // The damaged bytes are kept unchanged under another name.
    EXPECT_TRUE(game.folder.Read(kDamagedSaveFile) == bytes);
    // The counts grow by one per case, so no case may restore twice or skip its report.
    EXPECT_THAT(game.Events("ErrorDeserializeData"), SizeIs(++restores));
    EXPECT_THAT(game.Events("UsingBackUpData"), SizeIs(restores));
  }
}

TEST(Save, AnInvalidRecordGivesWayToTheBackup) {
  SavedGame game;
  // These records are well-formed and written by the game itself. Level 4 would do on its own, but
  // it is lower than the saved level 5, and neither of the two events below belongs to it.
  const std::function<void(GameData&)> spoilers[] = {
      [](GameData& r) { r.IIDOnBoard.clear(); }, [](GameData& r) { r.Level = 0; }, [](GameData& r) { r.Level = 4; }};
  for (const auto& spoil : spoilers) {
    Hub().SetGold(1);
    spoil(Hub().gameData);
    game.Restart();
    playtest::AwaitRecord(game);
    EXPECT_EQ(std::pair(Hub().Level(), Hub().Gold()), std::pair(5, 777));
  }
  EXPECT_THAT(game.Events("NoItemOnBoard"), SizeIs(1));
  EXPECT_THAT(game.Events("LevelEqual0"), SizeIs(1));
}

TEST(Save, ANewGameAfterLosingBothFilesIsKept) {
  SavedGame game;
  game.Relaunch([&] {
    game.folder.Remove(kSaveFile);
    game.folder.Write(kBackUpFile, "junk");
  });
  EXPECT_EQ(Hub().Level(), 1);
  Hub().SetGold(42);
  // The new level 1 is lower than the 5 saved before the loss. If that 5 still counted, this
  // launch would refuse the new game.
  game.Relaunch();
  EXPECT_EQ(Hub().Gold(), 42);
}

TEST(Save, AFullDiskStopsNeitherPlayNorARestore) {
  SavedGame game;
  game.Machine().data.writable = false;
  Hub().SetLevel(6);
  Hub().SaveData(false);
  // The noted level follows a successful write. Were it 6 with a file still at 5, the next launch
  // would take the file for outdated.
  EXPECT_EQ(engine::Prefs().GetInt(kSavedLevelKey), 5);

  // The folder refuses writes now, so the file is removed directly on the disk.
  game.Relaunch([&] { std::filesystem::remove(game.folder.PathOf(kSaveFile)); });
  EXPECT_EQ(std::pair(Hub().Level(), Hub().Gold()), std::pair(5, 777));
}

TEST(Save, AKillInTheMiddleOfALevelUpLosesOnlyTheLevelUp) {
  SavedGame game;
  Hub().SetGold(900);
  Hub().SaveData(false);
  Hub().SetLevel(6);
  // Puts the preferences on disk while the file still says level 5. The 900 gold below proves that
  // the file was accepted; the backup would have given 777.
  engine::Prefs().Save();
  game.KillAndRelaunch();
  EXPECT_EQ(std::pair(Hub().Level(), Hub().Gold()), std::pair(5, 900));
}

TEST(Save, HeldSavesBecomeOneWhenTheLastHoldEnds) {
  SavedGame game;
  {
    const SaveHold outer;
    {
      const SaveHold inner;
      Hub().SetLevel(6);
      Hub().AddDoneTutorial("flag");
    }
    // The end of the inner hold writes nothing, neither the file nor the noted level.
    EXPECT_EQ(game.Saved().Level, 5);
    EXPECT_EQ(engine::Prefs().GetInt(kSavedLevelKey), 5);
    // Set without asking for a save, yet it is in the file below, because the record is written as
    // it stands when the outer hold ends.
    Hub().gameData.Day = 9;
  }
  EXPECT_EQ(std::pair(game.Saved().Level, game.Saved().Day), std::pair(6, 9));
  EXPECT_EQ(engine::Prefs().GetInt(kSavedLevelKey), 6);
}

TEST(Save, PausingAndQuittingSaveButNotBeforeTheLoad) {
  SavedGame game;
  // No SaveData follows this change, and the backup holds another balance, so 5 after the kill can
  // only come from the save file.
  Hub().SetGold(5);
  game.MoveClock(1);
  game.Kill();
  game.Relaunch();
  EXPECT_EQ(Hub().Gold(), 5);
  EXPECT_THAT(game.Events("UsingBackUpData"), IsEmpty());
}

TEST(Save, EnergyIsEarnedWhileTheGameIsClosed) {
  SavedGame game;
  // A clock set back while the game is closed neither gives nor takes.
  const struct {
    // At one point per 120 seconds, 1000 seconds give 8: 10 becomes 18 and 97 stops at 100. A
    // balance of 130 is above the limit and is left alone.
    int before, secondsAway, after;
  } cases[] = {{10, 1000, 18}, {97, 1000, 100}, {130, 1000, 130}, {3, -1000, 3}, {50, -3600, 50}};
  for (const auto& c : cases) {
    Hub().SetEnergy(c.before);
    // Starts the count at this moment, so that just the time away is credited.
    Hub().gameData.EnergyTimeStamp = core::ToolHelper::ConvertToUnixTimeNow();
    game.Restart([&] { game.Machine().clock.start += c.secondsAway; });
    playtest::AwaitRecord(game);
    EXPECT_EQ(Hub().Energy(), c.after) << c.before;
  }
}

TEST(Save, TheDaysPurchasesEndWithTheDayWhereverTheGameWas) {
  SavedGame game;
  const auto nextDay = [&] { game.Machine().clock.start += core::kSecondsPerDay; };
  // The day changes while the game is closed, while it runs, or just before it quits, so that the
  // last save already falls on the new day.
  const std::function<void()> nights[] = {[&] { game.Relaunch(nextDay); }, [&] { game.Play("clock 86400\nwait 2"); },
                                          [&] { nextDay(), game.Relaunch(); }};
  for (const auto& night : nights) {
    Hub().AddListIAP("pack");
    // A relaunch on the same day must keep the purchase.
    game.Relaunch();
    EXPECT_TRUE(Hub().IsBuyIAPDailyPack("pack"));
    night();
    EXPECT_FALSE(Hub().IsBuyIAPDailyPack("pack"));
  }
  // The lasting list is not cleared by a new day: one purchase in each of three rounds makes 3.
  EXPECT_THAT(Hub().gameData.ListIAP, ElementsAre(KeyValue{"pack", "3"}));
}

TEST(Save, ABackupRestoredOnANewDayStartsTheDayAfresh) {
  SavedGame game;
  Hub().gameData.BuyEnergyByGem = 2;
  Hub().AddListIAP("pack");
  Hub().SaveData(false);
  game.Relaunch();  // the backup now holds the day's refills and purchases
  game.Relaunch([&] {
    game.folder.Write(kSaveFile, "junk");
    game.Machine().clock.start += core::kSecondsPerDay;
  });
  EXPECT_THAT(game.Events("UsingBackUpData"), SizeIs(1));
  EXPECT_EQ(Hub().gameData.BuyEnergyByGem, 0);
  EXPECT_FALSE(Hub().IsBuyIAPDailyPack("pack"));
  // The reset must reach the file as well, not just the record in memory.
  EXPECT_EQ(game.Saved().BuyEnergyByGem, 0);
}

TEST(Save, TheDevelopersResetLoadsTheTestSave) {
  SavedGame game;
  Hub().Run(Hub().OnResetLevel91());
  game.Wait(1);
  game.AwaitScene(shell::kDecorationScene);
  EXPECT_EQ(game.Saved().Level, 91);
  // The noted level must move along with the record, or the two would disagree at the next launch.
  EXPECT_EQ(engine::Prefs().GetInt(kSavedLevelKey), 91);
  EXPECT_FALSE(Hub().ListGameCurrentTasks.empty());
}

}  // namespace
}  // namespace data
