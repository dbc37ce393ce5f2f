/*
 * Tests the callback list behind the ad events, then two AdsInterop events built on it. The first
 * three tests use lists of their own; the last one uses static lists, so it has to take its
 * handlers off again, as they capture a local vector.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "ads/AdsInterop.h"
#include "ads/CallbackList.h"
#include "engine/log/LogCapture.h"

namespace TOLM::ADS::Core {
namespace {

using Handler = CallbackList<>::Handler;

TEST(CallbackListTest, AFailingHandlerIsLoggedAndEndsTheWalk) {
  Engine::LogCapture log;
  CallbackList<> list;
  std::string calls;
  list += Handler([&] { calls += "a"; });
  list += Handler([&] {
    calls += "b";
    throw std::runtime_error("provider gone");
  });
  list += Handler([&] { calls += "c"; });
  // The exception does not leave Invoke, and the third handler is not reached.
  list.Invoke();
  EXPECT_EQ(calls, "ab");
  EXPECT_TRUE(log.Contains(Engine::LogType::Exception, "AdsInterop runtime_error - provider gone"));
  list.Invoke();  // nothing was dropped
  EXPECT_EQ(calls, "abab");
}

TEST(CallbackListTest, UnsubscribingRemovesTheLastEqualHandler) {
  CallbackList<int> list;
  std::vector<std::string> calls;
  const CallbackList<int>::Handler first = [&](int n) {
    calls.push_back("first " + std::to_string(n));
  };
  const CallbackList<int>::Handler second = [&](int n) {
    calls.push_back("second " + std::to_string(n));
  };
  list += first;
  list += second;
  list += first;
  // The list holds first, second, first. Dropping the last match leaves first, second; dropping
  // the earlier one would call them the other way round.
  list -= first;
  list.Invoke(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "second 1"}));
  list -= first;
  list -= second;
  EXPECT_FALSE(list);
}

TEST(CallbackListTest, SubscriptionsFromManyThreadsAreAllKept) {
  CallbackList<> list;
  std::atomic<int> calls{0};
  constexpr int kThreads = 4;
  constexpr int kEach = 200;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&] {
      // Four threads add 200 handlers each, so a single lost subscription would leave the count
      // below 800.
      for (int i = 0; i < kEach; ++i) list += Handler([&] { ++calls; });
    });
  // Joined before the walk, so that all subscriptions are in when it begins.
  for (std::thread& thread : threads) thread.join();
  list.Invoke();
  EXPECT_EQ(calls, kThreads * kEach);
}

TEST(AdsInteropTest, ShownEventsReachTheirSubscribersUntilUnsubscribed) {
  std::vector<std::string> heard;
  const Handler interstitial = [&] { heard.push_back("interstitial"); };
  const Handler rewarded = [&] { heard.push_back("rewarded"); };
  AdsInterop::OnInterstitialShown(interstitial);
  AdsInterop::OnRewardedShown(rewarded);
  AdsInterop::interstitialShown.Invoke();
  AdsInterop::rewardedShown.Invoke();
  // The same Handler objects are passed again with false, which unsubscribes them, so the second
  // round of Invoke calls adds nothing.
  AdsInterop::OnInterstitialShown(interstitial, false);
  AdsInterop::OnRewardedShown(rewarded, false);
  AdsInterop::interstitialShown.Invoke();
  AdsInterop::rewardedShown.Invoke();
  EXPECT_EQ(heard, (std::vector<std::string>{"interstitial", "rewarded"}));
}

}  // namespace
}  // namespace TOLM::ADS::Core
