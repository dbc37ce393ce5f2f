#pragma once
// What the web build's standard library (libc++ 13) lacks, in one form for every build: the
// standard's own where it is there, a stand-in otherwise.
#include <charconv>
#include <concepts>
#include <cstring>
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
  std::memcpy(&to, &from, sizeof to);
  return to;
#endif
}

// std::to_chars and std::from_chars for float and double; integers go to the standard's directly.
#if defined(__cpp_lib_to_chars)
template <std::floating_point T>
std::to_chars_result ToChars(char* first, char* last, T value) {
  return std::to_chars(first, last, value);
}
template <std::floating_point T>
std::to_chars_result ToCharsScientific(char* first, char* last, T value) {
  return std::to_chars(first, last, value, std::chars_format::scientific);
}
template <std::floating_point T>
std::from_chars_result FromChars(const char* first, const char* last, T& value) {
  return std::from_chars(first, last, value);
}
#else
template <std::floating_point T>
std::to_chars_result ToChars(char* first, char* last, T value) {
  return FloatChars::Shortest(first, last, value);
}
template <std::floating_point T>
std::to_chars_result ToCharsScientific(char* first, char* last, T value) {
  return FloatChars::ShortestScientific(first, last, value);
}
template <std::floating_point T>
std::from_chars_result FromChars(const char* first, const char* last, T& value) {
  return FloatChars::Parse(first, last, value);
}
#endif

}  // namespace Engine::Compat
