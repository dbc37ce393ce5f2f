/*
 * Chooses at compile time, from the library's feature-test macros, between standard facilities and
 * local substitutes, so that callers write one name in every build. The number wrappers branch
 * inside templates, where the branch not taken is not instantiated and so may call an overload the
 * library does not have. The shared-pointer class keeps the call shape of the standard atomic over
 * a mutex.
 */
#pragma once
// What the web build's standard library (libc++ 13) lacks, in one form for every build: the
// standard's own where it is there, a stand-in otherwise.
#include <atomic>
#include <charconv>
#include <concepts>
#include <cstring>
#include <memory>
#include <mutex>
#include <type_traits>
#include <version>

#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
#endif
#if defined(__cpp_lib_bit_cast)
#include <bit>
#endif

#include "engine/compat/FloatChars.h"

namespace Engine::Compat {

#if __has_include(<coroutine>)
namespace coro = std;
#else
namespace coro = std::experimental;
#endif

template <class To, class From>
requires(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> &&
         std::is_trivially_copyable_v<From>) To BitCast(const From& from)
noexcept {
#if defined(__cpp_lib_bit_cast)
  return std::bit_cast<To>(from);
#else
  To to;
  // Copying the bytes is well defined, where reading through a cast pointer would break the
  // aliasing rules. For example, 1.0f becomes 0x3F800000 as a 32-bit unsigned integer.
  std::memcpy(&to, &from, sizeof to);
  return to;
#endif
}

#if defined(__cpp_lib_to_chars)
inline constexpr bool kFloatCharConv = true;
#else
inline constexpr bool kFloatCharConv = false;
#endif

// std::to_chars(first, last, value) and std::from_chars(first, last, value), floats included.
template <class T>
std::to_chars_result ToChars(char* first, char* last, T value) {
  // Integers take the standard function even without the macro; only floating-point types are sent
  // to the substitute.
  if constexpr (std::is_floating_point_v<T> && !kFloatCharConv)
    return FloatChars::Shortest(first, last, value);
  else
    return std::to_chars(first, last, value);
}
template <std::floating_point T>
std::to_chars_result ToCharsScientific(char* first, char* last, T value) {
  if constexpr (!kFloatCharConv)
    return FloatChars::ShortestScientific(first, last, value);
  else
    return std::to_chars(first, last, value, std::chars_format::scientific);
}
template <class T>
std::from_chars_result FromChars(const char* first, const char* last, T& value) {
  if constexpr (std::is_floating_point_v<T> && !kFloatCharConv)
    return FloatChars::Parse(first, last, value);
  else
    return std::from_chars(first, last, value);
}

// std::atomic<std::shared_ptr<T>>'s load, store and compare-exchange; a lock where the library has
// none.
#if defined(__cpp_lib_atomic_shared_ptr)
template <class T>
using AtomicSharedPtr = std::atomic<std::shared_ptr<T>>;
#else
template <class T>
class AtomicSharedPtr {
 public:
  // The copy is made under the lock, so the caller owns its own reference whatever a later store
  // does.
  std::shared_ptr<T> load() const {
    const std::lock_guard lock(mutex_);
    return value_;
  }
  void store(std::shared_ptr<T> value) {
    const std::lock_guard lock(mutex_);
    value_ = std::move(value);
  }
  // Returns false only when the pointers differ, never spuriously; `expected` then holds the
  // current pointer, so a retry loop can recompute from it.
  bool compare_exchange_weak(std::shared_ptr<T>& expected, std::shared_ptr<T> desired) {
    const std::lock_guard lock(mutex_);
    if (value_ != expected) {
      expected = value_;
      return false;
    }
    value_ = std::move(desired);
    return true;
  }

 private:
  mutable std::mutex mutex_;
  std::shared_ptr<T> value_;
};
#endif

}  // namespace Engine::Compat
