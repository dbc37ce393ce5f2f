/*
 * Packs a time into one integer and back. Encode shifts Unix milliseconds to the year 1 epoch,
 * scales them to ticks and sets the kind bits; Decode checks the bits first and then reverses
 * those steps.
 */
#include "foundation/DateTimeBinary.h"

namespace TOLM {
namespace {

constexpr std::int64_t kTicksPerMillisecond = 10'000;
// Milliseconds from 0001-01-01 to 1970-01-01.
constexpr std::int64_t kEpochOffsetMs = 62'135'596'800'000;
// Ticks of 9999-12-31 23:59:59.9999999, the last representable time.
constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;
constexpr std::uint64_t kTicksMask = (std::uint64_t{1} << 62) - 1;
constexpr std::uint64_t kUtcKind = std::uint64_t{1} << 62;
constexpr std::uint64_t kLocalKind = std::uint64_t{2} << 62;

}  // namespace

std::int64_t DateTimeBinary::Encode(Engine::DateTime time) {
  const auto ticks =
      static_cast<std::uint64_t>((time.UnixMilliseconds() + kEpochOffsetMs) * kTicksPerMillisecond);
  const std::uint64_t kind = time.Kind() == Engine::DateTimeKind::Local ? kLocalKind : kUtcKind;
  return static_cast<std::int64_t>((ticks & kTicksMask) | kind);
}

std::optional<Engine::DateTime> DateTimeBinary::Decode(std::int64_t value,
                                                       int local_offset_minutes) {
  const auto bits = static_cast<std::uint64_t>(value);
  const auto ticks = static_cast<std::int64_t>(bits & kTicksMask);
  const std::uint64_t kind = bits & ~kTicksMask;
  // Kind bits 00 and 11 are refused, as are ticks past the year 9999.
  if (ticks > kMaxTicks || (kind != kUtcKind && kind != kLocalKind)) return std::nullopt;
  // The division drops what is below a millisecond: 19,999 ticks count as 1 ms.
  const std::int64_t unix_ms = ticks / kTicksPerMillisecond - kEpochOffsetMs;
  return kind == kLocalKind ? Engine::DateTime::Local(unix_ms, local_offset_minutes)
                            : Engine::DateTime::Utc(unix_ms);
}

}  // namespace TOLM
