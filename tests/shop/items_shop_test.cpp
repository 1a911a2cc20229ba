/*
 * Checks how the item shop fills its slots, when it replaces them and how they sell. The draw is
 * kept in preferences and in the data hub, so the tests steer it by editing stock keys, stored
 * ids, the level or the clock, and then either refresh the list directly or go through the shop
 * panel. Stock belongs to the slot and not to a view, which is why a purchase made in another
 * panel shows up in the same counters.
 */
#include <set>

#include "board/panels/list_item_info_panel_controller.h"
#include "restaurant/daily/daily_tasks_manager.h"
#include "shop/items/item_draw.h"
#include "shop/items/item_freebies_controller.h"
#include "shop/shop_rig.h"

namespace shop {
namespace {

using data::Hub;
using engine::Prefs;
using playtest::OnScreen;
using test::ShopRig;

// Answers whether the set-up made a new draw, which refills every slot.
bool DrawsAnew() {
  // Slot 3 is emptied first, so stock found there after the set-up can only come from a new draw.
  // The probe therefore alters the state: a call that answers false leaves the slot empty.
  Prefs().SetInt(kItemSlots[3].StockKey(), 0);
  SetUpItemFreebies();
  return kItemSlots[3].Stock() > 0;
}

TEST(ItemsShop, DrawsAtNoonOnANewDayAndWhenTheStoredDrawIsUnusable) {
  ShopRig game;
  EXPECT_FALSE(DrawsAnew());
  // The moves add up to 2.5, 13.5 and 14.5 hours from the start: past noon, late on the same day,
  // and after midnight.
  game.MoveClock(2.5 * core::kSecondsPerHour);
  EXPECT_TRUE(DrawsAnew());
  game.MoveClock(11 * core::kSecondsPerHour);
  EXPECT_FALSE(DrawsAnew());
  game.MoveClock(core::kSecondsPerHour);
  EXPECT_TRUE(DrawsAnew());

  // No item has this id, so the stored draw cannot be sold from and has to be replaced, as it is
  // when the reset key is gone. The last check shows that the new draw is then kept.
  Prefs().SetString(kItemSlots[1].IdKey(), "77_7_7");
  EXPECT_TRUE(DrawsAnew());
  Prefs().DeleteKey("reset_freebies");
  EXPECT_TRUE(DrawsAnew());
  EXPECT_FALSE(DrawsAnew());
}

TEST(ItemsShop, FillsEverySlotAtEveryLevelWithoutRepeatingAKindForCoins) {
  constexpr int kLevelWithKindsToSpare = 14;
  ShopRig game;
  for (int level = 5; level <= 169; ++level) {
    Hub().gameData.Level = level;
    ItemFreebiesController::RefreshItemList();
    std::set<int> kinds;
    for (const ItemSlot slot : kItemSlots) {
      ASSERT_GT(slot.Stock(), 0) << "level " << level;
      EXPECT_LE(slot.Row()->LevelThreshold, level);
      EXPECT_TRUE(slot.currency == Currency::kVideo ? slot.Row()->Ads == 1 : slot.Cost() > 0);
      // The kind is recorded for every slot, whatever its currency, so a coin slot may not repeat
      // the kind of a gem or video slot before it either. Repeats are tolerated below level 14.
      const bool repeats = !kinds.insert(slot.Row()->Type_ID).second;
      EXPECT_FALSE(repeats && slot.currency == Currency::kCoins && level >= kLevelWithKindsToSpare)
          << "level " << level;
    }
  }
}

TEST(ItemsShop, SellsForGemsWhatAnOrderNeedsOrWhatMergesIntoIt) {
  ShopRig game;
  // An order needs 2_1_6, and 2_1_5 merges into it. Draws are random, so twenty are collected; the
  // set is sorted, which fixes the order compared below.
  restaurant::DailyOrders().ListItemTaskRequired = {{"2_1_6", "1"}};
  std::set<std::string> offered;
  for (int draw = 0; draw < 20; ++draw) {
    ItemFreebiesController::RefreshItemList();
    offered.insert({kItemSlots[1].Row()->ID, kItemSlots[2].Row()->ID});
  }
  EXPECT_THAT(offered, testing::ElementsAre("2_1_5", "2_1_6"));
}

TEST(ItemsShop, HidesTheSlotsThatNothingCanFill) {
  ShopRig game;
  // No item is open at level 0, so the slots stay empty; a purchase made without the panel must be
  // refused as well.
  Hub().gameData.Level = 0;
  ItemFreebiesController::RefreshItemList();
  game.OpenShop(kItemsShop);
  EXPECT_TRUE(engine::FindAll<ItemFreebiesElement>().empty());
  EXPECT_EQ(kItemSlots[3].Buy(), ItemSlot::Sale::kSoldOut);
}

TEST(ItemsShop, SellsASlotUpToItsLimitAndARefreshRestocksIt) {
  ShopRig game;
  constexpr ItemSlot slot = kItemSlots[3];
  Hub().activeFreebiesItems[slot.index] = {.ID = "202_4_3", .Cost = {{"Coin", "40"}}, .Limit = 2};
  // Without a stored count the slot starts from the item's Limit, 2 here. Two sales at 40 coins
  // take 1000 to 920, and the item's energy is added directly instead of being queued for the
  // board.
  Prefs().DeleteKey(slot.StockKey());
  Hub().SetGold(1000);
  const int energy = Hub().Energy(), gems = Hub().Gem();
  game.OpenShop(kItemsShop);
  for (int i = 0; i < 2; ++i) {
    game.AwaitAndTap("Slot3/OnClickPurchaseBtn");
    game.TakeReward();
  }
  EXPECT_EQ(slot.Buy(), ItemSlot::Sale::kSoldOut);
  EXPECT_EQ(Hub().Gold(), 920);
  EXPECT_EQ(Hub().Energy(), energy + 30);
  EXPECT_EQ(game.Queued("202_4_3"), 0);
  EXPECT_EQ(game.MissionProgress(10), 1);

  game.Tap("OnClickRefreshItemList");
  EXPECT_EQ(Hub().Gem(), gems - 20);
  EXPECT_TRUE(playtest::Reachable(*playtest::FindOnScreen("Slot3/OnClickPurchaseBtn")));
}

TEST(ItemsShop, TheVideoSlotCoolsDownUntilARefresh) {
  ShopRig game;
  // With two in stock, one view leaves 1, so the wait button shown after changing tabs is due to
  // the cool-down and not to an empty slot.
  Prefs().SetInt(kItemSlots[0].StockKey(), 2);
  game.OpenShop(kItemsShop);
  game.Tap("Slot0/ClickWatchAd");
  game.TakeReward();
  EXPECT_EQ(kItemSlots[0].Stock(), 1);
  game.Tap("OnTabClick");
  game.Tap("OnTabClick#3");
  EXPECT_TRUE(OnScreen("Slot0/WaitButton"));

  game.Tap("OnClickRefreshItemList");
  game.Await("Slot0/ClickWatchAd");
}

TEST(ItemsShop, SharesItsStockWithTheChainPanelWhichLeadsOnWhenMoneyIsShort) {
  ShopRig game;
  // Just slot 1 has stock, and the gems cover exactly one of its two items. The second tap
  // therefore fails for lack of money, not stock, and leads to the starter pack.
  for (const ItemSlot slot : kItemSlots) Prefs().SetInt(slot.StockKey(), slot.index == 1 ? 2 : 0);
  const std::string item = kItemSlots[1].Row()->ID;
  Hub().SetGem(kItemSlots[1].Cost());
  board::ListItemInfoPanelController::Spawn(item);
  game.AwaitAndTap("OnBtnBuyClick");
  game.TakeReward();
  EXPECT_EQ(game.Queued(item), 1);
  EXPECT_EQ(kItemSlots[1].Stock(), 1);

  game.Tap("OnBtnBuyClick");
  game.Await(ProductId("newstarter1") + "/OnClickBuy");
  EXPECT_EQ(Hub().Gem(), 0);
}

}  // namespace
}  // namespace shop
