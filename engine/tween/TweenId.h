#pragma once
#include <cstdint>
#include <string_view>

namespace Engine {

// A kill key given to tweens: a number or a name (names are interned, so comparing is cheap and
// giving a known name to a tween allocates nothing). A number never equals a name.
class TweenId {
 public:
  TweenId() = default;
  TweenId(int number) : kind_(Kind::Number), value_(number) {}
  TweenId(std::string_view name);
  TweenId(const char* name) : TweenId(std::string_view(name)) {}

  explicit operator bool() const { return kind_ != Kind::None; }
  bool operator==(const TweenId&) const = default;

 private:
  enum class Kind : std::uint8_t { None, Number, Name };
  Kind kind_ = Kind::None;
  std::int32_t value_ = 0;
};

}  // namespace Engine
