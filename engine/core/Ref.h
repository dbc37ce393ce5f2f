#pragma once
#include <memory>

#include "engine/core/Object.h"

namespace Engine {

// Weak reference to a scene object or component. Tests false once the object is destroyed, so
// objects held across frames are always held this way.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : life_(object ? static_cast<const Object*>(object)->Life() : nullptr) {}
  Ref(T& object) : Ref(&object) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

  T* Get() const { return life_ && life_->object ? static_cast<T*>(life_->object) : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& o) const { return Get() == o.Get(); }
  bool operator==(const T* o) const { return Get() == o; }
  void Reset() { life_.reset(); }

 private:
  std::shared_ptr<ObjectLife> life_;
};

}  // namespace Engine
