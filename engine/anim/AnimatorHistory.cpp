/*
 * Records entries in a fixed ring, overwriting the oldest once it is full.
 */
#include "engine/anim/AnimatorHistory.h"

#include <stdexcept>

namespace Engine {

void AnimatorHistory::Add(Kind kind, int index, long frame) {
  entries_[next_] = {kind, index, frame};
  next_ = (next_ + 1) % kCapacity;
  if (size_ < kCapacity) ++size_;
}

const AnimatorHistory::Entry& AnimatorHistory::operator[](std::size_t i) const {
  if (i >= size_) throw std::out_of_range("AnimatorHistory index");
  // Adding kCapacity keeps the unsigned subtraction from wrapping: with next_ 1 and size_ 3, index
  // 0 is slot 62.
  return entries_[(next_ + kCapacity - size_ + i) % kCapacity];
}

}  // namespace Engine
