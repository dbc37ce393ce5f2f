/*
 * Names the type held in a JavaValue and builds the type-mismatch error from those names.
 */
#include "engine/platform/JavaValue.h"

#include <array>
#include <string>

namespace Engine {

std::string_view JavaTypeName(const JavaValue& value) {
  // The order must match JavaValue's alternatives, since index() picks the name: std::int32_t has
  // index 3, "int".
  static constexpr std::array<std::string_view, std::variant_size_v<JavaValue>> kNames{
      "void", "boolean", "byte", "int", "long", "float", "double", "String", "Object"};
  return kNames[value.index()];
}

void ThrowJavaTypeMismatch(const JavaValue& got, const JavaValue& wanted, std::string_view what) {
  throw JavaException(std::string(what) + " gave " + std::string(JavaTypeName(got)) + ", not " +
                      std::string(JavaTypeName(wanted)));
}

}  // namespace Engine
