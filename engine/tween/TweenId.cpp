/*
 * Gives each new name the next number and a known name its old one, so ids compare as integers.
 */
#include "engine/tween/TweenId.h"

#include <functional>
#include <string>
#include <unordered_map>

namespace Engine {
namespace {

// The transparent hash lets find take a string_view without building a std::string.
struct NameHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view name) const {
    return std::hash<std::string_view>{}(name);
  }
};

std::int32_t Intern(std::string_view name) {
  static std::unordered_map<std::string, std::int32_t, NameHash, std::equal_to<>> names;
  if (auto found = names.find(name); found != names.end()) return found->second;
  // Size before the insert: the first name gets 0, the second 1. Entries are not removed, so
  // numbers stay unique.
  const auto number = static_cast<std::int32_t>(names.size());
  names.emplace(std::string(name), number);
  return number;
}

}  // namespace

TweenId::TweenId(std::string_view name) : kind_(Kind::Name), value_(Intern(name)) {}

}  // namespace Engine
