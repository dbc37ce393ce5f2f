#pragma once
#include <cstddef>
#include <utility>
#include <vector>

namespace Engine {

// The last `capacity` items added, oldest first, and how many older ones were let go: a record a
// long run cannot grow without bound.
template <class T>
class RecentList {
 public:
  explicit RecentList(std::size_t capacity) : capacity_(capacity) { items_.reserve(capacity); }

  void Add(T item) {
    if (capacity_ == 0) {
      ++dropped_;
      return;
    }
    if (items_.size() == capacity_) {
      items_.erase(items_.begin());
      ++dropped_;
    }
    items_.push_back(std::move(item));
  }

  const std::vector<T>& Items() const { return items_; }
  std::size_t Dropped() const { return dropped_; }

 private:
  std::size_t capacity_;
  std::vector<T> items_;
  std::size_t dropped_ = 0;
};

}  // namespace Engine
