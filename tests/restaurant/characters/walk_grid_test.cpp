/*
 * Checks that paths on the walk grid keep clear of furniture, take the shorter way round, and end
 * at the nearest walkable place when the goal can't be reached.
 */
#include "restaurant/characters/walk_grid.h"

#include <gtest/gtest.h>

namespace restaurant {
namespace {

using engine::Rect;
using engine::Vec2;

constexpr Rect kRoom{{0, 0}, {10, 10}};

TEST(WalkGridTest, APathGoesRoundFurnitureByTheShorterSide) {
  const Rect counter{{4, 1}, {5, 8.5}};
  const WalkGrid grid({kRoom}, {counter}, {1, 1});
  Vec2 at{1, 7};
  float length = 0;
  for (const Vec2 corner : grid.FindPath(at, {9, 7})) {
    for (float part = 0; part <= 1; part += 0.01f) ASSERT_FALSE(counter.Contains(Lerp(at, corner, part)));
    length += Distance(at, corner);
    at = corner;
  }
  EXPECT_EQ(at, Vec2(9, 7));
  // Passing above the counter takes under nine tiles, passing below it nearly fifteen, so this
  // bound rules out the longer side.
  EXPECT_LT(length, 9.5);
  EXPECT_EQ(grid.FindPath({1, 1}, {3, 9}).size(), 1u) << "open floor is crossed in a straight line";
}

TEST(WalkGridTest, APathToSomewhereOutOfReachEndsAsNearAsItCan) {
  const WalkGrid grid({kRoom}, {{{6, 0}, {7, 10}}}, {1, 1});
  // A goal inside the wall, one behind it and one far outside the room.
  for (const Vec2 goal : {Vec2{6.5, 5}, Vec2{9, 5}, Vec2{500, 5}}) {
    const Vec2 end = grid.FindPath({1, 1}, goal).back();
    EXPECT_TRUE(grid.Walkable(end));
    EXPECT_LT(Distance(end, {5.7, 5}), 0.4);
  }
}

}  // namespace
}  // namespace restaurant
