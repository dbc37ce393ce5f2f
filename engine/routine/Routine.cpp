/*
 * Owns a coroutine frame and steps it: moving hands the frame on, and destruction frees it even
 * when the body is suspended halfway.
 */
#include "engine/routine/Routine.h"

#include <stdexcept>

namespace Engine {

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

bool Routine::Step() {
  if (Done()) return false;
  // Drops the finished wait, and the nested routine it may hold, before the body goes on.
  handle_.promise().current = Wait::NextFrame();
  handle_.resume();
  // Taken out as it is thrown, so a failure surfaces once; the coroutine is done by then and later
  // steps return false.
  if (handle_.promise().failure)
    std::rethrow_exception(std::exchange(handle_.promise().failure, {}));
  return !handle_.done();
}

const Wait& Routine::Current() const {
  static const Wait none;
  return handle_ ? handle_.promise().current : none;
}

void Routine::Reset() {
  throw std::logic_error("A coroutine routine cannot be reset");
}

}  // namespace Engine
