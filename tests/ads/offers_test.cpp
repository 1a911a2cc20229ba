/*
 * Each test plays one offer in a sandbox game by a script of taps, waits and clock jumps, and then
 * reads the screen, the saved data or the preferences. Waits let videos and animations run their
 * course, while clock jumps skip cool-downs and days. Several tests kill and relaunch the game to
 * show that an offer's state was already saved.
 */
#include "ads/lucky/lucky_gifts.h"
#include "ads/relax/relax_corner_controller.h"
#include "ads/remove_ads/remove_ads.h"
#include "core/message_manager.h"
#include "data/table.h"
#include "engine/services.h"
#include "shell/rewards/flights.h"
#include "support/fit.h"
#include "support/game.h"
#include "tutorial/ids.h"

namespace ads {
namespace {

using data::Hub;
using engine::Object;
using playtest::OnScreen;
using playtest::TextOf;

constexpr char kTakeReward[] = "await-tap RewardPanel/OnClickClose\nwait 1.5";

test::GameStart InRestaurant(int level) { return {.level = level, .scene = shell::kDecorationScene}; }

TEST(RelaxCorner, EachVideoPaysTheNextRungUntilMidnight) {
  test::Game game(InRestaurant(8));
  const data::Packs ladder = *data::Table<data::Packs>("relax_corner");
  // Stops the test on a mismatch, because the first rung is indexed below and the rung count later
  // stands for a finished ladder.
  ASSERT_EQ(ladder.packs.size(), kRelaxRungs);
  for (const data::Pack& rung : ladder.packs) EXPECT_TRUE(shell::CanGrant(rung.Items));

  const int gold = Hub().Gold();
  game.Play("await RelaxCornerIcon/RedDot\ntap RelaxCornerIcon/OnClick\nawait-tap RelaxCorner/ClickWatchAd");
  game.Await("RewardPanel/OnClickClose");
  // This prop's tween ends after half a second and destroys it. If Init stopped the tweens of
  // others, that last call would not come and the prop would still be found after the wait in
  // kTakeReward.
  shell::ItemProp& bystander = shell::ItemProp::Spawn({}, "2_1_1");
  bystander.Animate().MoveBy({100, 0}, 0.5f).Then([&] { bystander.Owner().Destroy(); });
  engine::Find<RelaxCornerController>()->Init(true);
  game.Play(kTakeReward);
  EXPECT_FALSE(engine::Find<shell::ItemProp>()) << "the corner stops only its own tweens";
  EXPECT_EQ(Hub().Gold(), gold + ladder.packs[0].Items[0].GetValueToInt());
  // The button is away after the first reward and must be back 32 seconds later.
  game.Play(
      "expect Rung#1/ui_tick\nexpect-no Rung#2/ui_tick\nexpect-no RelaxCorner/ClickWatchAd\nwait 32\nexpect "
      "RelaxCorner/ClickWatchAd");

  // The last rung is taken elsewhere while this video plays.
  game.Tap("RelaxCorner/ClickWatchAd");
  // With the count at its limit before the video ends, the video must pay nothing and the corner
  // must say it is done. A day later the ladder starts again, with no tick on the first rung.
  Ads().GetAdsDataByName(kRelaxPlacement).adsCount = kRelaxRungs;
  game.Play(
      "wait 5\nexpect-no RewardPanel\nexpect txt_relax_done\nclock +86400\nwait 2.5\nexpect "
      "RelaxCorner/ClickWatchAd\nexpect-no Rung#1/ui_tick");
}

TEST(RelaxCorner, FollowsAnIdleVisitToTheShopOnceInHalfAnHour) {
  test::Game game(InRestaurant(8));
  const std::string visit = "await-tap OnClickBtnShop\nawait-tap ShopPanel/OnClickClose\nwait 1\n";
  // The second visit falls within the half hour and brings nothing. The jump of 1900 seconds
  // exceeds 1800, so the third brings the corner back.
  game.Play(visit + "tap RelaxCorner/OnClickClose\n" + visit + "expect-no RelaxCorner\nclock +1900\n" + visit +
            "expect RelaxCorner");
}

TEST(RemoveAds, IsOfferedAfterThreeInterstitialsAndLastsThroughARestart) {
  test::Game game(InRestaurant(12));
  const auto offeredAfter = [&](int interstitials) {
    Ads().interstitialCount = interstitials;
    // The count is set directly, so the icon needs this message to look at it again.
    core::Send(core::KeshMessageType::OnDataChange);
    game.Wait(1);
    return OnScreen("RemoveAdsIcon");
  };
  EXPECT_FALSE(offeredAfter(2));
  EXPECT_TRUE(offeredAfter(3));
  // The banner must be up first, or its absence after the video would prove nothing.
  ASSERT_TRUE(Ads().IsBannerShowwed());

  engine::Instantiate(kRemoveAdsPopup);
  game.Play(
      "await-tap OnClickContinue\nawait-tap OnClickWatchAds\nwait 5\nexpect-no RemoveAdsPanel\nexpect-no "
      "RemoveAdsIcon");
  EXPECT_FALSE(RemoveAdsPopup::ShouldShowRemovePopUp() || Ads().IsBannerShowwed());
  game.KillAndRelaunch();
  EXPECT_TRUE(Ads().IsAdFree());

  engine::Prefs().SetFloat(PlayerClassifyController::TOTAL_IAP_SPENDED, 0.99f);
  EXPECT_FALSE(offeredAfter(3));
}

TEST(RemoveAds, ThePopupShowsOnceADayThoughTheGameIsKilled) {
  test::Game game(InRestaurant(12));
  ASSERT_TRUE(RemoveAdsPopup::ShouldShowRemovePopUp());
  engine::Instantiate(kRemoveAdsPopup);
  game.Play("await-tap RemoveAdsPopup/OnClickClose");
  // Killed right after the pop-up closes, so the day's showing must be saved by then.
  game.KillAndRelaunch();
  EXPECT_FALSE(RemoveAdsPopup::ShouldShowRemovePopUp());
}

TEST(AdOffers, FitEveryScreen) {
  test::Game game(InRestaurant(12));
  for (const engine::Template* panel : {&kRelaxCorner, &kRemoveAdsPopup, &kRemoveAdsPanel}) {
    // Passes a factory instead of a finished pop-up, so the helper can create it when it needs it.
    test::ExpectPopupFits(game, [=]() -> Object& { return engine::Instantiate(*panel); });
  }
}

TEST(LuckyGifts, TheRollPicksThePrize) {
  test::EmptyRig rig;
  // The rolls sit at the edges: 14 is the last for Gem and 15 the first for Coin, 94 the last for
  // Energy and 95 the first for the item. Where Energy begins between 55 and 94 is not pinned
  // down.
  const std::pair<int, std::string> prizes[] = {
      {14, "Gem"}, {15, "Coin"}, {54, "Coin"}, {94, "Energy"}, {95, "209_4_1"}};
  for (const auto& [roll, key] : prizes) EXPECT_EQ(LuckyPrize(roll, CharacterGift::kOdds).Key, key);
}

TEST(LuckyGifts, TheChefsFirstGiftIsATimeSkipAndStartsTheCoolDown) {
  test::Game game(InRestaurant(5));
  game.Play(std::string("await-tap CharacterGift/OnClickFreeGift\n") + kTakeReward +
            "\nwait 30\nexpect-no OnClickFreeGift");
  // The same key that a roll of 95 gives, here without choosing a roll.
  EXPECT_EQ(game.Saved().ListItemInQueue.back()->ID, "209_4_1");
  game.KillAndRelaunch();
  EXPECT_EQ(engine::Prefs().GetInt("first_lucky_gift"), 1) << "the next gift is not forced too";
}

TEST(LuckyGifts, TheVisitorStaysTwentySecondsThroughAChangeOfScene) {
  test::Game game({.level = 5});
  game.Play("await OnClickFreeGift\nwait 6");
  shell::SceneController::Instance()->LoadScene(shell::kMergeScene, true, true);
  game.AwaitScene();
  game.Await("OnClickFreeGift");
  // Of the 20 seconds, 6 were waited for and the change of scene takes some more, which leaves
  // about 12. A countdown begun anew would show close to 20.
  EXPECT_NEAR(std::stoi(TextOf("SecondsLeft")), 12, 2);
  // Fifteen seconds outlast the remaining time. The visitor is still away after a jump of 250
  // seconds and a short wait, and returns after 50 more, so the pause is roughly five minutes.
  game.Play(
      "wait 15\nexpect-no OnClickFreeGift\nclock +250\nwait 5\nexpect-no OnClickFreeGift\nclock +50\nawait "
      "OnClickFreeGift");
}

TEST(LuckyGifts, TheFirstVisitWaitsAndNeedsNoVideo) {
  // Takes the gift's tutorial out of the save, which makes this the first visit.
  test::Game game({.level = 5, .edit = [](data::GameData& r) { std::erase(r.Tutorials, tutorial::kLuckyGift); }});
  // Thirty seconds exceed the usual stay, yet 19 are still shown, so the countdown is held. The
  // reward comes within half a second of the tap, which leaves no time for a video.
  game.Play(
      "await OnClickFreeGift\nwait 30\nexpect-text SecondsLeft 19\ntap OnClickFreeGift\nwait 0.5\nexpect RewardPanel");
}

}  // namespace
}  // namespace ads
