/*
 * Checks the small helpers of the foundation: text, list and enum functions, the binary form of
 * times, times kept in the preferences, and a store of named values. Most are pure functions
 * compared with fixed results. The time tests need more: a running harness, because saving waits
 * for the next frame, and a clock set by hand, so that a delay can be tested to the millisecond.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/content/PrefsStore.h"
#include "engine/platform/Clock.h"
#include "foundation/BufferManager.h"
#include "foundation/DateTimeBinary.h"
#include "foundation/Language.h"
#include "foundation/NextFrameCall.h"
#include "foundation/TransitionMethod.h"
#include "foundation/Utils.h"
#include "tests/support/Harness.h"

namespace TOLM {
namespace {

using Engine::DateTime;
using namespace std::chrono_literals;

TEST(UtilsTest, ThePlatformAndTheEditorFlagFollowTheRunningPlatform) {
  Testing::Harness harness;
  // One player and one editor, so the flag is seen both ways.
  for (auto platform : {Engine::RuntimePlatform::Android, Engine::RuntimePlatform::LinuxEditor}) {
    harness.SetPlatform(platform);
    EXPECT_EQ(Utils::GetTargetPlatform(), platform);
    EXPECT_EQ(Utils::isEditor(), platform == Engine::RuntimePlatform::LinuxEditor);
  }
}

TEST(UtilsTest, CalcMultiplierIsTheSpeedThatCoversTheDistance) {
  // Distance divided by duration: 1 / 0.5 = 2. Going back from 1 to 0 gives 2 as well, so the
  // result has no sign.
  EXPECT_FLOAT_EQ(Utils::CalcMultiplier(0.0f, 1.0f, 0.5f), 2.0f);
  EXPECT_FLOAT_EQ(Utils::CalcMultiplier(1.0f, 0.0f, 0.5f), 2.0f);
  // A duration of zero gives 0 instead of a division by zero.
  EXPECT_FLOAT_EQ(Utils::CalcMultiplier(0.0f, 1.0f, 0.0f), 0.0f);
  // The differences 3 and 4 make a distance of 5, and over 2 seconds that is 2.5.
  EXPECT_FLOAT_EQ(Utils::CalcMultiplier(Engine::Vector3{1, 1, 0}, {4, 5, 0}, 2.0f), 2.5f);
  EXPECT_FLOAT_EQ(Utils::CalcMultiplier(Engine::Vector3{1, 1, 0}, {4, 5, 0}, 0.0f), 0.0f);
}

TEST(UtilsTest, Md5SumIsLowerCaseHex) {
  EXPECT_EQ(Utils::Md5Sum(""), "d41d8cd98f00b204e9800998ecf8427e");
  // The second byte is 01, so each byte has to be written with two digits.
  EXPECT_EQ(Utils::Md5Sum("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(UtilsTest, ListHelpers) {
  EXPECT_EQ(Utils::ConvertToString(std::vector<std::string>{"a", "b"}),
            "Length = 2\n0:\ta\n1:\tb\n");
  EXPECT_EQ(Utils::ConvertToString(std::vector<float>{0.5f, 2.0f}), "Length = 2\n0:\t0.5\n1:\t2\n");
  EXPECT_EQ(Utils::ConvertToString(std::vector<int>{}), "Length = 0\n");

  const std::vector<int> items{1, 2};
  EXPECT_EQ(Utils::CopyAndAddToEnd(items, 3), (std::vector<int>{1, 2, 3}));
  // The helper returns a new list and leaves its input alone.
  EXPECT_EQ(items, (std::vector<int>{1, 2}));
  EXPECT_EQ(Utils::CopyAndAddToEnd(std::vector<int>{}, 7), (std::vector<int>{7}));
}

TEST(UtilsTest, EnumNamesIgnoreCaseAndFallBack) {
  EXPECT_EQ(Utils::ToEnum("tween", TransitionMethod::Default), TransitionMethod::Tween);
  EXPECT_EQ(Utils::ToEnum("NONE", TransitionMethod::Default), TransitionMethod::None);
  // No method has this name, so the given fallback comes back.
  EXPECT_EQ(Utils::ToEnum("fade", TransitionMethod::Default), TransitionMethod::Default);
  EXPECT_EQ(Utils::ToEnum("english", Localization::Language::None),
            Localization::Language::English);
  std::set<std::string> names;
  // Stores the name and not the value, which lets one set hold entries from different
  // enumerations.
  Utils::Add(names, Localization::Language::Hindi);
  Utils::Add(names, TransitionMethod::Tween);
  EXPECT_EQ(names, (std::set<std::string>{"Hindi", "Tween"}));
}

TEST(UtilsTest, ShuffleGivesEveryOrderAboutEqually) {
  Engine::Random::Seed(7);
  std::map<std::vector<int>, int> seen;
  constexpr int kRuns = 6000;
  for (int i = 0; i < kRuns; ++i) {
    std::vector<int> items{0, 1, 2};
    Utils::ShuffleThis(items);
    ++seen[items];
  }
  // Checked apart from the counts, because an order that never came up would have no entry in the
  // loop below.
  ASSERT_EQ(seen.size(), 6u) << "every order of three must be possible";
  // Three elements have 6 orders, so 6000 runs give about 1000 each.
  for (const auto& [order, count] : seen) EXPECT_NEAR(count, kRuns / 6, 150);
}

TEST(UtilsTest, LogExceptionWritesThePrefixedFailure) {
  Testing::Harness harness;
  Utils::LogException(std::runtime_error("boom"), "Probe");
  EXPECT_TRUE(harness.Log().ContainsSubstring(Engine::LogType::Exception, "Probe "));
  EXPECT_TRUE(harness.Log().ContainsSubstring(Engine::LogType::Exception, "boom"));
}

TEST(DateTimeBinaryTest, KindSitsInTheTopBitsAboveTicksSinceYearOne) {
  // The number of 100-nanosecond ticks from the start of year 1 to the start of 1970, which is
  // millisecond 0 of the engine's time.
  constexpr std::int64_t kEpochTicks = 621'355'968'000'000'000;
  EXPECT_EQ(DateTimeBinary::Encode(DateTime::Utc(0)), kEpochTicks | (std::int64_t{1} << 62));
  // Bit 63 marks a local time, bit 62 a UTC one. The offset of 180 minutes does not change the
  // ticks, so they count the instant and not the local clock.
  EXPECT_EQ(DateTimeBinary::Encode(DateTime::Local(0, 180)), kEpochTicks | INT64_MIN);
  const DateTime local = DateTime::Local(1'700'000'123'456, 180);
  // The offset is not stored; the decoder takes it from its caller. The time still equals the
  // original because equality goes by the instant.
  const auto back = DateTimeBinary::Decode(DateTimeBinary::Encode(local), -60);
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, local);
  EXPECT_EQ(back->Kind(), Engine::DateTimeKind::Local);
  EXPECT_EQ(back->OffsetMinutes(), -60);
  EXPECT_FALSE(DateTimeBinary::Decode(kEpochTicks, 0)) << "no kind";
  // Bit 62 is set, so the kind is valid, but the remaining bits are all ones and exceed the range
  // of times.
  EXPECT_FALSE(DateTimeBinary::Decode(INT64_MAX, 0)) << "past the last time";
}

class TimePrefsTest : public ::testing::Test {
 protected:
  TimePrefsTest() {
    harness.AddScene("InitScene", [] {});
    harness.Start();
    NextFrameCall::CheckAgent();  // as start-up makes it
    // Set after the start, so that the tests begin at exactly this time.
    Engine::Clock::Set(start);
  }
  // The clock is static and would otherwise stay frozen for later tests.
  ~TimePrefsTest() override { Engine::Clock::Reset(); }

  void AdvanceClock(std::chrono::milliseconds delta) { Engine::Clock::Set(start + delta); }

  Testing::Harness harness;
  const DateTime start = DateTime::Local(1'700'000'000'000, 180);
};

TEST_F(TimePrefsTest, StoredTimePassesAfterTheDelayAndIsSaved) {
  Utils::SetCurrentTimeToPref("lastCheck");
  EXPECT_EQ(Engine::PrefsStore::GetString("lastCheck"),
            std::to_string(DateTimeBinary::Encode(start)));
  // The value is readable at once, but saving is left to the next frame.
  harness.RunFrames(1);
  EXPECT_EQ(Engine::PrefsStore::SaveCount(), 1);

  AdvanceClock(24h);
  // A plain number counts days, a chrono value is taken as it is. The last argument is the answer
  // for an unreadable time; it is the opposite of the expected result, so the fallback cannot pass
  // for a real comparison.
  EXPECT_FALSE(Utils::HasTimePassed("lastCheck", 1, true)) << "exactly one day is not later";
  AdvanceClock(24h + 1ms);
  EXPECT_TRUE(Utils::HasTimePassed("lastCheck", 1, false));
  EXPECT_FALSE(Utils::HasTimePassed("lastCheck", 2, true));
  EXPECT_TRUE(Utils::HasTimePassed("lastCheck", 1h, false));
}

TEST_F(TimePrefsTest, TheStoredInstantCountsWhateverTheOffsetNow) {
  Utils::SetCurrentTimeToPref("t");
  // One second later, but the offset moves from +180 to -300 minutes, so the local clock reads
  // almost eight hours earlier. Only the instant may count.
  Engine::Clock::Set(DateTime::Local(start.UnixMilliseconds() + 1000, -300));
  EXPECT_FALSE(Utils::HasTimePassed("t", 2s, true));
  EXPECT_TRUE(Utils::HasTimePassed("t", 500ms, false));
}

TEST_F(TimePrefsTest, UnreadableTimesGiveTheDefault) {
  // Zero is a number but has no kind bits, and the last one lies past the largest time, so both
  // fail in the decoder and not in reading the number.
  const char* texts[] = {"", "not a number", "12.5", "0", "9223372036854775807"};
  for (const char* text : texts) {
    Engine::PrefsStore::SetString("t", text);
    EXPECT_TRUE(Utils::HasTimePassed("t", 1, true)) << '"' << text << '"';
    EXPECT_FALSE(Utils::HasTimePassed("t", 1h, false)) << '"' << text << '"';
  }
  EXPECT_TRUE(Utils::HasTimePassed("missing", 1, true));
}

TEST(BufferManagerTest, ValuesComeBackOnlyAsTheirOwnType) {
  BufferManager::SetVar("score", 5);
  // Wrapped in std::string because the lookup below asks for exactly that type.
  BufferManager::SetVar("name", std::string("Flumo"));
  EXPECT_EQ(BufferManager::GetVar<int>("score"), 5);
  EXPECT_EQ(BufferManager::GetVar<std::string>("name"), "Flumo");
  // An int is not converted to float; the caller's default comes back instead.
  EXPECT_EQ(BufferManager::GetVar<float>("score", -1.0f), -1.0f) << "another type";
  EXPECT_EQ(BufferManager::GetVar<int>("absent", 9), 9);
  BufferManager::RemoveVar("score");
  BufferManager::RemoveVar("name");
  EXPECT_EQ(BufferManager::GetVar<int>("score", 9), 9);
  BufferManager::SetVar("again", 1);
  EXPECT_EQ(BufferManager::GetVar<int>("again"), 1) << "the dropped table comes back";
  BufferManager::RemoveVar("again");
}

}  // namespace
}  // namespace TOLM
