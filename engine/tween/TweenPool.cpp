/*
 * Hands out and takes back tween slots through a free list used as a stack, adding a block of 256
 * when it runs dry.
 */
#include "engine/tween/TweenPool.h"

#include <memory>

namespace Engine {

namespace {

// Destroyed and made anew in place: assigning a fresh one would build and move a whole temporary.
template <class T>
void Renew(T& value) {
  std::destroy_at(&value);
  std::construct_at(&value);
}

}  // namespace

std::uint32_t TweenPool::Acquire() {
  if (free_.empty()) AddBlock();
  const std::uint32_t slot = free_.back();
  free_.pop_back();
  TweenCore& core = Core(slot);
  // The generation outlives the reset; otherwise a handle from an earlier use of the slot could
  // match again.
  const std::uint32_t generation = core.generation;
  Renew(core);
  core.generation = generation;
  Renew(Entry(slot));
  return slot;
}

void TweenPool::Release(std::uint32_t slot) {
  TweenCore& core = Core(slot);
  if (core.flags & TweenFlag::kHasExtras) Renew(blocks_[slot >> kShift]->extras[slot & kMask]);
  if (core.flags & TweenFlag::kHeapSetter) Renew(core.setter);
  core.flags &= ~(TweenFlag::kHasExtras | TweenFlag::kHeapSetter);
  core.target.reset();
  Renew(Entry(slot).getter);
  free_.push_back(slot);
}

void TweenPool::Reserve(std::size_t slots) {
  while (blocks_.size() * kBlockSize < slots) AddBlock();
}

void TweenPool::AddBlock() {
  const auto first = static_cast<std::uint32_t>(blocks_.size()) * kBlockSize;
  blocks_.push_back(std::make_unique<Block>());
  // Room for every slot, so the push_back in Release never has to allocate.
  free_.reserve(blocks_.size() * kBlockSize);
  // Pushed in reverse because Acquire takes from the back: a first block hands out 0, then 1.
  for (std::uint32_t i = kBlockSize; i > 0; --i) free_.push_back(first + i - 1);
}

}  // namespace Engine
