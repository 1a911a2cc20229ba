/*
 * Works through the shop panel's sections for daily supplies, coins, boxes and free coins, and
 * checks that claims, prices and balances hold across kills, midnight and repeated taps. Claims
 * are kept in preferences under the day of the year, while gems, coins and queued items belong to
 * the saved record; many tests therefore kill the game right after a purchase and look again. The
 * last one taps at random through several panels and checks limits that must hold whatever the
 * order.
 */
#include "ads/ads_controller.h"
#include "engine/random.h"
#include "shop/energy/buy_energy_controller.h"
#include "shop/energy/cash_exchange_controller.h"
#include "shop/items/item_slot.h"
#include "shop/offers/daily_pack_panel.h"
#include "shop/panel/daily_offer_element.h"
#include "shop/shop_rig.h"

namespace shop {
namespace {

using data::Hub;
using playtest::OnScreen;
using playtest::TextOf;
using test::ShopRig;

TEST(ShopPanel, ShowsTheSuppliesOfTheLevelAndOfWhatIsClaimedToday) {
  struct Case {
    int level;
    std::vector<std::string_view> claimed;
    std::string shown;
  };
  // The number after DailySupplies changes at levels 14 and 32. Claims are not cleared between the
  // cases, so those with claims have to come last and build on one another.
  const Case cases[] = {{13, {}, "DailySupplies0/Ad_EnergyChest"},
                        {14, {}, "DailySupplies1/Ad_EnergyChest"},
                        {32, {}, "DailySupplies2/Ad_EnergyChest"},
                        {31, {kFirstVideoSupply}, "DailySupplies1/Ad_EnergyChest_1"},
                        {40, {kFirstVideoSupply}, "DailySupplies2/Ad_EnergyChest_2_22"},
                        {40, {kFirstVideoSupply, kSecondVideoSupply}, "DailySupplies2/Ad_EnergyChest_1"}};
  ShopRig game;
  game.OpenShop(kItemsShop);
  for (const Case& c : cases) {
    Hub().gameData.Level = c.level;
    for (const std::string_view name : c.claimed) engine::Prefs().SetInt(name, core::DateTime::Now().DayOfYear());
    OpenShop()->SetUpDailySupplies();
    game.Frame();
    EXPECT_TRUE(OnScreen(c.shown)) << c.level;
    // Three elements, no more: setting up the supplies again must replace the old ones and not add
    // to them.
    EXPECT_EQ(engine::FindAll<DailyOfferElement>().size(), 3u);
  }
}

TEST(ShopPanel, EachSupplyIsHadOnceADayEvenAcrossAKill) {
  ShopRig game;
  const int coins = Hub().Gold();
  game.OpenShop(kItemsShop);
  for (const char* button : {"OnClickFreeBtn", "OnClickCoinBtn", "Ad_EnergyChest/ClickWatchAd"}) {
    game.AwaitAndTap(button);
    game.TakeReward();
  }
  EXPECT_EQ(game.MissionProgress(2), 1);
  EXPECT_FALSE(OpenShop()->pigNotification[0]->ActiveSelf());

  game.KillAndRelaunch();
  game.OpenShop(kItemsShop);
  // Calls all the handlers on every supply directly, since the buttons of claimed ones can no
  // longer be tapped. None may grant or charge again: each item stays at one and the coins are
  // down by 150 once.
  for (const auto& supply : engine::FindAll<DailyOfferElement>()) {
    supply->OnClickFreeBtn();
    supply->OnClickCoinBtn(1);
    supply->ClickWatchAd();
  }
  game.Wait(4);
  for (const char* item : {"203_7_1", "205_7_1", "201_7_1"}) EXPECT_EQ(game.Queued(item), 1) << item;
  EXPECT_EQ(Hub().Gold(), coins - 150);

  game.Tap("ShopPanel/OnClickClose");
  game.MoveClock(core::kSecondsPerDay);
  game.OpenShop(kItemsShop);
  EXPECT_TRUE(OnScreen("OnClickFreeBtn"));
}

TEST(ShopPanel, WithoutAVideoATakenSupplyCanBeHadAgainForTenGemsCountedAsAView) {
  ShopRig game({.level = 10, .options = {.settings = R"({"sandbox": {"ads": {"rewardedVideo": "noFill"}}})"}});
  // Marks the supply as taken today, so that what remains is the way to have it again for gems.
  engine::Prefs().SetInt(kFirstVideoSupply, core::DateTime::Now().DayOfYear());
  // 19 gems pay for one claim at 10 and leave 9, which is too little for the second tap further
  // down.
  Hub().SetGem(19);
  game.OpenShop(kItemsShop);
  EXPECT_FALSE(OnScreen("Ad_EnergyChest/ClickWatchAd"));
  game.Tap("Ad_EnergyChest/OnBtnGemClick");
  EXPECT_EQ(Hub().Gem(), 9);
  game.TakeReward();

  game.KillAndRelaunch();
  EXPECT_EQ(Hub().Gem(), 9);
  EXPECT_EQ(game.Queued("201_7_1"), 1);
  // The claim paid with gems is counted as a video view, and no currency event is sent for it.
  EXPECT_EQ(ads::Ads().GetAdsDataByName(kFirstVideoSupply).adsCount, 1);
  EXPECT_TRUE(game.Events("spend_virtual_currency").empty());

  game.OpenShop(kItemsShop);
  game.Tap("Ad_EnergyChest/OnBtnGemClick");
  game.Wait(1);
  EXPECT_EQ(Hub().Gem(), 9);
  EXPECT_EQ(game.Queued("201_7_1"), 1);
  EXPECT_FALSE(OnScreen("RewardPanel"));
}

TEST(ShopPanel, SparesTheDrawingOfWhatItCoversOnceItHasFadedIn) {
  ShopRig game({.level = 10, .scene = shell::kDecorationScene});
  game.OpenShop(kItemsShop);
  const auto vertices = [&] {
    game.Capture();
    // The vertex count of a freshly built draw list shows how much is drawn. At full opacity the
    // covered scene is left out; at 0.9 it shows through and has to be drawn, so the count rises.
    return game.Engine().BuildDrawList().vertices.size();
  };
  const size_t alone = vertices();
  OpenShop()->Owner().alpha = 0.9f;
  EXPECT_GT(vertices(), alone);
}

TEST(ShopPanel, CountsDownToMidnightAndStopsThere) {
  // Starts 30 seconds before midnight. Opening the shop takes a little of that, so the text begins
  // with a value in the twenties; 35 seconds later the day has ended and the countdown must not
  // have started on the next one.
  ShopRig game({.level = 10, .options = {.start = "2026-03-02 23:59:30"}});
  game.OpenShop(kGemsShop);
  EXPECT_THAT(TextOf("DailyCountdown"), testing::StartsWith("00:00:2"));
  game.Wait(35);
  EXPECT_THAT(TextOf("DailyCountdown"), testing::AnyOf("00:00:00", "00:00:01"));
}

TEST(ShopPanel, ABoxIsSavedWithItsPriceAndCostsMoreNextTime) {
  ShopRig game;
  Hub().SetGold(610);
  game.OpenShop(kCoinShop);
  game.Tap("Box/OnClickPurchaseBtn");
  // Killed before the reward is taken, so the price and the item must already have been saved
  // together: 610 - 300 leaves 310.
  game.KillAndRelaunch();
  EXPECT_EQ(Hub().Gold(), 310);
  EXPECT_EQ(game.Queued("23_6_1"), 1);

  game.OpenShop(kCoinShop);
  EXPECT_EQ(TextOf("Box/OnClickPurchaseBtn"), "315");
  // The price is now 315 and 310 coins are held, so this tap must change nothing.
  game.Tap("Box/OnClickPurchaseBtn");
  EXPECT_EQ(Hub().Gold(), 310);
}

TEST(ShopPanel, ACoinPackTakesExactlyItsGemsAndThenLeadsToTheGemSection) {
  ShopRig game;
  // The 20 gems are exactly one pack's price. The first tap brings 550 coins; the second finds no
  // gems and moves on to the section that sells them.
  Hub().SetGem(20);
  Hub().SetGold(0);
  game.OpenShop(kCoinShop);
  game.Tap("CoinPack/OnBtnBuyClick");
  game.Tap("CoinPack/OnBtnBuyClick");
  EXPECT_EQ(Hub().Gem(), 0);
  EXPECT_EQ(Hub().Gold(), 550);
  EXPECT_TRUE(OnScreen("GemsShop"));
}

TEST(ShopPanel, FreeCoinsKeepTheirAmountUntilClaimedAndThenCoolDown) {
  ShopRig game;
  game.OpenShop(kCoinShop);
  const std::string amount = TextOf("Ad_ShopBox/Amount");
  // The amount shown before the kill has to be the one shown and paid afterwards, so restarting
  // cannot be used to draw a better one.
  game.KillAndRelaunch();
  const int coins = Hub().Gold();
  game.OpenShop(kCoinShop);
  EXPECT_EQ(TextOf("Ad_ShopBox/Amount"), amount);

  game.Tap("Ad_ShopBox/ClickWatchAd");
  game.TakeReward();
  EXPECT_EQ("+" + std::to_string(Hub().Gold() - coins), amount);
  EXPECT_TRUE(OnScreen("Ad_ShopBox/WaitButton"));
  game.MoveClock(ads::Ads().GetAdsCooldownSecond("Ad_ShopBox"));
  game.Await("Ad_ShopBox/ClickWatchAd");
}

TEST(Shop, NoRunOfTapsOverdrawsABalanceOrRepeatsALimitedOffer) {
  ShopRig game(
      {.level = 10, .edit = [](data::GameData& record) { record.Tutorials.emplace_back("ShowLoginPanelPrefab"); }});
  // The seed is fixed, so a failing run repeats with the same taps.
  engine::RandomSource dice(7);
  const std::function<void()> openers[] = {[] { ShopPanelController::Spawn(kItemsShop); },
                                           [] { ShopPanelController::Spawn(kCoinShop); }, BuyEnergyController::Spawn,
                                           [] { engine::Instantiate(kCashExchangePanel); },
                                           [] { engine::Instantiate(kDailyPackPanel); }};
  for (int step = 0; step < 600; ++step) {
    // The energy button can be reached when no panel covers it. New balances are set just then, as
    // a change under an open panel would blur what its purchases cost.
    if (playtest::Reachable(*playtest::FindOnScreen("OnClickEnergyBtn"))) {
      Hub().SetGem(dice.Range(0, 40));
      Hub().SetGold(dice.Range(0, 500));
      openers[dice.Range(0, std::size(openers))]();
    }
    auto buttons = engine::FindAll<engine::Button>();
    // Covered buttons are dropped, since a player could not tap them either.
    std::erase_if(buttons, [](const auto& button) { return !playtest::Reachable(button->Owner()); });
    if (!buttons.empty()) {
      const engine::Vec2 point = playtest::MiddleOf(buttons[dice.Range(0, static_cast<int>(buttons.size()))]->Owner());
      // The upper end is excluded, as in the index above, so a spot gets one or two taps. The
      // second lands there even if the first has changed the screen.
      for (int taps = dice.Range(1, 3); taps > 0; --taps) game.Tap(point);
    }
    game.Wait(0.1 * dice.Range(0, 5));
    ASSERT_GE(std::min(Hub().Gem(), Hub().Gold()), 0);
    for (const ItemSlot slot : kItemSlots) ASSERT_GE(slot.Stock(), 0);
  }
  // Shows that the random taps did buy something; with an empty list the loop below would check
  // nothing.
  EXPECT_FALSE(Hub().gameData.ListIAP.empty());
  for (const auto& [product, count] : Hub().gameData.ListIAP) {
    if (product.starts_with(ProductId("daily")) || product.starts_with(ProductId("newstarter")))
      EXPECT_EQ(count, "1") << product;
  }
  EXPECT_LE(game.Queued("203_7_1"), 1);
  EXPECT_LE(game.Queued(kGemPouch), 1);
}

}  // namespace
}  // namespace shop
