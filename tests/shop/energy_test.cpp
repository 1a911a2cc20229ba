/*
 * Plays the energy panel and the gem-to-gold exchange through their buttons and checks the
 * balances, prices and follow-up panels that result. Most tests set the balances or level in the
 * data hub first, tap their way in, and then read the hub and the screen. Some change the hub or
 * call the controller behind the open panel, to show that a purchase goes by the state at the
 * moment of the tap.
 */
#include "ads/ads_controller.h"
#include "engine/localisation.h"
#include "shop/energy/buy_energy_controller.h"
#include "shop/energy/cash_exchange_controller.h"
#include "shop/shop_rig.h"
#include "tutorial/ids.h"

namespace shop {
namespace {

using data::Hub;
using playtest::OnScreen;
using playtest::TextOf;
using test::ShopRig;

// The price is 5 doubled once per refill, so 5 refills give 160 and 6 reach the cap of 320.
// INT_MAX shows that a huge count does not overflow the doubling, and -1 is priced like 0.
TEST(EnergyPanel, ThePriceDoublesUpToItsCap) {
  for (const auto& [refills, price] :
       {std::pair{0, 5}, {1, 10}, {5, 160}, {6, 320}, {31, 320}, {INT_MAX, 320}, {-1, 5}}) {
    EXPECT_EQ(BuyEnergyController::RefillPrice(refills), price) << refills;
  }
}

TEST(EnergyPanel, ARefillPassesTheCapAndRaisesThePriceFromLevelSeven) {
  for (const auto& [level, nextPrice] : {std::pair{6, "x5"}, {7, "x10"}}) {
    ShopRig game({.level = level});
    Hub().SetEnergy(95);
    Hub().SetGem(50);
    game.AwaitAndTap("OnClickEnergyBtn");
    game.AwaitAndTap("OnBtngemClick");
    // A second click straight after the tap must buy nothing more: one refill takes 95 energy to
    // 195 and 50 gems to 45.
    engine::Find<BuyEnergyController>()->OnBtngemClick();
    game.TakeReward();
    EXPECT_EQ(Hub().Energy(), 195);
    EXPECT_EQ(Hub().Gem(), 45);
    EXPECT_EQ(game.MissionProgress(6), 1);

    game.Tap("OnClickEnergyBtn");
    game.Await("OnBtngemClick");
    EXPECT_EQ(TextOf("OnBtngemClick"), nextPrice);
  }
}

TEST(EnergyPanel, OpensFromAGeneratorWithoutEnergyAndAVideoPaysAndCoolsDown) {
  ShopRig game({.level = 10, .edit = [](data::GameData& record) {
                  record.IIDOnBoard = {data::NewItem("1_2_4", {3, 3})};
                  record.IIDOnBoard[0]->CurrentItemCandrop = 5;
                }});
  Hub().SetEnergy(0);
  game.AwaitAndTap("1_2_4");
  // The first tap on the generator may not open the panel by itself, so a second follows if no
  // controller exists yet.
  if (!engine::Find<BuyEnergyController>()) game.Tap("1_2_4");
  game.AwaitAndTap("BuyEnergyPanel/ClickWatchAd");
  game.TakeReward();
  EXPECT_EQ(Hub().Energy(), 20);

  game.Tap("OnClickEnergyBtn");
  game.Wait(0.5);
  EXPECT_TRUE(OnScreen("WaitButton"));
  game.MoveClock(600);
  game.Await("BuyEnergyPanel/ClickWatchAd");
}

TEST(EnergyPanel, TellsTheDaysVideosUsedUpFromNoVideoReady) {
  for (const bool usedUp : {true, false}) {
    ShopRig game(
        {.level = 10, .options = {.settings = usedUp ? "{}" : R"({"sandbox": {"ads": {"rewardedVideo": "noFill"}}})"}});
    // Reporting finished videos uses up the day's quota without playing them. It also starts the
    // cool-down, which hides the used-up text until the clock has moved past it.
    const std::string_view placement = BuyEnergyController::adsName;
    while (usedUp && ads::Ads().QuotaLeft(placement) > 0) ads::Ads().OnWatchAdsCompleted(placement);
    game.AwaitAndTap("OnClickEnergyBtn");
    game.Await("WaitButton");
    if (usedUp) {
      EXPECT_THAT(TextOf("WaitButton"), testing::StartsWith("00:")) << "the cool-down still counts";
      game.MoveClock(ads::Ads().GetAdsCooldownSecond(placement));
      game.Wait(3);
    }
    EXPECT_TRUE(OnScreen("WaitButton"));
    EXPECT_EQ(TextOf("WaitButton"), engine::Translate(usedUp ? "txt_videos_used_up" : "txt_no_video")) << usedUp;
  }
}

TEST(EnergyPanel, ClosingLeadsOnToAnOffer) {
  struct Case {
    int level;
    bool firstVisit, shortOfGems;
    std::string next;
  };
  const std::string starter = ProductId("newstarter1");
  // Below level 5 nothing follows, at 5 the shop does, and at 7 the starter pack. A player without
  // the energy tutorial gets no offer, nor does one who was already sent to the shop for lack of
  // gems.
  const Case cases[] = {{4, false, false, ""},
                        {5, false, false, "ShopPanel"},
                        {7, false, false, starter},
                        {7, true, false, ""},
                        {5, false, true, ""}};
  for (const Case& c : cases) {
    ShopRig game({.level = c.level});
    if (c.firstVisit) std::erase(Hub().gameData.Tutorials, tutorial::kBuyEnergy);
    game.AwaitAndTap("OnClickEnergyBtn");
    if (c.shortOfGems) {
      // 3 gems are less than the lowest price of 5, so the tap leads to the shop instead of a
      // refill.
      Hub().SetGem(3);
      game.AwaitAndTap("OnBtngemClick");
      game.AwaitAndTap("ShopPanel/OnClickClose");
    }
    game.AwaitAndTap("OnHide");
    game.Wait(1);
    // Both panels are checked in every case, so an offer that opens in place of the expected one,
    // or beside it, fails too.
    for (const std::string& panel : {std::string("ShopPanel"), starter})
      EXPECT_EQ(OnScreen(panel), panel == c.next) << c.level << panel;
  }
}

TEST(EnergyPanel, ItsPacksMoveOnAsTheyAreBought) {
  ShopRig game;
  game.AwaitAndTap("OnClickEnergyBtn");
  // energy4 appears twice because it can be bought again; after the starter pack at the end no
  // small pack is left on the panel.
  for (const char* pack : {"energy1", "energy2", "energy3", "energy4", "energy4", "newstarter1"})
    game.BuyPack(ProductId(pack));
  EXPECT_FALSE(OnScreen("MiniPack"));
  EXPECT_FALSE(engine::Find<BuyEnergyController>()->actionAfterClose);
}

TEST(CashExchange, TradesUpToAThousandGemsAndNeverMoreThanAreHeld) {
  ShopRig game;
  Hub().SetGem(1500);
  Hub().SetGold(0);
  game.AwaitAndTap("OnClickCashExchange");
  const auto slideToTheEnd = [&] {
    game.Await("OnBtnExchangeClick");
    game.Drag(game.Locate("Slider"), game.Locate("Slider") + engine::Vec2{450, 0});
  };
  // Of 1500 gems the slider takes 1000 at most, at 25 gold each: 25,000 gold, with 500 gems left.
  slideToTheEnd();
  game.Tap("OnBtnExchangeClick");
  EXPECT_EQ(Hub().Gold(), 25'000);

  slideToTheEnd();
  // The slider still stands at an amount chosen with 500 gems when the balance drops to 1. The
  // first tap must trade nothing; the second trades the single gem left, for 25 gold, and the
  // button then goes.
  Hub().SetGem(1);
  game.Tap("OnBtnExchangeClick");
  EXPECT_EQ(Hub().Gem(), 1);
  game.Tap("OnBtnExchangeClick");
  EXPECT_EQ(Hub().Gem(), 0);
  EXPECT_EQ(Hub().Gold(), 25'025);
  EXPECT_FALSE(OnScreen("OnBtnExchangeClick"));
}

}  // namespace
}  // namespace shop
