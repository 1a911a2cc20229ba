/*
 * Follows rewards from a list of names and amounts to the balances, the item queue and the screen.
 * Granting changes the hub at once, while flights, popups and the counters of the top bar show it
 * afterwards, so the tests check both sides at different moments. The fixture starts each test
 * from fixed balances and an empty queue, which is why the expected numbers are absolute.
 */
#include "core/message_manager.h"
#include "engine/services.h"
#include "shell/rewards/flights.h"
#include "shell/rewards/reward_panel_controller.h"
#include "shell/top_bar/top_bar_controller.h"
#include "shell/ui_controller.h"
#include "support/fit.h"
#include "support/game.h"

namespace shell {
namespace {

using data::Hub;
using playtest::TextOf;
using testing::HasSubstr;

class Rewards : public testing::Test {
 protected:
  Rewards() {
    Hub().gameData.ListItemInQueue.clear();
    SetBalances(1000, 100, 100);
  }

  // Sends the message after the three values are set, so the top bar hears of the new balances
  // together.
  static void SetBalances(int gold, int gems, int energy) {
    Hub().SetGold(gold);
    Hub().SetGem(gems);
    Hub().SetEnergy(energy);
    core::Send(core::KeshMessageType::OnDataChange);
  }

  static std::ptrdiff_t CountNamed(std::string_view name) {
    return std::ranges::count_if(engine::FindAll<engine::Image>(),
                                 [=](const auto& image) { return image->Owner().name == name; });
  }

