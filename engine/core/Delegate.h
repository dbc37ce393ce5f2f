#pragma once
#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "engine/core/Object.h"

namespace Engine {

// Raised when a handler bound to a destroyed object is called.
class MissingReferenceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A callable with an identity, so handler lists can refuse duplicates and remove "the first equal
// one". Identity is (object, member) for bound members, the function for free functions, an
// explicit key when given, and otherwise unique to the delegate and its copies.
template <class Sig>
class Delegate;

template <class R, class... A>
class Delegate<R(A...)> {
 public:
  Delegate() = default;
  Delegate(std::nullptr_t) {}

  Delegate(R (*function)(A...)) : call_(function) {
    if (function) std::memcpy(id_.method.data(), &function, sizeof function);
  }

  // A lambda or other callable: equal only to copies of this delegate.
  template <class F>
  requires(std::is_invocable_r_v<R, F&, A...> && !std::is_same_v<std::decay_t<F>, Delegate>)
      Delegate(F&& callable)
      : call_(std::forward<F>(callable)) {
    id_.unique = NextUnique();
  }

  // A callable whose identity is `key` (two delegates with the same key are equal).
  template <class F>
  static Delegate Keyed(const void* key, F&& callable) {
    Delegate d;
    d.call_ = std::function<R(A...)>(std::forward<F>(callable));
    d.id_.object = key;
    return d;
  }

  // A member of an object. Calling it after a scene object or component died raises
  // MissingReferenceError instead of touching freed memory.
  template <class T, class M>
  static Delegate Bind(T* object, M T::*method) {
    Delegate d;
    d.id_.object = object;
    static_assert(sizeof method <= sizeof d.id_.method);
    std::memcpy(d.id_.method.data(), &method, sizeof method);
    if constexpr (std::is_base_of_v<Object, T>) {
      std::shared_ptr<ObjectLife> life = static_cast<const Object*>(object)->Life();
      d.call_ = [life, object, method](A... args) -> R {
        if (!life->object) throw MissingReferenceError("The object of this handler was destroyed");
        return (object->*method)(std::forward<A>(args)...);
      };
    } else {
      d.call_ = [object, method](A... args) -> R {
        return (object->*method)(std::forward<A>(args)...);
      };
    }
    return d;
  }

  R operator()(A... args) const { return call_(std::forward<A>(args)...); }
  explicit operator bool() const { return static_cast<bool>(call_); }
  bool operator==(const Delegate& o) const {
    return static_cast<bool>(call_) == static_cast<bool>(o.call_) && id_ == o.id_;
  }

 private:
  struct Identity {
    const void* object = nullptr;
    std::array<unsigned char, 16> method{};
    std::uint64_t unique = 0;
    bool operator==(const Identity&) const = default;
  };

  static std::uint64_t NextUnique() {
    static std::atomic<std::uint64_t> counter{1};
    return counter.fetch_add(1, std::memory_order_relaxed);
  }

  std::function<R(A...)> call_;
  Identity id_;
};

}  // namespace Engine
