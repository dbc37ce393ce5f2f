/*
 * Converts key codes to names and back. Both directions try the fixed table first, then the runs
 * of letters, digits and function keys, and last a generic form holding the bare code. Reading
 * ignores ASCII case, while writing gives one fixed spelling per code.
 */
#include "engine/input/KeyNames.h"

#include <array>
#include <charconv>

namespace Engine {
namespace {

struct Named {
  KeyCode key;
  std::string_view name;
};

// Letters, digits and function keys are made from their runs of codes.
constexpr std::array<Named, 11> kNamed{{
    {KeyCode::Backspace, "Backspace"},
    {KeyCode::Tab, "Tab"},
    {KeyCode::Return, "Return"},
    {KeyCode::Escape, "Escape"},
    {KeyCode::Escape, "Back"},
    {KeyCode::Space, "Space"},
    {KeyCode::Delete, "Delete"},
    {KeyCode::UpArrow, "UpArrow"},
    {KeyCode::DownArrow, "DownArrow"},
    {KeyCode::LeftArrow, "LeftArrow"},
    {KeyCode::RightArrow, "RightArrow"},
}};

constexpr std::string_view kCodePrefix = "Key";

int Code(KeyCode key) {
  return static_cast<int>(key);
}

// Handles ASCII alone, so matching does not depend on the locale.
char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (Lower(a[i]) != Lower(b[i])) return false;
  return true;
}

// "F1".."F12", "Digit0".."Digit9", "A".."Z" or "Key<code>" for codes in [first, last].
std::optional<KeyCode> NumberedKey(std::string_view name, std::string_view prefix, int first,
                                   int last, int offset) {
  // Requiring more than the prefix also guarantees that `digits` is not empty when its first
  // character is read below.
  if (name.size() <= prefix.size() || !SameName(name.substr(0, prefix.size()), prefix))
    return std::nullopt;
  const std::string_view digits = name.substr(prefix.size());
  int number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  if (error != std::errc() || end != digits.data() + digits.size() || digits[0] == '+')
    return std::nullopt;
  // The offset maps the written number to its code: "Digit7" gives 7 + 48 = 55, and "F5" gives 5 +
  // 259 = 264.
  const int code = number + offset;
  if (code < first || code > last) return std::nullopt;
  return static_cast<KeyCode>(code);
}

}  // namespace

std::string KeyName(KeyCode key) {
  const int code = Code(key);
  // The first match wins, so Escape, which shares its code with Back, is written as "Escape".
  for (const Named& named : kNamed)
    if (named.key == key) return std::string(named.name);
  if (code >= Code(KeyCode::A) && code <= Code(KeyCode::Z))
    return std::string(1, static_cast<char>(code - Code(KeyCode::A) + 'A'));
  if (code >= Code(KeyCode::Digit0) && code <= Code(KeyCode::Digit9))
    return "Digit" + std::to_string(code - Code(KeyCode::Digit0));
  if (code >= Code(KeyCode::F1) && code <= Code(KeyCode::F12))
    return "F" + std::to_string(code - Code(KeyCode::F1) + 1);
  // Codes without a name of their own keep their number: 59 becomes "Key59".
  return std::string(kCodePrefix) + std::to_string(code);
}

std::optional<KeyCode> ParseKeyName(std::string_view name) {
  for (const Named& named : kNamed)
    if (SameName(name, named.name)) return named.key;
  // Letter codes are the lower-case ASCII values, so "a" and "A" both give 97. A lone "F" is
  // settled here as the letter, before the function keys.
  if (name.size() == 1 && Lower(name[0]) >= 'a' && Lower(name[0]) <= 'z')
    return static_cast<KeyCode>(Lower(name[0]));
  if (auto digit = NumberedKey(name, "Digit", Code(KeyCode::Digit0), Code(KeyCode::Digit9),
                               Code(KeyCode::Digit0)))
    return digit;
  if (auto function =
          NumberedKey(name, "F", Code(KeyCode::F1), Code(KeyCode::F12), Code(KeyCode::F1) - 1))
    return function;
  // Code 0 is "no key", never a key that was pressed.
  return NumberedKey(name, kCodePrefix, 1, kKeyCodeCount - 1, 0);
}

}  // namespace Engine
