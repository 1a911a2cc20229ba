#include "support/allocation_counter.h"

#include <cstdlib>
#include <new>

namespace {

thread_local long allocations = 0;

}  // namespace

// The sanitizer owns the allocator and offers a hook; replacing operator new there would blunt its checks.
#if __has_feature(address_sanitizer)
extern "C" void __sanitizer_malloc_hook(const volatile void*, size_t) { ++allocations; }
#else
void* operator new(size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t) noexcept { std::free(memory); }
#endif

namespace test {

AllocationCounter::AllocationCounter() : before_(allocations) {}

long AllocationCounter::Count() const { return allocations - before_; }

}  // namespace test
