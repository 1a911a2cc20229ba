// Counts the allocations that this thread makes while it lives.
#pragma once

namespace test {

class AllocationCounter {
 public:
  AllocationCounter();

  long Count() const;

 private:
  long before_;
};

}  // namespace test
