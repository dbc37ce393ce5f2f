/*
 * Seeds the engine's shared random generator and compares what it then yields. The generator has
 * no instance, so each test seeds it first and the order of draws after a seed is part of what is
 * checked. Exact values pin the raw sequence, two special seeds pin the ends of float ranges, and
 * long runs pin bounds and spread.
 */
#include "engine/format/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>
#include <vector>

namespace Engine {
namespace {

// Seeding replaces the shared state, so the result depends on seed alone, whatever was drawn
// before.
std::vector<std::uint64_t> Draws(std::uint64_t seed, int count) {
  Random::Seed(seed);
  std::vector<std::uint64_t> draws;
  for (int i = 0; i < count; ++i) draws.push_back(Random::Next());
  return draws;
}

TEST(RandomTest, MatchesTheReferenceGenerator) {
  // xoshiro256** seeded through splitmix64 (whose first outputs for 1234567 are the published
  // 6457827717110365317, 3203168211198807973, ...), from an independent implementation.
  EXPECT_EQ(Draws(1234567, 4),
            (std::vector<std::uint64_t>{3504822795582309479ULL, 1819558768956484042ULL,
                                        1250851346055027673ULL, 16940231675099994102ULL}));
}

TEST(RandomTest, SameSeedSameSequence) {
  const auto first = Draws(99, 50);
  EXPECT_EQ(Draws(99, 50), first);
  EXPECT_NE(Draws(100, 50), first);
  Random::Seed(5);
  const float value = Random::Value();
  const int index = Random::Range(0, 1000);
  const float position = Random::Range(-3.0f, 3.0f);
  // The draws below must repeat the order of those above, as each call moves the shared state on.
  Random::Seed(5);
  EXPECT_EQ(Random::Value(), value);
  EXPECT_EQ(Random::Range(0, 1000), index);
  EXPECT_EQ(Random::Range(-3.0f, 3.0f), position);
}

// Seeds whose first 24-bit draw is all ones / all zeros, found by search.
constexpr std::uint64_t kSeedTop = 8280086;
constexpr std::uint64_t kSeedBottom = 15115159;

TEST(RandomTest, FloatRangesIncludeBothEnds) {
  const struct {
    float min;
    float max;
  } ranges[] = {{0.0f, 1.0f}, {0.1f, 0.7f}, {-2.5f, 7.25f}, {7.25f, -2.5f}, {3.0f, 3.0f}};
  for (const auto& r : ranges) {
    // Only the first draw after this seed is known to be extreme, so every check reseeds. In the
    // row {7.25, -2.5} the top draw gives -2.5: the ends follow argument order, not size.
    Random::Seed(kSeedTop);
    EXPECT_EQ(Random::Range(r.min, r.max), r.max);
    Random::Seed(kSeedBottom);
    EXPECT_EQ(Random::Range(r.min, r.max), r.min);
  }
  Random::Seed(kSeedTop);
  EXPECT_EQ(Random::Value(), 1.0f);
  Random::Seed(kSeedBottom);
  EXPECT_EQ(Random::Value(), 0.0f);
}

TEST(RandomTest, FloatRangesStayInside) {
  Random::Seed(1);
  for (int i = 0; i < 10000; ++i) {
    const float value = Random::Range(0.1f, 0.7f);
    ASSERT_GE(value, 0.1f);
    ASSERT_LE(value, 0.7f);
    const float reversed = Random::Range(1.0f, -1.0f);
    ASSERT_GE(reversed, -1.0f);
    ASSERT_LE(reversed, 1.0f);
  }
}

TEST(RandomTest, IntRangesAreUniformAndExcludeTheTop) {
  Random::Seed(2);
  std::array<int, 3> counts{};
  for (int i = 0; i < 30000; ++i) {
    const int value = Random::Range(-1, 2);
    ASSERT_GE(value, -1);
    ASSERT_LT(value, 2);
    // value + 1 maps -1, 0 and 1 to slots 0, 1 and 2; the asserts above end the test before a
    // stray value could index outside.
    ++counts[static_cast<std::size_t>(value + 1)];
  }
  for (const int count : counts) {
    // The mean is 30000 / 3 = 10000 with a standard deviation near 82, so 500 either way is about
    // six deviations.
    EXPECT_GT(count, 9500);
    EXPECT_LT(count, 10500);
  }
}

TEST(RandomTest, IntRangeEdges) {
  Random::Seed(3);
  EXPECT_EQ(Random::Range(5, 5), 5);
  // An empty or reversed int range gives its first argument, while the float overload spans
  // reversed ends.
  EXPECT_EQ(Random::Range(5, 4), 5);
  EXPECT_EQ(Random::Range(INT_MAX - 1, INT_MAX), INT_MAX - 1);
  int negative = 0;
  for (int i = 0; i < 1000; ++i) {
    // This span is 4294967295 wide, more than an int holds, so the width cannot be computed in
    // signed arithmetic.
    const int value = Random::Range(INT_MIN, INT_MAX);
    ASSERT_NE(value, INT_MAX);
    if (value < 0) ++negative;
  }
  EXPECT_GT(negative, 400);
  EXPECT_LT(negative, 600);
}

}  // namespace
}  // namespace Engine
