#pragma once
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/format/Result.h"

namespace Engine {

template <typename Record, typename Member>
struct JsonField {
  std::string_view name;
  Member Record::*member;
};
template <typename Record, typename Member>
JsonField(std::string_view, Member Record::*) -> JsonField<Record, Member>;

// Specialise to let JsonPlace::Fill set a plain struct's members by name:
//   template <> struct JsonFields<Settings> {
//     static constexpr std::tuple fields{JsonField{"delay", &Settings::delay},
//                                        JsonField{"name", &Settings::name}};
//   };
// Members may be bool, integers, floating point, enums (read as their underlying integer),
// std::string, std::vector of these, or records with their own JsonFields.
template <typename Record>
struct JsonFields {};

template <typename Record>
concept JsonRecord = requires {
  std::tuple_size<decltype(JsonFields<Record>::fields)>::value;
};

namespace Json {

// Never throws; the error says where the text went wrong.
Result<nlohmann::json> Parse(std::string_view text);

// Sets `out` when `value` has its kind and fits its range (300 does not fit a uint8_t, 2.5 is
// not an integer, 1e300 is not a float); otherwise returns false and leaves `out` as it was.
// Records are read through JsonPlace, which can say which member was wrong.
template <typename T>
bool Read(const nlohmann::json& value, T& out);

// The member `name` of `object` read as T, or `fallback` when it is missing or does not read.
// T is always explicit, so a default of 1 cannot quietly turn a float field into an int.
template <typename T>
T Get(const nlohmann::json& object, std::string_view name, std::type_identity_t<T> fallback);

namespace Detail {

template <typename T>
struct IsVector : std::false_type {};
template <typename T>
struct IsVector<std::vector<T>> : std::true_type {};

template <typename T>
bool ReadInteger(const nlohmann::json& value, T& out) {
  if (value.is_number_unsigned()) {
    const auto number = value.get<std::uint64_t>();
    if (!std::in_range<T>(number)) return false;
    out = static_cast<T>(number);
    return true;
  }
  if (!value.is_number_integer()) return false;
  const auto number = value.get<std::int64_t>();
  if (!std::in_range<T>(number)) return false;
  out = static_cast<T>(number);
  return true;
}

template <typename T>
bool ReadVector(const nlohmann::json& value, T& out) {
  if (!value.is_array()) return false;
  T items;
  items.reserve(value.size());
  for (const nlohmann::json& element : value) {
    typename T::value_type item{};
    if (!Read(element, item)) return false;
    items.push_back(std::move(item));
  }
  out = std::move(items);
  return true;
}

}  // namespace Detail

template <typename T>
bool Read(const nlohmann::json& value, T& out) {
  if constexpr (std::is_same_v<T, bool>) {
    if (!value.is_boolean()) return false;
    out = value.get<bool>();
  } else if constexpr (std::is_enum_v<T>) {
    std::underlying_type_t<T> raw{};
    if (!Detail::ReadInteger(value, raw)) return false;
    out = static_cast<T>(raw);
  } else if constexpr (std::is_integral_v<T>) {
    return Detail::ReadInteger(value, out);
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!value.is_number()) return false;
    // Narrowing a double beyond the type's range is undefined.
    const double number = value.get<double>();
    if (!(std::fabs(number) <= std::numeric_limits<T>::max())) return false;
    out = static_cast<T>(number);
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!value.is_string()) return false;
    out = value.get_ref<const std::string&>();
  } else {
    static_assert(Detail::IsVector<T>::value, "Json::Read: records are read by JsonPlace::Fill");
    return Detail::ReadVector(value, out);
  }
  return true;
}

template <typename T>
T Get(const nlohmann::json& object, std::string_view name, std::type_identity_t<T> fallback) {
  if (!object.is_object()) return fallback;
  const auto it = object.find(name);
  if (it != object.end()) Read(*it, fallback);
  return fallback;
}

}  // namespace Json
}  // namespace Engine
