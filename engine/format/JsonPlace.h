#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/format/Json.h"

namespace Engine {

// A value inside a record read from a named file, with the way to it ("nodes[2].position"), so
// that each problem becomes one warning naming the file and the member. Nothing here throws or
// reads past a value: a member of the wrong kind is warned about and the caller's value stays.
class JsonPlace {
 public:
  JsonPlace(const nlohmann::json& value, std::string_view file, std::string path = {})
      : value_(&value), file_(file), path_(std::move(path)) {}
  // The place only points into the document, which must outlive it.
  JsonPlace(const nlohmann::json&&, std::string_view, std::string = {}) = delete;

  const nlohmann::json& Value() const { return *value_; }
  std::string_view File() const { return file_; }
  const std::string& Path() const { return path_; }

  // Whether this is an object; a warning when it is not.
  bool CheckObject() const;
  // The member, or none: silently when it is missing or null, or when this is not an object.
  std::optional<JsonPlace> Find(std::string_view name) const;
  // Like Find, with a warning when the member is missing.
  std::optional<JsonPlace> Require(std::string_view name) const;
  // The elements of an array; none, with a warning, when this is not an array.
  std::optional<std::vector<JsonPlace>> Elements() const;

  // This value read as T (see Json::Read); none, with a warning, when it does not read.
  template <typename T>
  std::optional<T> As() const;
  // The member read as T, or `fallback` when it is missing, null or (with a warning) wrong.
  template <typename T>
  T Get(std::string_view name, std::type_identity_t<T> fallback) const;
  // Sets the record's members from the object's members of the same names. Missing and null
  // members keep the record's values; members of the wrong kind keep them too, with a warning.
  // Returns false, changing nothing, when this is not an object.
  template <JsonRecord Record>
  bool Fill(Record& record) const;

  // "<file>: <path>: <problem>" as a warning.
  void Warn(std::string_view problem) const;

 private:
  template <typename T>
  bool ReadInto(T& out) const;
  template <typename T>
  void ReadMember(std::string_view name, T& out) const;
  template <typename T>
  bool ReadRecords(T& out) const;
  void WarnKind(std::string_view expected, std::string_view outcome = {}) const;

  template <typename T>
  static constexpr bool IsRecordList() {
    if constexpr (Json::Detail::IsVector<T>::value) return JsonRecord<typename T::value_type>;
    return false;
  }
  template <typename T>
  static constexpr std::string_view KindOf() {
    if constexpr (std::is_same_v<T, bool>) return "a bool";
    if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) return "an integer in range";
    if constexpr (std::is_floating_point_v<T>) return "a number in range";
    if constexpr (std::is_same_v<T, std::string>) return "a string";
    if constexpr (Json::Detail::IsVector<T>::value) return "a list of matching values";
    return "an object";
  }

  const nlohmann::json* value_;
  std::string_view file_;
  std::string path_;
};

template <typename T>
bool JsonPlace::ReadRecords(T& out) const {
  const auto elements = Elements();
  if (!elements) return false;
  T items(elements->size());
  for (std::size_t i = 0; i < items.size(); ++i)
    if (!(*elements)[i].Fill(items[i])) return false;
  out = std::move(items);
  return true;
}

template <typename T>
bool JsonPlace::ReadInto(T& out) const {
  if constexpr (JsonRecord<T>) {
    return Fill(out);
  } else if constexpr (IsRecordList<T>()) {
    return ReadRecords(out);
  } else {
    if (Json::Read(*value_, out)) return true;
    WarnKind(KindOf<T>(), "; default kept");
    return false;
  }
}

template <typename T>
void JsonPlace::ReadMember(std::string_view name, T& out) const {
  if (const auto member = Find(name)) member->ReadInto(out);
}

template <typename T>
std::optional<T> JsonPlace::As() const {
  T value{};
  if (!ReadInto(value)) return std::nullopt;
  return value;
}

template <typename T>
T JsonPlace::Get(std::string_view name, std::type_identity_t<T> fallback) const {
  ReadMember(name, fallback);
  return fallback;
}

template <JsonRecord Record>
bool JsonPlace::Fill(Record& record) const {
  if (!CheckObject()) return false;
  std::apply([&](const auto&... field) { (ReadMember(field.name, record.*field.member), ...); },
             JsonFields<Record>::fields);
  return true;
}

}  // namespace Engine
