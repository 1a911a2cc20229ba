/*
 * Checks the panel that describes the tapped board item: selling and undoing, opening chests,
 * recharging, freeing bubbles and cobwebs, and the chain view behind its info button. A scenario
 * builds a BoardGame from cells, a player level and sometimes an edit of the record, then drives
 * it with a script of taps, clock jumps and waits. Results are read from the board, Hub() and the
 * saved game, and compared with amounts noted before the script ran. Two cases show another item
 * while a video runs, since its reward belongs to the item it was started for.
 */
#include "ads/ads_controller.h"
#include "board/panels/info_detail_controller.h"
#include "board_game.h"
#include "engine/services.h"
#include "restaurant/daily/daily_missions_controller.h"
#include "restaurant/progress_game.h"
#include "shell/kit/widgets.h"
#include "shell/ui_controller.h"
#include "support/fit.h"

namespace board {
namespace {

using data::GameData;
using data::Hub;
using playtest::OnScreen;
using test::BoardGame;
using enum data::ITEM_STATUS;

// Past the newcomers' gifts. The cases about free prices start lower instead: at 6 for the free
// bubble, at 4 for the free recharge.
constexpr int kLevel = 8;

// Eggs have reached level 5, and the fridge its last.
void PartWayThrough(GameData& record) { record.CurrentUnlockItemLevel = {{"2", "5"}, {"1", "6"}}; }

// Stamping the present time puts the item at the start of its recharge. It acts on the front of
// the list, so the generator must be the first cell given to BoardGame.
void DrainFirstItem(GameData& record) { record.IIDOnBoard.front()->DropItemTimeStamp = core::TimerNow(); }

TEST(ItemPanel, ASaleCanBeUndoneWhileItsCoinsLast) {
  BoardGame game({{"3_3", "2_1_4"}, {"0_0", "1_2_6"}}, kLevel, PartWayThrough);
  const int gold = Hub().Gold(), price = Hub().GetItemDataBase("2_1_4")->SellPrice;
  game.Play("tap 0_0\nexpect-no OnBtnSellClick\ntap 3_3\ntap OnBtnSellClick");
  EXPECT_EQ(std::pair(game.IdAt("3_3"), Hub().Gold()), std::pair(std::string(), gold + price));

  // One coin short of the sale price: the undo must show a toast and leave the cell empty.
  Hub().SetGold(price - 1);
  game.Play("tap OnBtnUndoSellClick\nwait 0.3\nexpect Toast");
  EXPECT_EQ(game.IdAt("3_3"), "");

  // Exactly the price is enough, and buying the item back takes all of it, leaving 0.
  Hub().SetGold(price);
  game.Play("tap OnBtnUndoSellClick\nexpect OnBtnSellClick");
  EXPECT_EQ(std::pair(game.IdAt("3_3"), Hub().Gold()), std::pair(std::string("2_1_4"), 0));
}

TEST(ItemPanel, UndoingOnAFullBoardQueuesTheItemAndForgetsIt) {
  BoardGame game({{"3_3", "2_1_4"}}, kLevel, [](GameData& record) {
    PartWayThrough(record);
    BoardGame::FillUp(record);
    // The sale frees the one gap on the full board, and tapping the queue fills it with this item.
    // The undo then finds no free cell and has to put 2_1_4 in the queue.
    record.ListItemInQueue = {data::NewItem("3_1_1")};
  });
  game.Play(
      "tap 3_3\ntap OnBtnSellClick\ntap ItemInQueue/OnClick\ntap OnBtnUndoSellClick\nexpect-no OnBtnSellClick\nexpect "
      "txt_info_introduce");
  EXPECT_EQ(Hub().gameData.ListItemInQueue.at(0)->ID, "2_1_4");
}

TEST(ItemPanel, ChestsOpenOneAtATimeByWaitingOrForGems) {
  BoardGame game({{"0_0", "23_6_1"}, {"8_6", "107_6_1"}}, kLevel);
  // The first chest needs a minute. While it is opening, the second must offer no button and show
  // no key.
  game.Play(
      "tap 0_0\nexpect-text OnBtnBtnOpenChestClick 1m\ntap OnBtnBtnOpenChestClick\ntap 0_0\ntap 8_6\nexpect-no "
      "OnBtnBtnOpenChestClick");
  EXPECT_EQ(game.ItemCount(), 2);
  EXPECT_FALSE(game.Shows("8_6", "board_key"));

  // The jump passes the first chest's minute, and the short wait lets the board notice. With
  // nothing opening any more, the second chest shows its key.
  game.Play("clock +60\nwait 1.1");
  EXPECT_TRUE(game.Shows("8_6", "board_key"));
  const int energy = Hub().Energy(), gems = Hub().Gem();
  for (int tap = 0; tap < 6; ++tap) game.Tap("0_0");
  // Six items are the second chest and five drops: the first chest has emptied and left its cell,
  // and no energy was spent.
  EXPECT_EQ(std::tuple(game.IdAt("0_0"), game.ItemCount(), Hub().Energy()), std::tuple("", 6u, energy));

  game.Play("tap 8_6\ntap OnBtnBtnOpenChestClick\nclock +290\nwait 1.1\nexpect-text OnClickBtnRechargeOrBtnSpeedUp 2");
  game.Play("tap OnClickBtnRechargeOrBtnSpeedUp\ntap 8_6");
  // The two gems finish the opening, so the tap that follows yields a drop, the seventh item, and
  // no chest is recorded as opening.
  EXPECT_EQ(std::tuple(Hub().Gem(), game.ItemCount(), Hub().gameData.CurrentUnlockChest), std::tuple(gems - 2, 7u, ""));
}

TEST(ItemPanel, AnEmptyGeneratorRechargesForGemsOrElseForAVideo) {
  BoardGame game({{"3_3", "1_2_4"}, {"0_0", "2_1_1"}}, kLevel, DrainFirstItem);
  const int stack = Hub().GetItemDataBase("1_2_4")->NumberDropPerStack;
  // The first item shows its recharge and is paid for in gems. Selecting 0_0 afterwards lets the
  // checks below prove that the selection mark has moved and the clock has gone.
  game.Play(
      "tap 3_3\ntap 3_3\nexpect txt_recharging\ntap OnClickBtnRechargeOrBtnSpeedUp\ntap 0_0\nwait 1.5\nexpect-no "
      "txt_recharging");
  EXPECT_EQ(game.At("3_3")->CurrentItemCandrop, stack);
  EXPECT_TRUE(game.Shows("3_3", "board_bolt") && !game.Shows("3_3", "board_selection") &&
              !game.Shows("3_3", "board_clock"));

  // Emptied again, now with no gems to spend, so the video is the way to recharge.
  game.At("3_3")->CurrentItemCandrop = 0;
  Hub().SetGem(0);
  game.Play("tap 3_3\ntap OnBtnSpeedAdsClick");
  // The panel moves to another item while the video plays. The full stack must still go to 3_3,
  // not to whatever is shown when the video ends.
  Board().OnShowInfo(game.At("0_0"));
  game.Wait(6);
  EXPECT_EQ(game.At("3_3")->CurrentItemCandrop, stack);
}

TEST(ItemPanel, TheFirstRechargeIsTheCoffeeMakersAndIsFree) {
  // Both generators are drained and the recharge tutorial is struck from the record, so the free
  // recharge is still to come.
  BoardGame game({{"3_3", "4_2_4"}, {"0_0", "1_2_4"}}, 4, [](GameData& record) {
    for (const data::ItemPtr& item : record.IIDOnBoard) item->DropItemTimeStamp = core::TimerNow();
    std::erase(record.Tutorials, tutorial::kRecharge);
  });
  const int gems = Hub().Gem();
  // Until the free recharge has been used, 1_2_4 offers no button although it is empty too. The
  // last step of the next script shows that it does so afterwards.
  game.Play(
      "tap 0_0\nexpect-no OnClickBtnRechargeOrBtnSpeedUp\ntap 3_3\nwait 2\nexpect-text OnClickBtnRechargeOrBtnSpeedUp "
      "Free");
  game.Play("tap OnClickBtnRechargeOrBtnSpeedUp\ntap 0_0\nexpect OnClickBtnRechargeOrBtnSpeedUp");
  EXPECT_EQ(Hub().Gem(), gems);
}

// A new player's bubble is free, and that price is the bubble's own: the next item shown is priced as ever.
TEST(ItemPanel, AFreeBubbleLeavesTheNextItemItsOwnPrice) {
  // The counterpart of DrainFirstItem: here the bubble comes first in the list and the generator
  // last.
  const auto drainLast = [](GameData& record) { record.IIDOnBoard.back()->DropItemTimeStamp = core::TimerNow(); };
  {
    // The block ends this game before the next one is built.
    BoardGame game({{"0_0", "2_1_4", DOUBLE_BUBBLE}, {"3_3", "1_2_4"}}, 6, drainLast);
    const int gems = Hub().Gem();
    game.Play("tap 0_0\nexpect-text OnBtnUnlockClick Free\ntap 3_3\nwait 1.1\ntap OnClickBtnRechargeOrBtnSpeedUp");
    EXPECT_EQ(game.At("3_3")->CurrentItemCandrop, Hub().GetItemDataBase("1_2_4")->NumberDropPerStack);
    // The recharge must cost gems: a free price left over from the bubble would fill the stack but
    // leave the gems as they were.
    EXPECT_LT(Hub().Gem(), gems);
  }
  // The opposite case: a recharge that is free in its own right stays free after a bubble was
  // shown, and the tutorial counts as done.
  BoardGame game({{"0_0", "2_1_4", DOUBLE_BUBBLE}, {"3_3", "4_2_4"}}, 4, [&](GameData& record) {
    drainLast(record);
    std::erase(record.Tutorials, tutorial::kRecharge);
  });
  game.Play("tap 0_0\ntap 3_3\nexpect-text OnClickBtnRechargeOrBtnSpeedUp Free");
  EXPECT_TRUE(Hub().IsDoneTutorial(tutorial::kRecharge));
}

TEST(ItemPanel, ABubbleIsFreedForGemsOrByTheVideoStartedForIt) {
  BoardGame game({{"0_0", "2_1_4", DOUBLE_BUBBLE}, {"1_0", "3_1_4", DOUBLE_BUBBLE}, {"2_0", "6_1_2", DOUBLE_BUBBLE}},
                 kLevel);
  Hub().SetGem(10);
  game.Play("tap 0_0\ntap OnBtnUnlockClick");
  // The price is the item's cost divided by 25 and rounded down, so a cost of 74 would take 2 of
  // the 10 gems.
  EXPECT_EQ(std::pair(game.At("0_0")->ITEM_STATUS, Hub().Gem()),
            std::pair(NONE, 10 - Hub().GetItemDataBase("2_1_4")->Cost / 25));

  game.Play("tap 1_0\ntap OnBtnUnlockBubbleAdsClick");
  // The video was started for 1_0, but 2_0 is shown while it plays. After the clock jump 2_0 has
  // burst into 204_4_3, while 1_0 keeps its item and is free.
  Board().OnShowInfo(game.At("2_0"));
  game.Play("clock +70\nwait 5");
  EXPECT_EQ(std::tuple(game.IdAt("1_0"), game.At("1_0")->ITEM_STATUS, game.IdAt("2_0")),
            std::tuple("3_1_4", NONE, "204_4_3"));
}

TEST(ItemPanel, ABubbleStillBurstsWhenItsVideoIsSkippedOrFails) {
  {
    BoardGame game({{"0_0", "2_1_4", DOUBLE_BUBBLE}}, kLevel);
    // Closing the video early earns nothing, so the bubble must go on ageing and burst into
    // 204_4_3.
    game.Play("tap 0_0\ntap OnBtnUnlockBubbleAdsClick\nawait-tap CloseAd\nclock +60\nwait 2");
    EXPECT_EQ(game.IdAt("0_0"), "204_4_3");
  }
  BoardGame game({{"0_0", "2_1_4", DOUBLE_BUBBLE}}, kLevel, {},
                 {.settings = R"({"sandbox": {"ads": {"rewardedVideo": "showFails"}}})"});
  // A video that fails to show must not hold the bubble either: it bursts within the time waited,
  // without a clock jump.
  game.Play("tap 0_0\ntap OnBtnUnlockBubbleAdsClick\nwait 122");
  EXPECT_EQ(game.IdAt("0_0"), "204_4_3");
}

// No button offers it, but a cobweb can be bought free like a bubble, without counting as one.
TEST(ItemPanel, ACobwebIsNotOfferedButCanBeFreedForGems) {
  BoardGame game({{"0_0", "3_1_4", COBWEBBED}}, kLevel);
  // The brackets matter: a cost of 74 gives 7 * 2 = 14, while multiplying first would give 20.
  const int price = 7 * (Hub().GetItemDataBase("3_1_4")->Cost / 25);
  game.Play("tap 0_0\nexpect-no OnBtnUnlockClick\nexpect-no InfoDetail/OnBtnInfoClick");
  InfoDetailController& panel = *shell::UIController::Instance()->InfoDetailController;

  // With no button to tap, the handler is called directly. One gem short, it must change neither
  // the item nor the gems.
  Hub().SetGem(price - 1);
  panel.OnBtnUnlockClick();
  EXPECT_EQ(std::pair(game.At("0_0")->ITEM_STATUS, Hub().Gem()), std::pair(COBWEBBED, price - 1));

  Hub().SetGem(price + 5);
  // The second call finds the cobweb already gone. It must charge nothing, so 5 gems remain, and
  // must log no second purchase.
  panel.OnBtnUnlockClick();
  panel.OnBtnUnlockClick();
  EXPECT_EQ(
      std::tuple(game.At("0_0")->ITEM_STATUS, Hub().Gem(), test::MissionProgress(restaurant::mission::kOpenBubble)),
      std::tuple(NONE, 5, "0"));
  EXPECT_THAT(game.Events("spend_virtual_currency"),
              testing::ElementsAre(testing::AllOf(testing::HasSubstr("gem_spend_coweb_break"),
                                                  testing::HasSubstr(std::to_string(price)))));
  EXPECT_TRUE(OnScreen("InfoDetail/OnBtnInfoClick"));
}

TEST(ItemPanel, TheFirstLuckyGiftIsATimeSkipAndAVideoOpensTheNext) {
  BoardGame game({{"0_0", "300_1_1", DOUBLE_BUBBLE}, {"1_0", "300_1_1", DOUBLE_BUBBLE}, {"8_6", "2_1_1"}}, kLevel);
  const int gems = Hub().Gem();
  game.Play("tap 0_0\ntap OnBtnUnlockClick\nawait-tap RewardPanel/OnClickClose\nwait 3");
  // Ten gems buy the gift, and its reward is already in the queue of the saved game, not just in
  // memory.
  EXPECT_EQ(std::pair(game.Saved().ListItemInQueue.at(0)->ID, Hub().Gem()),
            std::pair(std::string("209_4_1"), gems - 10));

  ads::Ads().ResetAdsCount("Ad_Luckygift_Bubble");
  game.Play("tap 1_0\ntap OnClickUnlockLuckyGift\nawait RewardPanel/OnClickClose");
  // Both gifts have left the board and their rewards did not land on it, so 8_6 is the one item
  // left.
  EXPECT_EQ(game.ItemCount(), 1);
}

TEST(ItemPanel, TheChainHidesWhatIsAheadAndLeadsToItsSources) {
  BoardGame game({{"0_0", "2_1_7"}}, kLevel, PartWayThrough);
  game.Play("tap 0_0\ntap InfoDetail/OnBtnInfoClick\nwait 0.5");
  // Dereferences the lookup, so the cell must be on screen when its picture is asked for.
  const auto iconOf = [](const char* cell) { return kit::IconOf(*playtest::FindOnScreen(cell))->PictureName(); };
  // Level 5 has been reached and is shown, 6 has not and is masked. Level 7 lies further ahead but
  // is shown, being the very item that was tapped.
  EXPECT_THAT((std::array{iconOf("ChainCell#5"), iconOf("ChainCell#6"), iconOf("ChainCell#7")}),
              testing::ElementsAre("icon_2_1_5", "icon_QuestionMask", "icon_2_1_7"));
  // Following a source must show the fridge's chain in the same panel, not open a second one over
  // it.
  game.Play("tap SourceItem\nwait 0.5\nexpect-text ChainPanel/Title Fridge\nexpect-no ChainPanel#2");
}

TEST(ItemPanel, TheChainSellsWhatTheShopHasInStock) {
  BoardGame game({{"0_0", "2_1_1"}}, kLevel, PartWayThrough);
  const data::ShopItemConfig offer{.ID = "2_1_3", .Cost = {{"Gem", "7"}, {"Coin", "90"}}, .Limit = 1};
  Hub().activeFreebiesItems.assign(6, offer);
  // All six slots hold the same offer, but only slots 2 and 4 have one left, so exactly two
  // purchases are possible.
  for (int slot = 0; slot < 6; ++slot) {
    engine::Prefs().SetInt("active_freebies_slot_" + std::to_string(slot) + "_remain", slot == 2 || slot == 4);
  }
  const int gems = Hub().Gem(), gold = Hub().Gold();
  game.Play("tap 0_0\ntap InfoDetail/OnBtnInfoClick");
  for (int purchase = 0; purchase < 2; ++purchase)
    game.Play("await-tap OnBtnBuyClick\nawait-tap RewardPanel/OnClickClose\nwait 3");
  EXPECT_FALSE(OnScreen("OnBtnBuyClick"));
  // One purchase is paid in gems and the other in coins, so each currency drops once by its own
  // price.
  EXPECT_EQ(std::tuple(Hub().Gem(), Hub().Gold(), game.Saved().ListItemInQueue.size()),
            std::tuple(gems - 7, gold - 90, 2u));
}

TEST(ItemPanel, FitsInEveryLanguageAndShape) {
  BoardGame game({{"0_0", "25_2_2"},
                  {"3_0", "2_1_4", DOUBLE_BUBBLE},
                  {"4_0", "107_6_1"},
                  {"5_0", "204_4_2"},
                  {"6_0", "3_1_3", COBWEBBED}},
                 kLevel, [](GameData& record) {
                   // Reaches 25_2_2, the first cell listed, so that the panel is also measured
                   // with a recharging item.
                   DrainFirstItem(record);
                   record.CurrentUnlockItemLevel = {{"2", "5"}, {"25", "3"}, {"107", "2"}, {"204", "6"}};
                 });
  for (const char* cell : {"3_0", "0_0", "6_0", "5_0", "4_0"}) {
    SCOPED_TRACE(cell);
    test::ExpectFits(game, [&] { Board().OnShowInfo(game.At(cell)); }, [] {});
  }
  // The loop ended on 4_0, so this opens the chain of that item. The wait after closing lets the
  // panel go before the next measurement.
  test::ExpectFits(game, [&] { game.Tap("InfoDetail/OnBtnInfoClick"); }, [&] { game.Play("tap OnHide\nwait 0.6"); });
  test::ExpectFits(game, [&] { game.Tap("BtnInventory"); }, [&] { game.Play("tap OnHide\nwait 0.6"); });
}

}  // namespace
}  // namespace board
