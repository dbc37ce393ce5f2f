#pragma once
#include <array>
#include <cstddef>

namespace Engine {

// What an animator did lately, for tests and debugging: the states it entered and the triggers
// its transitions consumed, oldest first. Keeps the last kCapacity entries, so it never grows.
class AnimatorHistory {
 public:
  enum class Kind { StateEntered, TriggerConsumed };
  struct Entry {
    Kind kind = Kind::StateEntered;
    int index = 0;  // of the state or parameter in the controller
    long frame = 0;
  };
  static constexpr std::size_t kCapacity = 64;

  void Add(Kind kind, int index, long frame);
  void Clear() { size_ = 0; }
  std::size_t Size() const { return size_; }
  const Entry& operator[](std::size_t i) const;

 private:
  std::array<Entry, kCapacity> entries_{};
  std::size_t next_ = 0;
  std::size_t size_ = 0;
};

}  // namespace Engine
