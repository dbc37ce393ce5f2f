#include "engine/tween/TweenPool.h"

#include <memory>

namespace Engine {

std::uint32_t TweenPool::Acquire() {
  if (free_.empty()) AddBlock();
  const std::uint32_t slot = free_.back();
  free_.pop_back();
  return slot;
}

void TweenPool::Release(std::uint32_t slot) {
  // Destroyed and made anew in place: assigning fresh ones would build and move whole temporaries.
  TweenCore& core = Core(slot);
  const std::uint32_t generation = core.generation;
  std::destroy_at(&core);
  std::construct_at(&core)->generation = generation;
  std::destroy_at(&Extras(slot));
  std::construct_at(&Extras(slot));
  free_.push_back(slot);
}

void TweenPool::Reserve(std::size_t slots) {
  while (blocks_.size() * kBlockSize < slots) AddBlock();
}

void TweenPool::AddBlock() {
  const auto first = static_cast<std::uint32_t>(blocks_.size()) * kBlockSize;
  blocks_.push_back(std::make_unique<Block>());
  free_.reserve(blocks_.size() * kBlockSize);
  for (std::uint32_t i = kBlockSize; i > 0; --i) free_.push_back(first + i - 1);
}

}  // namespace Engine