  test::Game game{{.level = 4, .scene = kDecorationScene}};
  engine::Ref<TopBarController> bar = engine::Find<TopBarController>();
};

// Four entries are bad: an unknown item, an amount that is no number, a negative one and 1001 of
// an item. What remains pays 50 coins, two 206_4_2 items at 3 gems each, two queued items and 6
// energy for 202_4_2. CanGrant answers for the list as a whole, so one bad entry is enough for
// false.
TEST_F(Rewards, ABadEntryIsSkippedAndTheRestIsPaid) {
  const data::KeyValues list{{"Coin", "50"}, {"9999_1_1", "1"}, {"Gem", "many"}, {"206_4_2", "2"},
                             {"Gem", "-5"},  {"2_1_1", "1001"}, {"2_1_1", "2"},  {"202_4_2", "1"}};
  EXPECT_FALSE(CanGrant(list));
  const auto paid =
      Grant(list, {.currencies = EarnSources::Named("gift"), .items = EarnSources::Named("iap").WithoutEnergy()});

  EXPECT_EQ(std::tuple(Hub().Gold(), Hub().Gem(), Hub().Energy(), Hub().CountItemInQueue()),
            std::tuple(1050, 106, 106, 2));
  // Rows keep their index in the list that was passed in, with the skipped ones counted, so the
  // last of eight is 7.
  EXPECT_EQ(paid.back().row, 7);
  EXPECT_TRUE(game.Logged("9999_1_1"));
  // Coins are reported under the currency source and the gems from items under the item source,
  // once for each of the two items. The energy leaves no event because its source excludes it.
  EXPECT_THAT(game.Events("earn_virtual_currency"),
              testing::ElementsAre(HasSubstr("coin_earn_gift"), HasSubstr("gem_earn_iap"), HasSubstr("gem_earn_iap")));
}

TEST_F(Rewards, TheRuleDecidesWhetherBoostsActOrQueue) {
  const data::KeyValues boosts{{"210_4_1", "1"}, {"211_4_1", "2"}};
  // Without the two switches the boosts are ordinary items: one and two make three in the queue,
  // and the slots and the energy stay as they were.
  Grant(boosts, {});
  EXPECT_EQ(std::tuple(Hub().CountItemInQueue(), Hub().gameData.InventorySlot, Hub().InfinityEnergyDuration()),
            std::tuple(3, 3, -1));
  Grant(boosts, {.startsUnlimitedEnergy = true, .addsInventorySlots = true});
  // The queue stays at 3, since this time the boosts act at once: two 211_4_1 items add two slots,
  // from 3 to 5, and 210_4_1 starts 300 seconds of unlimited energy.
  EXPECT_EQ(std::tuple(Hub().CountItemInQueue(), Hub().gameData.InventorySlot, Hub().InfinityEnergyDuration()),
            std::tuple(3, 5, 300));
  EXPECT_EQ(Hub().gameData.InventorySlotBought, 2);
}

TEST_F(Rewards, AnOrderPaysAtOnceAndTheCounterCatchesUpWithTheFlights) {
  data::GameTask order{.Rewards = {{"Coin", "50"}, {"204_4_1", "2"}, {"2_1_1", "1"}}};
  UIController::Instance()->SpawnTaskReward(order, nullptr);
  // 50 coins and one for each of the two 204_4_1 items are in the balance before a flight has
  // landed.
  EXPECT_EQ(Hub().Gold(), 1052);
  EXPECT_EQ(CountNamed("spline"), 5);
  EXPECT_EQ(engine::FindAll<ItemDoneTaskController>().size(), 3);
  game.Wait(0.7);
  EXPECT_EQ(bar->goldText->Text(), "1000");
  // Spends 100 while the coins are still in the air. The counter must end on 952, the balance at
  // that time, and not on the 1052 it set out for.
  Hub().AddGold(-100);
  game.Wait(1);
  EXPECT_EQ(bar->goldText->Text(), "952") << "the count ends on the balance as it is by then";
  EXPECT_FALSE(engine::Find<ItemDoneTaskController>());

  // An order of type 4 goes through the same call without being paid here.
  order.TaskType = 4;
  UIController::Instance()->SpawnTaskReward(order, nullptr);
  EXPECT_EQ(Hub().Gold(), 952);
}

TEST_F(Rewards, ThePopupOnlyShowsAndClosesOnce) {
  const engine::Ref<RewardPanelController> popup = RewardPanelController::Spawn(
      {.Items = {{"Coin", "5"}, {"Gem", "1"}, {"nothing", "1"}, {"Energy", "2"}, {"2_1_1", "3"}, {"202_4_1", "1"}}});
  game.Await("RewardPanel/OnClickClose");
  // The unknown entry is dropped, which leaves five: three fill the first row, two go into the
  // second, and the third row is switched off.
  EXPECT_EQ(popup->rewardParents[0]->Children().size(), 3);
  EXPECT_EQ(popup->rewardParents[1]->Children().size(), 2);
  EXPECT_FALSE(popup->rewardParents[2]->Active());

  game.Tap("RewardPanel/OnClickClose");
  // Closes a second time while the first closing is under way. The three flying items counted
  // below show that it did not start another set.
  popup->OnClickClose();
  game.Wait(1.2);
  EXPECT_EQ(engine::FindAll<ItemProp>().size(), 3);
  EXPECT_FALSE(popup->isClose);
  game.Wait(0.5);
  EXPECT_FALSE(popup);
  // The popup only displays what was granted elsewhere, so the balances and the queue have not
  // moved.
  EXPECT_EQ(std::tuple(Hub().Gold(), Hub().CountItemInQueue()), std::tuple(1000, 0));
}

TEST_F(Rewards, TheBarRegeneratesEnergyAndShowsUnlimitedEnergy) {
  EXPECT_FALSE(bar->energyCountDown->Active());
  SetBalances(0, 0, 97);
  game.Wait(10.5);
  // One point takes two minutes: after about ten seconds, 1:50 is left.
  EXPECT_THAT(bar->energyCountDownText->Text(), testing::AnyOf("01:50", "01:51"));
  // 240 seconds are worth two points, from 97 to 99. The 1000 that follow would be worth eight,
  // but regeneration stops at 100 and the countdown disappears.
  game.MoveClock(240);
  game.Wait(1.1);
  EXPECT_EQ(bar->energyText->Text(), "99");
  game.MoveClock(1000);
  game.Wait(2.2);
  EXPECT_EQ(bar->energyText->Text(), "100");
  EXPECT_FALSE(bar->energyCountDown->Active());

  Hub().ActiveInfinityEnergy(300);
  bar->SpawnEarnUnlimitEnergyEffect({});
  game.Wait(3);
  EXPECT_THAT(TextOf("UnlimitedEnergy"), testing::StartsWith("04:5"));
  // Moves past the end of the 300 seconds, and the pause gives the bar time for its next update.
  game.MoveClock(300);
  game.Wait(1.1);
  EXPECT_FALSE(playtest::OnScreen("UnlimitedEnergy"));
}

TEST_F(Rewards, FitEveryScreenWithSixDigitBalances) {
  SetBalances(888888, 888888, 888888);
  test::ExpectPopupFits(game, []() -> engine::Object& {
    return RewardPanelController::Spawn({.Items = data::KeyValues(12, {"Coin", "888888"})}).Owner();
  });
}

}  // namespace
}  // namespace shell
