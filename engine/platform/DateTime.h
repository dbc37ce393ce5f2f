#pragma once
#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

enum class DateTimeKind { Utc, Local };

// A calendar breakdown of a time in its own offset.
struct CalendarDate {
  int year = 1970;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
  int day_of_week = 4;  // 0 is Sunday
  friend bool operator==(const CalendarDate&, const CalendarDate&) = default;
};

// An instant (milliseconds since 1970-01-01 00:00 UTC) seen from a fixed UTC offset. Local times
// carry the offset they were read with; comparisons look at the instant only.
class DateTime {
 public:
  constexpr DateTime() = default;
  static constexpr DateTime Utc(std::int64_t unix_milliseconds) {
    return DateTime(unix_milliseconds, 0, DateTimeKind::Utc);
  }
  static constexpr DateTime Local(std::int64_t unix_milliseconds, int offset_minutes) {
    return DateTime(unix_milliseconds, offset_minutes, DateTimeKind::Local);
  }

  constexpr std::int64_t UnixMilliseconds() const { return unix_ms_; }
  constexpr int OffsetMinutes() const { return offset_minutes_; }
  constexpr DateTimeKind Kind() const { return kind_; }

  CalendarDate Calendar() const;
  // Midnight of the same calendar day, same offset.
  DateTime Date() const;

  // "2024-03-05T08:00:00.000+03:00", or "...Z" for UTC times.
  std::string ToIso8601() const;
  // Reads what ToIso8601 writes; also fewer or more second fractions and "+hhmm" offsets.
  static std::optional<DateTime> ParseIso8601(std::string_view text);

  friend constexpr DateTime operator+(DateTime time, std::chrono::milliseconds delta) {
    time.unix_ms_ += delta.count();
    return time;
  }
  friend constexpr std::chrono::milliseconds operator-(DateTime a, DateTime b) {
    return std::chrono::milliseconds(a.unix_ms_ - b.unix_ms_);
  }
  friend constexpr bool operator==(DateTime a, DateTime b) { return a.unix_ms_ == b.unix_ms_; }
  friend constexpr auto operator<=>(DateTime a, DateTime b) { return a.unix_ms_ <=> b.unix_ms_; }

 private:
  constexpr DateTime(std::int64_t unix_ms, int offset_minutes, DateTimeKind kind)
      : unix_ms_(unix_ms), offset_minutes_(offset_minutes), kind_(kind) {}

  std::int64_t unix_ms_ = 0;
  int offset_minutes_ = 0;
  DateTimeKind kind_ = DateTimeKind::Utc;
};

}  // namespace Engine
