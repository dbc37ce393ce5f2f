/*
 * Answers "now" from a mutex-guarded fixed time when one is set, otherwise from the system clock.
 * UtcNow is derived from LocalNow, so both follow whichever source is active.
 */
#include "engine/platform/Clock.h"

#include <ctime>
#include <mutex>
#include <optional>

namespace Engine {
namespace {

struct ClockState {
  std::mutex mutex;
  std::optional<DateTime> fixed;
};

ClockState& State() {
  static ClockState state;
  return state;
}

DateTime SystemNow() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
  const std::time_t seconds = static_cast<std::time_t>(ms / 1000);
  std::tm local{};
  localtime_r(&seconds, &local);
  // tm_gmtoff counts seconds east of UTC, so 10800 becomes 180 minutes.
  return DateTime::Local(ms, static_cast<int>(local.tm_gmtoff / 60));
}

}  // namespace

DateTime Clock::LocalNow() {
  ClockState& state = State();
  {
    std::lock_guard lock(state.mutex);
    // Rebuilt through Local, so a fixed time given as UTC still comes back with kind Local.
    if (state.fixed)
      return DateTime::Local(state.fixed->UnixMilliseconds(), state.fixed->OffsetMinutes());
  }
  return SystemNow();
}

DateTime Clock::UtcNow() {
  return DateTime::Utc(LocalNow().UnixMilliseconds());
}

void Clock::Set(DateTime now) {
  ClockState& state = State();
  std::lock_guard lock(state.mutex);
  state.fixed = now;
}

void Clock::Reset() {
  ClockState& state = State();
  std::lock_guard lock(state.mutex);
  state.fixed.reset();
}

}  // namespace Engine
