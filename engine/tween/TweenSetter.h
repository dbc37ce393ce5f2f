#pragma once
#include <concepts>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

#include "engine/tween/TweenValue.h"

namespace Engine {

// How a tween writes its property: one indirect call that unpacks the value for the callable.
// A small, trivially copyable callable (a lambda capturing a pointer or two) is kept in place,
// so creating a tween allocates nothing; anything bigger is moved to the heap.
class TweenSetter {
 public:
  TweenSetter() = default;
  TweenSetter(TweenSetter&& other) noexcept { Take(other); }
  TweenSetter& operator=(TweenSetter&& other) noexcept {
    if (this != &other) {
      Drop();
      Take(other);
    }
    return *this;
  }
  ~TweenSetter() { Drop(); }

  // A setter taking T (float, Vector2, Vector3 or Color).
  template <class T, class F>
  requires std::invocable<F&, T>
  static TweenSetter Of(F setter);

  void operator()(const TweenValue& value) const { call_(storage_, value); }
  // True when the callable lives on the heap and must be freed.
  bool OnHeap() const { return destroy_ != nullptr; }

 private:
  using Call = void (*)(void* storage, const TweenValue& value);
  using Destroy = void (*)(void* storage);

  void Take(TweenSetter& other) {
    std::memcpy(storage_, other.storage_, sizeof storage_);
    call_ = std::exchange(other.call_, &Ignore);
    destroy_ = std::exchange(other.destroy_, nullptr);
  }
  void Drop() {
    if (destroy_) destroy_(storage_);
    destroy_ = nullptr;
  }

  static void Ignore(void*, const TweenValue&) {}

  alignas(8) mutable unsigned char storage_[16] = {};
  Call call_ = &Ignore;  // tweens without a property (sequences, delayed calls) never write
  Destroy destroy_ = nullptr;
};

template <class T, class F>
requires std::invocable<F&, T> TweenSetter TweenSetter::Of(F setter) {
  TweenSetter s;
  if constexpr (sizeof(F) <= sizeof s.storage_ && alignof(F) <= 8 &&
                std::is_trivially_copyable_v<F>) {
    new (s.storage_) F(std::move(setter));
    s.call_ = [](void* storage, const TweenValue& value) {
      (*std::launder(static_cast<F*>(storage)))(value.As<T>());
    };
  } else {
    F* held = new F(std::move(setter));
    std::memcpy(s.storage_, &held, sizeof held);
    s.call_ = [](void* storage, const TweenValue& value) {
      (**static_cast<F**>(storage))(value.As<T>());
    };
    s.destroy_ = [](void* storage) { delete *static_cast<F**>(storage); };
  }
  return s;
}

}  // namespace Engine
