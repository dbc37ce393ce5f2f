#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/tween/TweenSlot.h"

namespace Engine {

// Slots in fixed blocks that never move, so a callback may create tweens (and grow the pool)
// while the slot that called it is in use. New blocks hand out their slots in order.
class TweenPool {
 public:
  // A cleared slot, keeping its generation; adds a block when none is free.
  std::uint32_t Acquire();
  // Frees what the slot holds (its captured state goes now); the plain fields are cleared when
  // the slot is handed out again, so a kill writes only the lines it reads anyway.
  void Release(std::uint32_t slot);
  void Reserve(std::size_t slots);
  bool HasFree() const { return !free_.empty(); }
  std::size_t Size() const { return blocks_.size() * kBlockSize; }

  TweenCore& Core(std::uint32_t slot) { return blocks_[slot >> kShift]->core[slot & kMask]; }
  TweenEntry& Entry(std::uint32_t slot) { return blocks_[slot >> kShift]->entry[slot & kMask]; }
  // Marks the extras as in use, so a release clears them.
  TweenExtras& Extras(std::uint32_t slot) {
    Core(slot).flags |= TweenFlag::kHasExtras;
    return blocks_[slot >> kShift]->extras[slot & kMask];
  }
  bool HasExtras(std::uint32_t slot) { return Core(slot).flags & TweenFlag::kHasExtras; }

 private:
  static constexpr std::uint32_t kShift = 8;
  static constexpr std::uint32_t kBlockSize = 1u << kShift;
  static constexpr std::uint32_t kMask = kBlockSize - 1;
  struct Block {
    std::array<TweenCore, kBlockSize> core;
    std::array<TweenEntry, kBlockSize> entry;
    std::array<TweenExtras, kBlockSize> extras;
  };

  void AddBlock();

  std::vector<std::unique_ptr<Block>> blocks_;
  std::vector<std::uint32_t> free_;  // next one last
};

}  // namespace Engine
