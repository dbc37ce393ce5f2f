#include "engine/routine/FramePool.h"

#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define FLUMO_POOL_POISON 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FLUMO_POOL_POISON 1
#endif
#endif
#ifdef FLUMO_POOL_POISON
#include <sanitizer/asan_interface.h>
#endif

namespace Engine {
namespace {

constexpr std::size_t kGrain = 64;
constexpr std::size_t kClasses = 32;  // blocks up to 2 KiB

struct FreeBlock {
  FreeBlock* next;
};

// A block on a free list is poisoned in sanitizer builds, so a use after free still shows.
void Poison(void* block, std::size_t size) {
#ifdef FLUMO_POOL_POISON
  ASAN_POISON_MEMORY_REGION(block, size);
#else
  (void)block, (void)size;
#endif
}

void Unpoison(void* block, std::size_t size) {
#ifdef FLUMO_POOL_POISON
  ASAN_UNPOISON_MEMORY_REGION(block, size);
#else
  (void)block, (void)size;
#endif
}

// Plain data, so that it outlives the thread's other state: frames freed by objects destroyed
// after the lists were emptied go straight back to the heap.
struct FreeLists {
  FreeBlock* heads[kClasses];
  bool closed;
};
thread_local FreeLists lists;

// Gives the thread's kept blocks back to the heap when the thread ends.
struct Closer {
  Closer() = default;
  Closer(const Closer&) = delete;
  Closer& operator=(const Closer&) = delete;
  ~Closer() {
    lists.closed = true;
    for (std::size_t c = 0; c < kClasses; ++c) {
      while (FreeBlock* block = lists.heads[c]) {
        Unpoison(block, (c + 1) * kGrain);
        lists.heads[c] = block->next;
        ::operator delete(block);
      }
    }
  }
};

std::size_t ClassOf(std::size_t size) {
  return size == 0 ? 0 : (size - 1) / kGrain;
}

}  // namespace

void* FramePool::Allocate(std::size_t size) {
  const std::size_t c = ClassOf(size);
  if (c >= kClasses) return ::operator new(size);
  FreeBlock*& head = lists.heads[c];
  if (!head) return ::operator new((c + 1) * kGrain);
  FreeBlock* block = head;
  Unpoison(block, (c + 1) * kGrain);
  head = block->next;
  return block;
}

void FramePool::Free(void* block, std::size_t size) noexcept {
  if (!block) return;
  const std::size_t c = ClassOf(size);
  if (c >= kClasses || lists.closed) {
    ::operator delete(block);
    return;
  }
  thread_local Closer closer;
  FreeBlock*& head = lists.heads[c];
  FreeBlock* freed = ::new (block) FreeBlock{head};
  head = freed;
  Poison(block, (c + 1) * kGrain);
}

}  // namespace Engine
