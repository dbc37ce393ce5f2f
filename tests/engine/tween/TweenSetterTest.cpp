/*
 * Wraps lambdas in TweenSetter, calls them with packed TweenValues and checks that the right typed
 * value arrives. The shared_ptr use counts then show that moving a setter hands over its captured
 * state without copying or leaking it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "engine/tween/TweenSetter.h"

namespace Engine {
namespace {

TEST(TweenSetterTest, SmallAndLargeCallablesWriteTheUnpackedValue) {
  Vector3 small_target;
  TweenSetter small = TweenSetter::Of<Vector3>([&small_target](Vector3 v) { small_target = v; });
  auto shared = std::make_shared<Color>();
  TweenSetter large = TweenSetter::Of<Color>([shared](Color c) { *shared = c; });
  small(TweenValue::Of(Vector3{1, 2, 3}));
  large(TweenValue::Of(Color(0.1f, 0.2f, 0.3f, 0.4f)));
  EXPECT_EQ(small_target, (Vector3{1, 2, 3}));
  EXPECT_EQ(*shared, Color(0.1f, 0.2f, 0.3f, 0.4f));
}

TEST(TweenSetterTest, HeldStateMovesWithTheSetterAndIsReleasedOnce) {
  auto counter = std::make_shared<int>(0);
  {
    TweenSetter first = TweenSetter::Of<float>([counter](float) { ++*counter; });
    // One owner is the local pointer, the other the copy captured in the setter. The count must
    // still be 2 after a move construction and a move assignment.
    EXPECT_EQ(counter.use_count(), 2);
    TweenSetter second = std::move(first);
    first(TweenValue::Of(1.0f));  // moved-from: does nothing
    second(TweenValue::Of(1.0f));
    EXPECT_EQ(*counter, 1);
    TweenSetter third;
    third = std::move(second);
    third(TweenValue::Of(1.0f));
    EXPECT_EQ(*counter, 2);
    EXPECT_EQ(counter.use_count(), 2);
  }
  // Three setters have been destroyed by now, but the captured pointer was released just once.
  EXPECT_EQ(counter.use_count(), 1);
}

}  // namespace
}  // namespace Engine
