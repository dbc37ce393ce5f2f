#include <atomic>
#include <cstdlib>
#include <new>

#include "AnimatorFixture.h"

// Counts every allocation of this test program, so a test can see that none happen. Under the
// address sanitizer, which owns operator new, the count is left to the plain build.
namespace {
std::atomic<long> g_allocations{0};
}  // namespace

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kCounting = false;
#else
constexpr bool kCounting = true;

void* operator new(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
#endif

namespace Engine {
namespace {

TEST_F(AnimatorTest, SteadyStepsAndTransitionsAllocateNothing) {
  if (!kCounting) GTEST_SKIP() << "allocations are counted without the address sanitizer";
  auto graph = HeroGraph();
  graph->AddTransition("idle", "idle")
      .WhenTrigger("a trigger name too long for any small string buffer")
      .CrossFade(0.1f);
  animator->SetController(graph);
  animator->Step(kFrame);  // binds
  const long before = g_allocations.load();
  for (int round = 0; round < 20; ++round) {
    animator->SetTrigger(round % 2 ? "wave"
                                   : "a trigger name too long for any small string buffer");
    animator->SetBool("isRunning", round % 3 == 0);
    for (int i = 0; i < 40; ++i) animator->Step(kFrame);
    animator->SetTrigger("fall");
    for (int i = 0; i < 20; ++i) animator->Step(kFrame);
  }
  EXPECT_EQ(g_allocations.load(), before);
  EXPECT_EQ(animator->History().Size(), AnimatorHistory::kCapacity) << "the steps did transitions";
}

}  // namespace
}  // namespace Engine
