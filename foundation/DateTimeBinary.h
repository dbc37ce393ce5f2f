#pragma once
#include <cstdint>
#include <optional>

#include "engine/platform/DateTime.h"

namespace TOLM {

// A time and its kind packed into one 64-bit value, the form in which times are kept in the
// prefs store: 100 ns ticks since 0001-01-01 UTC in the low 62 bits, the kind in the top two
// (01 universal, 10 local). A local time keeps its instant; it reads back in the current offset.
class DateTimeBinary {
 public:
  static std::int64_t Encode(Engine::DateTime time);
  // None for a value whose kind bits or ticks no time can have.
  static std::optional<Engine::DateTime> Decode(std::int64_t value, int local_offset_minutes);
};

}  // namespace TOLM
