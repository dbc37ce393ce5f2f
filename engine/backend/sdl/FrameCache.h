#pragma once
#include <map>
#include <utility>

namespace Engine {

// Values kept while they are used: every lookup marks its entry with the current frame, and
// Sweep() drops entries left unused for longer than `max_age` frames. Keys are compared with
// Less, which may be transparent so lookups need not build a key.
template <class Key, class Value, class Less = std::less<>>
class FrameCache {
 public:
  using Evict = void (*)(Value&);

  explicit FrameCache(long max_age, Evict evict = nullptr) : max_age_(max_age), evict_(evict) {}
  ~FrameCache() { Clear(); }
  FrameCache(const FrameCache&) = delete;
  FrameCache& operator=(const FrameCache&) = delete;

  template <class K>
  Value* Find(const K& key) {
    const auto it = entries_.find(key);
    if (it == entries_.end()) return nullptr;
    it->second.last_used = frame_;
    return &it->second.value;
  }
  Value& Insert(Key key, Value value) {
    auto& entry = entries_[std::move(key)];
    if (evict_ && entry.last_used >= 0) evict_(entry.value);
    entry = {std::move(value), frame_};
    return entry.value;
  }
  // Starts a frame; every so often drops what the last frames did not use.
  void Sweep(long frame) {
    frame_ = frame;
    if (frame % kSweepEvery == 0) Drop(max_age_);
  }
  // Drops what the current frame did not use.
  void DropUnused() { Drop(0); }
  void Clear() {
    if (evict_)
      for (auto& [key, entry] : entries_) evict_(entry.value);
    entries_.clear();
  }
  std::size_t Size() const { return entries_.size(); }

 private:
  void Drop(long max_age) {
    for (auto it = entries_.begin(); it != entries_.end();) {
      if (frame_ - it->second.last_used <= max_age) {
        ++it;
        continue;
      }
      if (evict_) evict_(it->second.value);
      it = entries_.erase(it);
    }
  }

  static constexpr long kSweepEvery = 60;
  struct Entry {
    Value value{};
    long last_used = -1;
  };

  std::map<Key, Entry, Less> entries_;
  long max_age_;
  long frame_ = 0;
  Evict evict_;
};

}  // namespace Engine
