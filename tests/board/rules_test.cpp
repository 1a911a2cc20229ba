/*
 * Checks the board's rules as plain functions, apart from the screen: where the nearest free cell
 * is, which pair to hint at, what a merge carries over, how likely a bubble is, and what may be
 * sold and for how much. Most cases are rows of a table, and a failure reports its row by index.
 * The rules take their tables as arguments, so the small figures here stand by themselves and do
 * not follow the shipped data. Only the merging of charges needs a rig.
 */
#include <gmock/gmock.h>

#include "board/rules/cell_search.h"
#include "board/rules/merge_rules.h"
#include "board/rules/prices.h"
#include "support/rig.h"

namespace board {
namespace {

using data::ItemDataBase;
using data::Point;

TEST(CellSearch, RingsAreWalkedInOrderUntilTheBoardIsFull) {
  const Point centre{4, 3};
  // Every cell but the centre is free, so the walk must visit the other 62 of the board's 63
  // cells, each once.
  CellSet free = CellSet().set().reset(centre.ToArrayIndex());
  std::vector<Point> order;
  while (const auto cell = NearestFreeCell(free, centre)) free.reset(order.emplace_back(*cell).ToArrayIndex());

  ASSERT_EQ(order.size(), 62);
  // The first eight are the ring around the centre, starting at {5, 3} and going round. The ninth
  // starts the next ring in the same direction.
  EXPECT_EQ(std::vector(order.begin(), order.begin() + 10),
            (std::vector<Point>{{5, 3}, {5, 4}, {4, 4}, {3, 4}, {3, 3}, {3, 2}, {4, 2}, {5, 2}, {6, 3}, {6, 4}}));
  // The far corner alone is free, so the search must go on through rings that lie mostly off the
  // board.
  EXPECT_EQ(NearestFreeCell(CellSet().set(Point(8, 6).ToArrayIndex()), {0, 0}), Point(8, 6));
}

TEST(MergeRules, TheHintPrefersWhatClearsTheBoard) {
  // Two items marked 1000 make no pair, but one of them with a plain item is preferred: 0 and 2
  // win over 0 and 1. Otherwise the pair with the earliest item wins. The flagged item comes first
  // in its pair, hence 3, 2.
  const struct {
    std::vector<HintCandidate> items;
    std::optional<HintPair> pair;
  } cases[] = {
      {{{"a"}, {"b"}}, std::nullopt},
      {{{"a", false, 1000}, {"a", false, 1000}}, std::nullopt},
      {{{"a"}, {"a"}, {"a", false, 1000}}, HintPair{0, 2}},
      {{{"a"}, {"b"}, {"b"}, {"a"}}, HintPair{0, 3}},
      {{{"a"}, {"a"}, {"b"}, {"b", true, 1000}}, HintPair{3, 2}},
  };
  for (const auto& c : cases) EXPECT_EQ(BestHintPair(c.items), c.pair) << "case " << &c - cases;
}

TEST(MergeRules, ChargesAreCarriedInWholeStacks) {
  const test::EmptyRig rig;  // records draw their instance ids from the engine
  // Charges are added, divided by the old stack and rounded down: 12 + 9 = 21 makes two stacks of
  // 10, so 2 * 20 and 2 * 5. The main charge never falls below one stack here, while the automatic
  // one may be 0. An old stack of 0 must not be divided by. From type 1, a next type of 2 starts
  // with one stack, and 3 with all three.
  const struct {
    int type, perStack, first, second, nextType, charges, autoCharges;
  } cases[] = {{2, 10, 7, 6, 2, 20, 5}, {2, 10, 12, 9, 2, 40, 10}, {2, 10, 0, 3, 2, 20, 0},
               {2, 0, 12, 9, 2, 20, 0}, {1, 0, 0, 0, 2, 20, 5},    {1, 0, 0, 0, 3, 60, 5}};
  for (const auto& c : cases) {
    const ItemDataBase row{.ItemType = c.type, .DropPerStackSubType = c.perStack, .NumberDropPerStack = c.perStack};
    const ItemDataBase next{
        .ItemType = c.nextType, .SubType = 1, .DropPerStackSubType = 5, .NumberDropPerStack = 20, .MaxStack = 3};
    data::IngameItemData first, second, result;
    first.CurrentItemCandrop = first.CurrentSubTypeItemCandrop = c.first;
    second.CurrentItemCandrop = second.CurrentSubTypeItemCandrop = c.second;
    CarryCharges(first, second, row, result, next, 99);
    EXPECT_EQ(std::tuple(result.CurrentItemCandrop, result.CurrentSubTypeItemCandrop, result.DropItemTimeStamp),
              std::tuple(c.charges, c.autoCharges, 99))
        << "case " << &c - cases;
  }
}

TEST(MergeRules, BubblesFavourWhatOrdersWantAndPityTheUnlucky) {
  const data::DoubleBubbleConfig config{.BasePercent = {0, 0, 5, 2},
                                        .PerLevel = {2, 1},
                                        .Max = {9, 3},
                                        .MainTaskRequiredPercent = 20,
                                        .MainTaskRequiredItemTypeIDPercent = 10,
                                        .AdjustStepConfig = 10};
  // Types 1 and 2 gain per level up to a maximum: level 7 gives 14, cut to 9, plus 10 for a wanted
  // family. A wanted next level adds 20 in place of the 10, not on top. Type 3 needs the item
  // itself to be wanted, and type 6 gets nothing even then.
  const struct {
    int type, level, family;
    OrderInterest wanted;
    int chance;
  } cases[] = {{1, 3, 2, {}, 6},
               {1, 7, 2, {.family = true}, 19},
               {1, 3, 2, {.nextLevel = true, .family = true}, 26},
               {2, 5, 1, {}, 3},
               {3, 1, 101, {}, 0},
               {3, 1, 101, {.item = true}, 5},
               {4, 1, 36, {}, 0},
               {4, 1, 204, {}, 2},
               {6, 2, 107, {.item = true}, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(BubbleChance(config, {.ItemType = c.type, .ItemLevel = c.level, .ItemTypeID = c.family}, c.wanted),
              c.chance)
        << "case " << &c - cases;
  }
  EXPECT_EQ(std::pair(BubbleRollLimit(config, 5), BubbleRollLimit(config, 12)), std::pair(50, 2));
}

TEST(Prices, TheBestOfAFamilyIsKeptOnceItsThresholdIsReached) {
  using enum Disposal;
  // Below the threshold a priced item sells even if it is the best. From then on the best is kept,
  // except with a threshold of 1. An item without a price is removed only when a better one exists
  // and the threshold is reached.
  const struct {
    int price, level, best, threshold;
    Disposal disposal;
  } cases[] = {{5, 3, 3, 4, kSell}, {5, 4, 4, 4, kKeep}, {5, 3, 4, 4, kSell},  {5, 4, 4, 1, kSell},
               {0, 1, 2, 4, kKeep}, {0, 4, 4, 4, kKeep}, {0, 1, 4, 4, kRemove}};
  for (const auto& c : cases) {
    const data::KeyValueMaxLevel family{.LevelThreshold = c.threshold};
    EXPECT_EQ(DisposalOf({.ItemLevel = c.level, .SellPrice = c.price}, &family, c.best), c.disposal)
        << "case " << &c - cases;
  }
  // Without a family row there is no threshold to judge by, so the item is kept despite its price.
  EXPECT_EQ(DisposalOf({.ItemLevel = 1, .SellPrice = 5}, nullptr, 3), kKeep);
}

TEST(Prices, GemsRoundDownToAtLeastOne) {
  EXPECT_EQ(std::tuple(BubblePrice({.Cost = 24}), BubblePrice({.Cost = 74})), std::tuple(1, 2));
  // Seven gems for each that a bubble would cost, rounded down first.
  EXPECT_EQ(std::tuple(CobwebPrice({.Cost = 24}), CobwebPrice({.Cost = 74})), std::tuple(1, 14));
  // 59 of 120 left at a full price of 10 is 4.9, rounded down to 4. Time already past and a total
  // of 0 both cost 1.
  EXPECT_EQ(std::tuple(SpeedUpPrice(59, 120, 10), SpeedUpPrice(-5, 120, 10), SpeedUpPrice(10, 0, 10)),
            std::tuple(4, 1, 1));
}

}  // namespace
}  // namespace board
