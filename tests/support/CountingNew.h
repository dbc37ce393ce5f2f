#pragma once
// Replaces operator new for a whole test program so a test can see that a piece of code
// allocates nothing. Include it in exactly one source file of the program.
#include <atomic>
#include <cstdlib>
#include <new>

namespace Testing {

inline std::atomic<long> allocation_count{0};

// Allocations made by the program so far.
inline long Allocations() {
  return allocation_count.load(std::memory_order_relaxed);
}

}  // namespace Testing

// The replacements pair malloc with free; the compiler only sees new paired with free. Not
// inlined, so it does not see through them either.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
[[gnu::noinline]] void* operator new(std::size_t size) {
  Testing::allocation_count.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
  std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
#pragma GCC diagnostic pop
