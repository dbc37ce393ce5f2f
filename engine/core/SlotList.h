#pragma once
#include <cstddef>
#include <utility>
#include <vector>

namespace Engine {

// An ordered list whose entries each keep their own place in it (`Place::Of(entry)`, -1 when out),
// so taking one out costs O(1): it leaves a hole. Compact squeezes the holes out, order kept.
// P is a raw or owning pointer to T.
template <class T, class P, class Place>
class SlotList {
 public:
  static bool Contains(T& entry) { return Place::Of(entry) >= 0; }

  void Add(P entry) {
    Place::Of(*entry) = static_cast<int>(items_.size());
    items_.push_back(std::move(entry));
  }
  // Leaves a hole and hands the entry back (which matters for an owning list).
  P Remove(T& entry) {
    P& item = items_[static_cast<std::size_t>(Place::Of(entry))];
    P out = std::move(item);
    item = nullptr;
    Place::Of(entry) = -1;
    ++holes_;
    return out;
  }
  void Insert(std::size_t at, P entry) {
    Compact();
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(at), std::move(entry));
    Renumber(at);
  }
  void Compact() {
    if (holes_ == 0) return;
    std::erase(items_, nullptr);
    holes_ = 0;
    Renumber(0);
  }
  // The last entry (trailing holes dropped), or null when none is left.
  T* Last() {
    while (!items_.empty() && !items_.back()) {
      items_.pop_back();
      --holes_;
    }
    return items_.empty() ? nullptr : &*items_.back();
  }
  // Every entry with the holes not yet squeezed out.
  const std::vector<P>& Items() const { return items_; }
  // Drops every entry, hole or not, leaving their slots alone: for lists read once and cleared.
  void Clear() {
    items_.clear();
    holes_ = 0;
  }
  void Reserve(std::size_t count) { items_.reserve(count); }

 private:
  void Renumber(std::size_t from) {
    for (std::size_t i = from; i < items_.size(); ++i) Place::Of(*items_[i]) = static_cast<int>(i);
  }

  std::vector<P> items_;
  std::size_t holes_ = 0;
};

}  // namespace Engine
