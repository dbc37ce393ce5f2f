#pragma once
#include <optional>
#include <string>
#include <utility>

namespace Engine {

// A value, or the reason there is none. Parsers and decoders return this instead of throwing,
// because bad input (downloads, caches, user files) is an expected outcome, not a bug.
template <typename T>
class Result {
 public:
  static Result Success(T value) {
    Result result;
    result.value_.emplace(std::move(value));
    return result;
  }
  static Result Failure(std::string error) {
    Result result;
    result.error_ = std::move(error);
    return result;
  }

  explicit operator bool() const { return value_.has_value(); }
  T& operator*() { return *value_; }
  const T& operator*() const { return *value_; }
  T* operator->() { return &*value_; }
  const T* operator->() const { return &*value_; }
  // Empty on success.
  const std::string& Error() const { return error_; }

 private:
  Result() = default;

  std::optional<T> value_;
  std::string error_;
};

}  // namespace Engine
