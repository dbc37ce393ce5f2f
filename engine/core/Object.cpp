#include "engine/core/Object.h"

#include <cstddef>
#include <mutex>
#include <new>

#include "engine/core/World.h"

namespace Engine {
namespace {

// Life tokens come and go with the objects made during play (a flying score star, a spark):
// their blocks are kept for the next one, so aiming a tween or a reference at a new object
// allocates nothing once a scene runs. A reference may be let go on another thread, hence the lock.
template <class T>
class LifeAllocator {
 public:
  using value_type = T;
  LifeAllocator() = default;
  template <class U>
  LifeAllocator(const LifeAllocator<U>&) {}
  bool operator==(const LifeAllocator&) const = default;

  T* allocate(std::size_t n) {
    if (n == 1) {
      std::lock_guard lock(mutex_);
      if (free_) {
        Free* block = free_;
        free_ = block->next;
        --kept_;
        return reinterpret_cast<T*>(block);
      }
    }
    return static_cast<T*>(::operator new(n * sizeof(T)));
  }
  void deallocate(T* p, std::size_t n) {
    if (n == 1) {
      std::lock_guard lock(mutex_);
      if (kept_ < kMostKept) {
        free_ = new (p) Free{free_};
        ++kept_;
        return;
      }
    }
    ::operator delete(p);
  }

 private:
  struct Free {
    Free* next;
  };
  static_assert(sizeof(T) >= sizeof(Free) && alignof(T) >= alignof(Free));
  // Enough for a big scene's worth coming back; beyond it memory goes back as usual.
  static constexpr int kMostKept = 4096;
  static inline std::mutex mutex_;
  static inline Free* free_ = nullptr;
  static inline int kept_ = 0;
};

}  // namespace

Object::Object() = default;

Object::~Object() {
  if (life_) life_->object = nullptr;
}

const std::shared_ptr<ObjectLife>& Object::Life() const {
  if (!life_)
    life_ = std::allocate_shared<ObjectLife>(LifeAllocator<ObjectLife>{},
                                             ObjectLife{const_cast<Object*>(this)});
  return life_;
}

void Object::Destroy(Object* object, float delay) {
  if (object) World::Current().RequestDestroy(*object, delay);
}

void Object::DestroyImmediate(Object* object) {
  if (object) World::Current().DestroyNow(*object);
}

}  // namespace Engine
