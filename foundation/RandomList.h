#pragma once
#include <cstdlib>
#include <initializer_list>
#include <vector>

#include "foundation/Utils.h"

namespace TOLM {

// A list handed out in shuffled cyclic order: one shuffle, then the same order over and over
// until the list grows or shrinks by more than one element, or a shuffle is forced.
template <class T>
class RandomList : public std::vector<T> {
 public:
  RandomList() = default;
  explicit RandomList(std::size_t capacity) { this->reserve(capacity); }
  RandomList(std::initializer_list<T> items) : std::vector<T>(items) {}
  template <class Collection>
  explicit RandomList(const Collection& items) : std::vector<T>(items.begin(), items.end()) {}

  // The next element, or T{} for an empty list. After a shuffle the order starts with the
  // second element.
  T Get() {
    if (this->empty()) return T{};
    const int count = static_cast<int>(this->size());
    if (std::abs(count - last_shuffled) > 1) {
      Utils::ShuffleThis(*this);
      last_shuffled = count;
      index = 0;
    }
    index = index + 1 >= count ? 0 : index + 1;
    return (*this)[static_cast<std::size_t>(index)];
  }

  void ForceShuffle() { last_shuffled = kNeverShuffled; }

  int index = 0;
  int last_shuffled = kNeverShuffled;

 private:
  static constexpr int kNeverShuffled = -3;
};

}  // namespace TOLM
