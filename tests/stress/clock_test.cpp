/*
 * Lets the clock jump by a year or an hour, during play or between two launches, and checks that
 * nothing timed is left stuck. The fixture first sets waits going: a recharge, a chest, a bubble,
 * unlimited energy, an ad's cooldown, the ad-free time and an offer. The test jumps once, checks
 * that energy, offer and cooldown are within bounds, then lets ten minutes and later a day and an
 * hour pass to see the waits end.
 */
#include "ads/ads_controller.h"
#include "board/board_game.h"
#include "engine/services.h"
#include "shop/packs/iap_pack_helper.h"
#include "shop/shop_tables.h"

namespace {

using core::kSecondsPerDay;
using core::kSecondsPerHour;
using data::Hub;
using test::BoardGame;

constexpr int kYear = 365 * kSecondsPerDay;
constexpr int kUnlimitedSeconds = 600;
constexpr std::string_view kPlacement = "Ad_Gem";

struct Jump {
  const char* name;
  const char* from;
  int seconds;
  bool whileClosed = false;

  // Told by size alone: an hour either way is daylight saving, a year is not.
  bool IsDaylightSaving() const { return std::abs(seconds) == kSecondsPerHour; }
};

class ClockJump : public testing::TestWithParam<Jump> {
 protected:
  // Everything that waits on the clock has just begun to.
  ClockJump() {
    Hub().ActiveInfinityEnergy(kUnlimitedSeconds);
    ads::Ads().OnWatchAdsCompleted(kPlacement);
    engine::Prefs().SetFloat(ads::REMOVE_ADS_TIMESTAMP, static_cast<float>(core::TimerNow()));
    // The result is dropped; the call is made to set the offer's countdown going.
    shop::OfferSecondsLeft(Offer().PackID, false);
  }

  static void StartWaits(data::GameData& record) {
    Hub().SetEnergy(50);
    for (const data::ItemPtr& item : record.IIDOnBoard) item->DropItemTimeStamp = core::TimerNow();
    // Index 1 is the chest at 2_0, second in the list given to `game`.
    record.IIDOnBoard[1]->UnlockStart = data::IngameItemData::kUnlocking;
    record.CurrentUnlockChest = record.IIDOnBoard[1]->InstanceID;
  }

  static const data::Pack& Offer() {
    // max_element gives an iterator, so [0] is the pack itself; the catalogue must not be empty.
    return std::ranges::max_element(shop::Tables().catalogue->packs, {}, &data::Pack::packLifeTime)[0];
  }

  void MoveTheClock() {
    const Jump& jump = GetParam();
    // Moving the offset along with the wall clock leaves UTC where it was.
    if (jump.IsDaylightSaving()) game.Machine().clock.utcOffset += jump.seconds;
    if (jump.whileClosed) {
      game.Relaunch([&] { game.Machine().clock.start += jump.seconds; });
      // A relaunch goes where the record leads, but the checks need the board.
      shell::SceneController::Instance()->LoadScene(shell::kMergeScene, true, true);
      game.AwaitScene(shell::kMergeScene);
    } else {
      game.MoveClock(jump.seconds);
    }
    game.Wait(2);
  }

  void Pass(int seconds) { game.Play(fmt::format("clock +{}\nwait 2.1", seconds)); }

  BoardGame game{{{"0_0", "1_2_4"}, {"2_0", "107_6_1"}, {"4_0", "2_1_3", test::ITEM_STATUS::DOUBLE_BUBBLE}},
                 10,
                 StartWaits,
                 {.start = GetParam().from}};
};

TEST_P(ClockJump, LeavesNoWaitLongerThanItsOwnLength) {
  ASSERT_EQ(BoardGame::At("0_0")->CurrentItemCandrop, 0);
  MoveTheClock();
  const int energy = Hub().Energy();
  EXPECT_THAT(energy, testing::AllOf(testing::Ge(0), testing::Le(data::GameData::MAX_ENERGY)));
  EXPECT_LE(shop::OfferSecondsLeft(Offer().PackID, false), Offer().packLifeTime + 1);
  EXPECT_LE(ads::Ads().GetAdsCooldownSecond(kPlacement), ads::Ads().GetAdsSettingByName(kPlacement).adsCooldown);

  Pass(kUnlimitedSeconds);
  EXPECT_FALSE(Hub().IsInfinityEnergy);
  // From 50, at least 54 is due, or the maximum if that is lower.
  EXPECT_GE(Hub().Energy(), std::min(energy + 4, data::GameData::MAX_ENERGY));
  EXPECT_TRUE(ads::Ads().CanShowAds(kPlacement));
  EXPECT_NE(BoardGame::IdAt("4_0"), "2_1_3") << "the bubble is still there";

  // Any count but 0 would do, to make the daily reset visible.
  Hub().gameData.BuyEnergyByGem = 2;
  Pass(kSecondsPerDay + kSecondsPerHour);
  EXPECT_EQ(Hub().gameData.BuyEnergyByGem, 0) << "no new day began";
  EXPECT_FALSE(ads::Ads().IsAdFree());
  EXPECT_EQ(BoardGame::At("2_0")->UnlockStart, data::IngameItemData::kOpen);
  // It began at 0, so more shows a recharge, and the upper limit that a year's jump did not
  // overfill it.
  EXPECT_THAT(BoardGame::At("0_0")->CurrentItemCandrop,
              testing::AllOf(testing::Gt(0), testing::Le(Hub().GetItemDataBase("1_2_4")->MaxItemCanDrop())));
}

// To the game, daylight saving is the wall clock and its distance from UTC both moving by an hour.
const Jump kJumps[] = {
    {"AYearAhead", "2026-03-02 10:00:00", kYear},
    {"AYearAheadWhileClosed", "2026-03-02 10:00:00", kYear, true},
    {"AYearBack", "2026-03-02 10:00:00", -kYear},
    {"AYearBackWhileClosed", "2026-03-02 10:00:00", -kYear, true},
    {"SummerTimeSkipsMidnight", "2026-09-05 23:59:00", kSecondsPerHour},
    {"WinterTimeReturnsToYesterday", "2026-04-05 00:00:30", -kSecondsPerHour},
    {"WinterTimeWhileClosed", "2026-10-25 02:59:00", -kSecondsPerHour, true},
};

INSTANTIATE_TEST_SUITE_P(, ClockJump, testing::ValuesIn(kJumps), [](const auto& test) { return test.param.name; });

}  // namespace
