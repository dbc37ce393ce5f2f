#include "engine/tween/TweenPool.h"

namespace Engine {

std::uint32_t TweenPool::Acquire() {
  if (free_.empty()) AddBlock();
  const std::uint32_t slot = free_.back();
  free_.pop_back();
  return slot;
}

void TweenPool::Release(std::uint32_t slot) {
  TweenCore& core = Core(slot);
  const std::uint32_t generation = core.generation;
  core = TweenCore{};
  core.generation = generation;
  Extras(slot) = TweenExtras{};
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
