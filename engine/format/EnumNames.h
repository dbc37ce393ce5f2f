#pragma once
#include <array>
#include <iterator>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

#include "engine/format/Ascii.h"

namespace Engine {

template <typename E>
struct EnumName {
  E value;
  std::string_view name;
};

// Specialise next to the enum, listing its values in declaration order:
//   template <> struct EnumTable<Color> {
//     static constexpr EnumName<Color> entries[] = {{Color::Red, "Red"}, {Color::Blue, "Blue"}};
//   };
template <typename E>
struct EnumTable {};

template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires {
  std::span(EnumTable<E>::entries);
};

template <NamedEnum E>
class EnumNames {
 public:
  static constexpr std::span<const EnumName<E>> Entries() { return EnumTable<E>::entries; }

  static constexpr auto Values() {
    std::array<E, std::size(EnumTable<E>::entries)> values{};
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = Entries()[i].value;
    return values;
  }

  // The first name listed for the value; empty for a value outside the table.
  static constexpr std::string_view ToString(E value) {
    for (const EnumName<E>& entry : Entries())
      if (entry.value == value) return entry.name;
    return {};
  }

  // Case is ignored in ASCII letters only.
  static constexpr std::optional<E> Parse(std::string_view text, bool ignore_case = false) {
    for (const EnumName<E>& entry : Entries())
      if (ignore_case ? Ascii::EqualsIgnoreCase(entry.name, text) : entry.name == text)
        return entry.value;
    return std::nullopt;
  }
};

}  // namespace Engine
