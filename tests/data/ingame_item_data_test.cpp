/*
 * Checks how an item on the board regains its charges over time and chooses what it drops. Charges
 * are worked out from a time stamp, by whole periods and up to a cap. A drop is forced by a
 * counter that has run out, or else drawn by weight. Ordinary and second-type drops have their own
 * fields and methods, so Dropping fills both from the same lists.
 */
#include "support/hub_rig.h"

namespace data {
namespace {

using testing::ElementsAre;

ItemDataBase Dropping(KeyValues weights, KeyValues counters) {
  return {.SubTypeDrop = weights, .SubTypeDropPoint = counters, .DropItem = weights, .DropItemPoint = counters};
}

TEST(Charges, ComeBackByWholePeriodsUpToTheCap) {
  const test::HubRig rig;
  const double now = core::TimerNow();
  // The cap is 2 stacks of 10. After 700 seconds one period of 600 has passed: 3 + 10 = 13, with
  // 100 seconds kept. After 3100 five have passed, the charges stop at 20, and 100 seconds remain.
  // A stamp in the future changes nothing, and 1e12 periods must not overflow.
  const struct {
    int recharge;
    double age;
    int charges;
    double ageAfter;
  } cases[] = {{600, 599, 3, 599}, {600, 700, 13, 100},    {600, 3100, 20, 100},
               {0, 1, 13, 0},      {600, -5000, 3, -5000}, {1, 1e12, 20, 0}};
  for (const auto& c : cases) {
    IngameItemData item;
    item.CurrentItemCandrop = item.CurrentSubTypeItemCandrop = 3;
    item.DropItemTimeStamp = item.SubTypeDropTimeStamp = now - c.age;
    const ItemDataBase row{.MaxStackSubType = 2,
                           .DropPerStackSubType = 10,
                           .SubTypeRecharge = c.recharge,
                           .NumberDropPerStack = 10,
                           .MaxStack = 2,
                           .StackRecharge = c.recharge};
    item.SetCurrentItemCandrop(row);
    item.SetCurrentSubTypeItemCandrop(row);
    EXPECT_EQ(item.CurrentItemCandrop, c.charges) << c.age;
    EXPECT_NEAR(now - item.DropItemTimeStamp, c.ageAfter, 0.001) << c.age;
    // Without a recharge time the ordinary drop gains a stack at once, but the second type gains
    // nothing.
    EXPECT_EQ(item.CurrentSubTypeItemCandrop, c.recharge == 0 ? 3 : c.charges) << c.age;
  }
}

TEST(Drops, ACounterThatRunsOutForcesItsItem) {
  const test::HubRig rig;
  const ItemDataBase row = Dropping({{"A", "0"}, {"B", "100"}}, {{"A", "2"}, {"B", "5"}});
  IngameItemData item;
  std::string drops;
  for (int i = 0; i < 6; ++i) drops += item.GetItemCanDropID(row);
  // B has all the weight. It is drawn twice while A counts 2, 1, 0; then A is forced and refilled
  // while B falls from 5 to 4, and the round repeats.
  EXPECT_EQ(drops, "BBABBA");
  EXPECT_THAT(item.DropItemPoint, ElementsAre(KeyValue{"A", "2"}, KeyValue{"B", "4"}));

  item.DropItemPoint = {{"A", "0"}, {"B", "0"}};
  // When both counters are out, the later entry is forced.
  EXPECT_EQ(item.GetItemCanDropID(row), "B");
  EXPECT_THAT(item.DropItemPoint, ElementsAre(KeyValue{"A", "1"}, KeyValue{"B", "5"}));
}

TEST(Drops, FollowTheWeightsAndNeverDrawAHundred) {
  const test::HubRig rig;
  const ItemDataBase row = Dropping({{"A", "25"}, {"B", "74"}, {"C", "1"}}, {});
  IngameItemData item;
  std::map<std::string, int> seen;
  for (int i = 0; i < 9900; ++i) ++seen[item.GetItemCanDropID(row)];
  // There are 99 equally likely results, so A gets 9900 × 25 / 99 = 2500. The hundredth, which
  // would be C, never comes. The margin is about 3.5 standard deviations.
  EXPECT_NEAR(seen["A"], 2500, 150);
  EXPECT_EQ(seen["C"], 0);
}

TEST(Drops, WeightsThatFallShortGiveAGeneratorItsFirstItemAndAnAutomaticDropNothing) {
  const test::HubRig rig;
  const KeyValues weightless{{"A", "0"}, {"B", "0"}};
  IngameItemData item;
  EXPECT_EQ(item.GetItemCanDropID(Dropping(weightless, {})), "A");
  // Three empty draws show that one which gives nothing does not run B's counter of 1 down.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(item.GetItemSubTypeCanDropID(Dropping(weightless, {{"B", "1"}})), "");
  EXPECT_EQ(item.GetItemSubTypeCanDropID(Dropping(weightless, {{"A", "0"}, {"B", "0"}})), "B");
}

}  // namespace
}  // namespace data
