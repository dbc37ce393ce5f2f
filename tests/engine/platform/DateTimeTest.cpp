/*
 * Checks calendar and clock behaviour against fixed Unix millisecond values and ISO 8601 texts.
 * Most cases go through Parse and are read back with ToIso8601, so a wrong instant, kind or offset
 * shows up as a differing string. The clock tests change process-wide state, the fixed time and
 * the TZ variable, and put it back before they end, so that later tests see the real clock.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string>

#include "engine/platform/Clock.h"
#include "engine/platform/DateTime.h"

namespace Engine {
namespace {

using namespace std::chrono_literals;

// Reports a bad literal as a test failure, then carries on with a default DateTime. ASSERT_TRUE
// can't be used here, because it returns without a value.
DateTime Parse(const char* text) {
  const std::optional<DateTime> time = DateTime::ParseIso8601(text);
  EXPECT_TRUE(time.has_value()) << text;
  return time.value_or(DateTime());
}

TEST(DateTimeTest, CalendarBreakdownInItsOwnOffset) {
  struct Case {
    std::int64_t unix_ms;
    int offset;
    CalendarDate expected;
  };
  // The last number of each expected date is the weekday with Sunday as 0: 1970-01-01 was a
  // Thursday, hence 4. The case at -1 ms needs rounding towards the past; rounding towards zero
  // would land in 1970.
  const Case cases[] = {
      {0, 0, {1970, 1, 1, 0, 0, 0, 0, 4}},
      {951782400000, 0, {2000, 2, 29, 0, 0, 0, 0, 2}},
      {-1, 0, {1969, 12, 31, 23, 59, 59, 999, 3}},
      {1709591400000, 180, {2024, 3, 5, 1, 30, 0, 0, 2}},     // east of UTC, next day
      {1704074400000, -300, {2023, 12, 31, 21, 0, 0, 0, 0}},  // west of UTC, previous year
  };
  for (const Case& c : cases)
    EXPECT_EQ(DateTime::Local(c.unix_ms, c.offset).Calendar(), c.expected)
        << c.unix_ms << " at " << c.offset;
}

TEST(DateTimeTest, IsoTextRoundTripsInstantKindAndOffset) {
  struct Case {
    const char* text;
    std::int64_t unix_ms;
    DateTimeKind kind;
    int offset;
  };
  // A zero offset written as +00:00 stays Local, while Z gives Utc, so the kind has to survive
  // separately from the offset. Minutes take the sign of the whole offset: -05:30 is -(5 * 60 +
  // 30) = -330.
  const Case cases[] = {
      {"2024-03-05T08:00:00.000+03:00", 1709614800000, DateTimeKind::Local, 180},
      {"2024-02-29T12:34:56.789-05:30", 1709229896789, DateTimeKind::Local, -330},
      {"1969-12-31T23:59:59.999Z", -1, DateTimeKind::Utc, 0},
      {"1970-01-01T00:00:00.000+00:00", 0, DateTimeKind::Local, 0},
  };
  for (const Case& c : cases) {
    const DateTime time = Parse(c.text);
    EXPECT_EQ(time.UnixMilliseconds(), c.unix_ms) << c.text;
    EXPECT_EQ(time.Kind(), c.kind) << c.text;
    EXPECT_EQ(time.OffsetMinutes(), c.offset) << c.text;
    EXPECT_EQ(time.ToIso8601(), c.text);
  }
}

TEST(DateTimeTest, ParseAcceptsOtherFractionsAndCompactOffsets) {
  EXPECT_EQ(Parse("2024-03-05T08:00:00+0300").ToIso8601(), "2024-03-05T08:00:00.000+03:00");
  EXPECT_EQ(Parse("2024-03-05T08:00:00.5Z").ToIso8601(), "2024-03-05T08:00:00.500Z");
  // Digits past the milliseconds are cut off, not rounded: .1239999 gives 123, not 124.
  EXPECT_EQ(Parse("2024-03-05T08:00:00.1239999Z").ToIso8601(), "2024-03-05T08:00:00.123Z");
}

TEST(DateTimeTest, ParseRejectsMalformedAndImpossibleTimes) {
  for (const char* text :
       {"", "2024-03-05", "2024-03-05T08:00:00", "2024-03-05 08:00:00Z", "2024-3-05T08:00:00Z",
        "2024-02-30T00:00:00Z", "2023-02-29T00:00:00Z", "2024-13-01T00:00:00Z",
        "2024-03-05T24:00:00Z", "2024-03-05T08:60:00Z", "2024-03-05T08:00:00.Z",
        "2024-03-05T08:00:00+3:00", "2024-03-05T08:00:00+24:00", "2024-03-05T08:00:00Zjunk"})
    EXPECT_FALSE(DateTime::ParseIso8601(text).has_value()) << text;
}

TEST(DateTimeTest, TomorrowAtATimeOfDayStaysInTheLocalOffset) {
  struct Case {
    const char* now;
    const char* expected;
  };
  const Case cases[] = {
      {"2024-03-05T08:00:00.000+03:00", "2024-03-06T10:00:00.000+03:00"},
      {"2024-02-28T23:30:00.000+03:00", "2024-02-29T10:00:00.000+03:00"},
      {"2024-03-01T01:00:00.000+03:00", "2024-03-02T10:00:00.000+03:00"},  // still Feb 29 in UTC
      {"2023-12-31T22:00:00.000-05:00", "2024-01-01T10:00:00.000-05:00"},
  };
  // Date() goes back to midnight in the value's own offset, then 24 hours and 600 minutes lead to
  // 10:00 the next day. In the third case, cutting at UTC midnight would start from Feb 29 and end
  // a day early.
  for (const Case& c : cases)
    EXPECT_EQ((Parse(c.now).Date() + 24h + 600min).ToIso8601(), c.expected) << c.now;
}

TEST(DateTimeTest, ComparesInstantsAcrossOffsets) {
  const DateTime moscow = Parse("2024-03-05T08:00:00.000+03:00");
  const DateTime utc = Parse("2024-03-05T05:00:00.000Z");
  // Equality looks at the instant alone: 08:00 at +03:00 and 05:00 in UTC are equal although kind
  // and offset differ.
  EXPECT_EQ(moscow, utc);
  EXPECT_LT(utc, moscow + 1ms);
  EXPECT_EQ(Parse("2024-03-06T05:00:00.000Z") - moscow, std::chrono::milliseconds(24h));
}

TEST(ClockTest, FixedTimeStaysUntilReset) {
  Clock::Set(Parse("2024-03-05T08:00:00.000+03:00"));
  EXPECT_EQ(Clock::LocalNow().ToIso8601(), "2024-03-05T08:00:00.000+03:00");
  EXPECT_EQ(Clock::UtcNow().ToIso8601(), "2024-03-05T05:00:00.000Z");

  // A fixed time given in UTC still comes back from LocalNow as Local, with offset zero.
  Clock::Set(Parse("2024-03-05T05:00:00.000Z"));
  EXPECT_EQ(Clock::LocalNow().Kind(), DateTimeKind::Local);
  EXPECT_EQ(Clock::LocalNow().ToIso8601(), "2024-03-05T05:00:00.000+00:00");

  Clock::Reset();
  const auto system = std::chrono::system_clock::now();
  const auto utc = std::chrono::system_clock::time_point(
      std::chrono::milliseconds(Clock::UtcNow().UnixMilliseconds()));
  // The two clocks are read one after the other and UtcNow has only milliseconds, so the
  // difference may have either sign.
  EXPECT_LT(std::chrono::abs(utc - system), 5s);
}

TEST(ClockTest, SystemLocalTimeCarriesTheZoneOffset) {
  const char* saved = std::getenv("TZ");
  // The text is copied because setenv may invalidate the pointer from getenv. After that, saved
  // only tells whether the variable existed.
  const std::string previous = saved ? saved : "";
  ::setenv("TZ", "XYZ-9", 1);  // POSIX form: nine hours east of UTC
  ::tzset();
  Clock::Reset();
  // Taken while the test zone is active and checked after the old zone is back, so the offset must
  // be stored in the value.
  const DateTime local = Clock::LocalNow();
  if (saved)
    ::setenv("TZ", previous.c_str(), 1);
  else
    ::unsetenv("TZ");
  ::tzset();
  EXPECT_EQ(local.OffsetMinutes(), 9 * 60);
  EXPECT_EQ(local.Kind(), DateTimeKind::Local);
}

}  // namespace
}  // namespace Engine
