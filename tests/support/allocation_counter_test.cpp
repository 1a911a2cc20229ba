/*
 * Checks that one allocation counts once, calling operator new directly since a new-expression may
 * be optimised away.
 */
#include "support/allocation_counter.h"

#include <gtest/gtest.h>

TEST(AllocationCounter, SeesAnAllocation) {
  const test::AllocationCounter allocations;
  operator delete(operator new(8));
  EXPECT_EQ(allocations.Count(), 1);
}
