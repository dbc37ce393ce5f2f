#pragma once
#include <cstddef>
#include <span>
#include <utility>
#include <vector>

#include "audio/AudioTypes.h"

namespace TOLM::Audio {

// The clips of a play request. Nearly every request plays one clip, kept in place so that a
// request allocates nothing; a sequence keeps its clips in a vector.
class ClipList {
 public:
  ClipList() = default;
  explicit ClipList(Clip clip) : one_(std::move(clip)), size_(1) {}
  explicit ClipList(std::vector<Clip> clips) : size_(clips.size()) {
    if (size_ == 1)
      one_ = std::move(clips.front());
    else
      many_ = std::move(clips);
  }
  explicit ClipList(std::span<const Clip> clips)
      : ClipList(clips.size() == 1 ? ClipList(clips.front())
                                   : ClipList(std::vector<Clip>(clips.begin(), clips.end()))) {}

  ClipList(ClipList&& other) noexcept
      : one_(std::move(other.one_)),
        many_(std::move(other.many_)),
        size_(std::exchange(other.size_, 0)) {}
  ClipList& operator=(ClipList&& other) noexcept {
    one_ = std::move(other.one_);
    many_ = std::move(other.many_);
    size_ = std::exchange(other.size_, 0);
    return *this;
  }

  std::span<const Clip> Span() const {
    return size_ == 1 ? std::span<const Clip>(&one_, 1) : std::span<const Clip>(many_);
  }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  const Clip& front() const { return Span().front(); }
  auto begin() const { return Span().begin(); }
  auto end() const { return Span().end(); }

 private:
  Clip one_;
  std::vector<Clip> many_;
  std::size_t size_ = 0;
};

}  // namespace TOLM::Audio
