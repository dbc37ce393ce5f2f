#pragma once
#include <cstddef>

namespace Engine {

// Memory for coroutine frames and the holders that share routines: blocks in a few size classes
// that go back on a free list when let go, so that starting a routine of a size that ran before
// allocates nothing. A list grows by one block only when it is empty; large requests go straight
// to the heap. Each thread keeps its own lists.
class FramePool {
 public:
  static void* Allocate(std::size_t size);
  // `size` is the one given to Allocate.
  static void Free(void* block, std::size_t size) noexcept;
};

// For std::allocate_shared: the control block and the object in one pooled block.
template <class T>
struct FramePoolAllocator {
  using value_type = T;
  FramePoolAllocator() = default;
  template <class U>
  FramePoolAllocator(const FramePoolAllocator<U>&) noexcept {}
  T* allocate(std::size_t n) { return static_cast<T*>(FramePool::Allocate(n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) noexcept { FramePool::Free(p, n * sizeof(T)); }
  template <class U>
  bool operator==(const FramePoolAllocator<U>&) const noexcept {
    return true;
  }
};

}  // namespace Engine
