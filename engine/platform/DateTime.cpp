/*
 * Converts between an instant plus offset and calendar fields or ISO 8601 text. Calendar and Date
 * shift the instant into its own offset, then split it at the day boundary; ToIso8601 prints the
 * Calendar fields. ParseIso8601 goes the other way: Reader takes the fields in order, ReadZone
 * takes the suffix, and the offset is subtracted to get back to the instant.
 */
#include "engine/platform/DateTime.h"

#include <cstdio>
#include <cstdlib>

namespace Engine {
namespace {

using std::chrono::days;
using std::chrono::milliseconds;
using std::chrono::sys_days;

constexpr std::int64_t kMsPerMinute = 60'000;

// Reads the fixed-width fields of an ISO 8601 text left to right.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  bool AtEnd() const { return pos_ == text_.size(); }
  bool Skip(char c) {
    if (AtEnd() || text_[pos_] != c) return false;
    ++pos_;
    return true;
  }
  // Needs exactly `count` digits. On failure the position stays after the digits already read, so
  // a caller can't retry from the start.
  bool Digits(int count, int& value) {
    value = 0;
    for (int i = 0; i < count; ++i, ++pos_) {
      if (AtEnd() || text_[pos_] < '0' || text_[pos_] > '9') return false;
      value = value * 10 + (text_[pos_] - '0');
    }
    return true;
  }
  // Any number of digits, kept to milliseconds.
  bool Fraction(int& ms) {
    ms = 0;
    int digits = 0;
    // Digits past the third still advance the reader but are dropped, not rounded: "1239" gives
    // 123. The loop below pads short fractions, so "5" gives 500.
    for (int digit = 0; Digits(1, digit); ++digits)
      if (digits < 3) ms = ms * 10 + digit;
    for (int i = digits; i < 3; ++i) ms *= 10;
    return digits > 0;
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

sys_days LocalDay(std::int64_t local_ms) {
  // Floors rather than truncates, so -1 ms falls on 1969-12-31 and not on 1970-01-01.
  return std::chrono::floor<days>(std::chrono::sys_time<milliseconds>(milliseconds(local_ms)));
}

// Fills `offset` with minutes east of UTC; leaves it empty for "Z".
bool ReadZone(Reader& reader, std::optional<int>& offset) {
  if (reader.Skip('Z')) return true;
  const bool negative = reader.Skip('-');
  if (!negative && !reader.Skip('+')) return false;
  int hours = 0, minutes = 0;
  if (!reader.Digits(2, hours)) return false;
  reader.Skip(':');
  if (!reader.Digits(2, minutes) || hours > 23 || minutes > 59) return false;
  // The sign covers hours and minutes together: "-03:30" gives -210.
  offset = (negative ? -1 : 1) * (hours * 60 + minutes);
  return true;
}

}  // namespace

CalendarDate DateTime::Calendar() const {
  const std::int64_t local_ms = unix_ms_ + offset_minutes_ * kMsPerMinute;
  const sys_days day = LocalDay(local_ms);
  const std::chrono::year_month_day ymd{day};
  const std::chrono::hh_mm_ss time{milliseconds(local_ms) - day.time_since_epoch()};
  return CalendarDate{
      .year = static_cast<int>(ymd.year()),
      .month = static_cast<int>(static_cast<unsigned>(ymd.month())),
      .day = static_cast<int>(static_cast<unsigned>(ymd.day())),
      .hour = static_cast<int>(time.hours().count()),
      .minute = static_cast<int>(time.minutes().count()),
      .second = static_cast<int>(time.seconds().count()),
      .millisecond = static_cast<int>(time.subseconds().count()),
      .day_of_week = static_cast<int>(std::chrono::weekday{day}.c_encoding()),
  };
}

DateTime DateTime::Date() const {
  const std::int64_t offset_ms = offset_minutes_ * kMsPerMinute;
  // Floors in local time, then moves back: 79,200,000 ms at +180 minutes is 90,000,000 local,
  // floors to 86,400,000 and returns as 75,600,000.
  const milliseconds midnight = LocalDay(unix_ms_ + offset_ms).time_since_epoch();
  return DateTime(midnight.count() - offset_ms, offset_minutes_, kind_);
}

std::string DateTime::ToIso8601() const {
  const CalendarDate c = Calendar();
  char zone[8] = "Z";
  if (kind_ == DateTimeKind::Local) {
    // The sign is printed from the whole offset and the parts from its absolute value, so -30
    // prints as "-00:30".
    const int offset = std::abs(offset_minutes_);
    std::snprintf(zone, sizeof zone, "%c%02d:%02d", offset_minutes_ < 0 ? '-' : '+',
                  offset / 60 % 100, offset % 60);
  }
  char text[48];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03d%s", c.year, c.month, c.day,
                c.hour, c.minute, c.second, c.millisecond, zone);
  return text;
}

std::optional<DateTime> DateTime::ParseIso8601(std::string_view text) {
  Reader reader(text);
  CalendarDate c;
  std::optional<int> offset;
  // The chain stops at the first mismatch. A missing fraction is accepted, but a dot needs at
  // least one digit after it, and AtEnd refuses trailing text.
  const bool read = reader.Digits(4, c.year) && reader.Skip('-') && reader.Digits(2, c.month) &&
                    reader.Skip('-') && reader.Digits(2, c.day) && reader.Skip('T') &&
                    reader.Digits(2, c.hour) && reader.Skip(':') && reader.Digits(2, c.minute) &&
                    reader.Skip(':') && reader.Digits(2, c.second) &&
                    (!reader.Skip('.') || reader.Fraction(c.millisecond)) &&
                    ReadZone(reader, offset) && reader.AtEnd();
  const std::chrono::year_month_day ymd{std::chrono::year(c.year),
                                        std::chrono::month(static_cast<unsigned>(c.month)),
                                        std::chrono::day(static_cast<unsigned>(c.day))};
  // ok() rejects days the month lacks, such as February 30.
  if (!read || !ymd.ok() || c.hour > 23 || c.minute > 59 || c.second > 59) return std::nullopt;
  const std::int64_t local_ms = sys_days(ymd).time_since_epoch() / milliseconds(1) +
                                ((c.hour * 60 + c.minute) * 60 + c.second) * 1000LL + c.millisecond;
  // Only "Z" gives a UTC kind; "+00:00" becomes a Local time with offset 0.
  if (!offset) return Utc(local_ms);
  return Local(local_ms - *offset * kMsPerMinute, *offset);
}

}  // namespace Engine
