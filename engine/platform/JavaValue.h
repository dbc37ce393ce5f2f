#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/platform/JavaException.h"

namespace Engine {

// A handle to a Java object living on the other side of the bridge; id 0 is Java's null.
struct JavaObject {
  std::int64_t id = 0;
  explicit operator bool() const { return id != 0; }
  friend bool operator==(JavaObject, JavaObject) = default;
};

// One argument or result as it crosses the bridge. The alternatives are Java's types: void,
// boolean, byte, int, long, float, double, String and objects.
using JavaValue = std::variant<std::monostate, bool, std::int8_t, std::int32_t, std::int64_t, float,
                               double, std::string, JavaObject>;
using JavaArgs = std::span<const JavaValue>;

std::string_view JavaTypeName(const JavaValue& value);

[[noreturn]] void ThrowJavaTypeMismatch(const JavaValue& got, const JavaValue& wanted,
                                        std::string_view what);

// The value as R, one of the alternatives (void accepts and drops anything). Any other type
// raises JavaException naming `what`, as a signature mismatch does on a device.
template <class R>
R JavaValueAs(const JavaValue& value, std::string_view what) {
  if constexpr (!std::is_void_v<R>) {
    if (const R* typed = std::get_if<R>(&value)) return *typed;
    ThrowJavaTypeMismatch(value, R{}, what);
  }
}

}  // namespace Engine
