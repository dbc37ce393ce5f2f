/*
 * Decides whether a typed code is accepted, with the count of wrong codes and the end of the lock
 * held in static state. Check asks LockLeft first and compares through SameCode only when no lock
 * runs, so even the right code is refused during a lock. Reset is registered with the run state
 * under the game layer.
 */
#include "debug/AccessGate.h"

#include <algorithm>
#include <cstddef>

#include "engine/runtime/RunState.h"
#include "engine/time/Time.h"

namespace TOLM {

namespace {

const Engine::RunState::Registration kReset(Engine::RunLayer::Game, "AccessGate",
                                            &AccessGate::Reset);

}  // namespace

bool AccessGate::SameCode(std::string_view a, std::string_view b) {
  const std::size_t longer = std::max(a.size(), b.size());
  // A length difference is noted up front because missing bytes are read as 0: without it, a text
  // and the same text with a zero byte added would match.
  unsigned difference = a.size() == b.size() ? 0u : 1u;
  for (std::size_t i = 0; i < longer; ++i) {
    const auto x = static_cast<unsigned char>(i < a.size() ? a[i] : 0);
    const auto y = static_cast<unsigned char>(i < b.size() ? b[i] : 0);
    difference |= static_cast<unsigned>(x ^ y);
  }
  return difference == 0;
}

double AccessGate::LockLeft() {
  return std::max(0.0, locked_until_ - Engine::Time::RealtimeSinceStartup());
}

AccessGate::Verdict AccessGate::Check(std::string_view content, std::string_view expected) {
  if (LockLeft() > 0) return Verdict::Locked;
  if (content.empty()) return Verdict::Wrong;
  if (!expected.empty() && SameCode(content, expected)) {
    wrong_codes_ = 0;
    return Verdict::Accepted;
  }
  // The fifth wrong code starts the lock but still returns Wrong; Locked comes from the next try
  // on. The count goes back to 0, so five new tries follow the lock.
  if (++wrong_codes_ >= MAX_WRONG_CODES) {
    wrong_codes_ = 0;
    locked_until_ = Engine::Time::RealtimeSinceStartup() + LOCK_SECONDS;
  }
  return Verdict::Wrong;
}

void AccessGate::Reset() {
  wrong_codes_ = 0;
  locked_until_ = 0;
}

}  // namespace TOLM
