/*
 * Classifies, folds and trims characters by fixed ASCII ranges, with every function usable at
 * compile time.
 */
#pragma once
#include <algorithm>
#include <string_view>

// Character tests that ignore the locale, unlike <cctype>, so parsing is the same everywhere.
namespace Engine::Ascii {

constexpr bool IsSpace(char c) {
  // The range covers codes 9 to 13: tab, line feed, vertical tab, form feed, carriage return.
  return c == ' ' || (c >= '\t' && c <= '\r');
}
constexpr bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
constexpr bool IsAlpha(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
constexpr char ToLower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
}

// Returns a view into the caller's characters, not a copy.
constexpr std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

constexpr bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  // Passing both ends makes texts of different lengths unequal instead of reading past the
  // shorter.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return ToLower(x) == ToLower(y); });
}

}  // namespace Engine::Ascii
