/*
 * Checks that a bound animator makes no heap allocations while it steps, takes triggers and
 * changes state, by comparing the allocation count before and after.
 */
#include "AnimatorFixture.h"
#include "tests/support/CountingNew.h"

namespace Engine {
namespace {

TEST_F(AnimatorTest, SteadyStepsAndTransitionsAllocateNothing) {
  auto graph = HeroGraph();
  // A long name would need heap memory if setting or matching the trigger copied it into a string.
  graph->AddTransition("idle", "idle")
      .WhenTrigger("a trigger name too long for any small string buffer")
      .CrossFade(0.1f);
  animator->SetController(graph);
  constexpr auto kStep = static_cast<float>(kFrame);
  animator->Step(kStep);  // binds
  const long before = ::Testing::Allocations();
  for (int round = 0; round < 20; ++round) {
    animator->SetTrigger(round % 2 ? "wave"
                                   : "a trigger name too long for any small string buffer");
    animator->SetBool("isRunning", round % 3 == 0);
    // 40 steps last 0.67 s and outlast the 0.5 s wave.
    for (int i = 0; i < 40; ++i) animator->Step(kStep);
    animator->SetTrigger("fall");
    for (int i = 0; i < 20; ++i) animator->Step(kStep);
  }
  EXPECT_EQ(::Testing::Allocations(), before);
  EXPECT_EQ(animator->History().Size(), AnimatorHistory::kCapacity) << "the steps did transitions";
}

}  // namespace
}  // namespace Engine
