/*
 * Checks two ways of choosing at random: a list that hands out its elements in a shuffled cycle,
 * and an index choice in proportion to weights. The list is shuffled in place, so the tests
 * compare what Get returns with the list's own element order and read its index and last_shuffled
 * state directly. The weight tests follow the path of a draw: the cumulative table, the search in
 * it, then the frequencies that come out.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/format/Random.h"
#include "foundation/RandomList.h"
#include "foundation/WeightedRandom.h"

namespace TOLM {
namespace {

std::vector<int> Take(RandomList<int>& list, int count) {
  std::vector<int> taken;
  for (int i = 0; i < count; ++i) taken.push_back(list.Get());
  return taken;
}

TEST(RandomListTest, ElementsComeOnceEachInAShuffledOrderThatRepeats) {
  Engine::Random::Seed(3);
  RandomList<int> list{10, 20, 30};
  const std::vector<int> round = Take(list, 3);
  const std::vector<int> shuffled(list.begin(), list.end());
  // Get moves the index on before it reads, so three draws read positions 1, 2 and then 0.
  EXPECT_EQ(round, (std::vector<int>{shuffled[1], shuffled[2], shuffled[0]}))
      << "after a shuffle the order starts with the second element";
  std::vector<int> sorted = round;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<int>{10, 20, 30}));
  // Running past the end wraps round without a new shuffle, so six more draws give the first round
  // twice.
  EXPECT_EQ(Take(list, 6),
            (std::vector<int>{round[0], round[1], round[2], round[0], round[1], round[2]}));
}

TEST(RandomListTest, GrowingByOneKeepsTheOrderAndByTwoReshuffles) {
  RandomList<int> list{1, 2, 3};
  list.Get();
  // Copied after a Get, when the first shuffle is already done.
  const std::vector<int> order(list.begin(), list.end());
  list.push_back(4);
  list.Get();
  EXPECT_EQ(std::vector<int>(list.begin(), list.begin() + 3), order);
  // Size 4 against a shuffled size of 3 is tolerated. The next push makes it 5 against 3, which
  // reshuffles and restarts the walk, so that Get ends on index 1.
  EXPECT_EQ(list.last_shuffled, 3);
  list.push_back(5);
  list.Get();
  EXPECT_EQ(list.last_shuffled, 5);
  EXPECT_EQ(list.index, 1);
}

TEST(RandomListTest, ShrinkingByOneStaysInsideTheList) {
  RandomList<int> list{1, 2, 3};
  Take(list, 2);  // index 2: the last element
  list.pop_back();
  const int next = list.Get();
  // With two elements left, index 2 is out of range, so the step has to wrap to 0.
  EXPECT_EQ(next, list[0]);
  EXPECT_EQ(list.last_shuffled, 3) << "no reshuffle for one element less";
}

TEST(RandomListTest, ForcedShuffleAndEmptyList) {
  RandomList<std::string> empty;
  EXPECT_EQ(empty.Get(), "");
  RandomList<int> list{1, 2, 3};
  Take(list, 2);
  list.ForceShuffle();
  // The forced shuffle is only marked here, by negating the size. The next Get carries it out and
  // starts again at index 1.
  EXPECT_EQ(list.last_shuffled, -3);
  const int next = list.Get();
  EXPECT_EQ(list.index, 1);
  EXPECT_EQ(next, list[1]);
}

TEST(WeightedRandomTest, LookupsAreCumulativeShares) {
  const float weights[] = {1, 1, 2};
  // The running sums 1, 2, 4 are divided by the total of 4.
  EXPECT_EQ(WeightedRandom::CalcLookups(weights), (std::vector<float>{0.25f, 0.5f, 1.0f}));
  const float none[] = {0, 0};
  EXPECT_TRUE(WeightedRandom::CalcLookups(none).empty()) << "nothing can be chosen";
  // -1 means no choice, so a caller has to test for it before using the result as an index.
  EXPECT_EQ(WeightedRandom::RandomW(none), -1);
  EXPECT_EQ(WeightedRandom::RandomW({}), -1);
  EXPECT_EQ(WeightedRandom::PrecalculatedRandomW({}), -1);
}

TEST(WeightedRandomTest, SearchFindsTheRangeHoldingTheNeedle) {
  const float lookups[] = {0.25f, 0.5f, 0.75f, 1.0f};
  // Each entry is the inclusive upper end of its range: 0.25 still belongs to index 0, while 0.3
  // belongs to index 1.
  const std::pair<float, int> cases[] = {{0.0f, 0}, {0.25f, 0}, {0.3f, 1},  {0.5f, 1},
                                         {0.6f, 2}, {0.75f, 2}, {0.76f, 3}, {1.0f, 3}};
  for (const auto& [needle, index] : cases)
    EXPECT_EQ(WeightedRandom::BinarySearch(needle, lookups), index) << needle;
  const float single[] = {1.0f};
  EXPECT_EQ(WeightedRandom::BinarySearch(0.9f, single), 0);
  const float short_of_one[] = {0.2f, 0.4f};
  EXPECT_EQ(WeightedRandom::BinarySearch(0.9f, short_of_one), 1) << "never past the table";
}

TEST(WeightedRandomTest, ChoicesFollowTheWeights) {
  Engine::Random::Seed(11);
  const float weights[] = {1, 1, 2};
  int counts[3] = {};
  constexpr int kDraws = 20000;
  for (int i = 0; i < kDraws; ++i) {
    const int index = WeightedRandom::RandomW(weights);
    ASSERT_GE(index, 0);
    ASSERT_LT(index, 3);
    ++counts[index];
  }
  // Shares of 1/4, 1/4 and 1/2 of 20000 draws are 5000, 5000 and 10000. The fixed seed makes the
  // counts repeatable.
  EXPECT_NEAR(counts[0], kDraws / 4, 400);
  EXPECT_NEAR(counts[1], kDraws / 4, 400);
  EXPECT_NEAR(counts[2], kDraws / 2, 400);
}

}  // namespace
}  // namespace TOLM
