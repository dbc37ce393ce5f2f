/*
 * Converts the typed preference map to JSON text and back. The section a value stands in decides
 * its type, and the index of the variant alternative ties together the section names, readers and
 * expected-type texts. Reading checks each value by itself and collects descriptions of the bad
 * ones, so one wrong entry does not cost the rest.
 */
#include "engine/content/PrefsFile.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

namespace Engine {
namespace {

using nlohmann::json;
using Reader = std::optional<PrefsValue> (*)(const json&);

constexpr std::string_view kNaN = "NaN";
constexpr std::string_view kInfinity = "Infinity";
constexpr std::string_view kMinusInfinity = "-Infinity";

// Only JSON integers within the range of int pass; 3.0 and 3000000000 are both refused.
std::optional<PrefsValue> ReadInt(const json& value) {
  using Limits = std::numeric_limits<int>;
  if (!value.is_number_integer()) return std::nullopt;
  // Checked before the signed conversion, in which 18446744073709551615 would wrap to -1 and pass
  // the range test below.
  if (value.is_number_unsigned() && value.get<std::uint64_t>() > Limits::max()) return std::nullopt;
  const std::int64_t number = value.get<std::int64_t>();
  if (number < Limits::min() || number > Limits::max()) return std::nullopt;
  return static_cast<int>(number);
}

std::optional<PrefsValue> ReadFloat(const json& value) {
  if (value.is_string()) {
    const auto& word = value.get_ref<const std::string&>();
    if (word == kNaN) return std::numeric_limits<float>::quiet_NaN();
    if (word == kInfinity) return std::numeric_limits<float>::infinity();
    if (word == kMinusInfinity) return -std::numeric_limits<float>::infinity();
    return std::nullopt;
  }
  // Whole numbers are accepted too, so 2 in the float section reads as 2.0f.
  if (!value.is_number()) return std::nullopt;
  const double number = value.get<double>();
  // Written as a negation so that a NaN would also be refused. A value such as 1e39 must stop
  // here, since converting a double beyond float's range is undefined.
  if (!(std::fabs(number) <= std::numeric_limits<float>::max())) return std::nullopt;
  return static_cast<float>(number);
}

std::optional<PrefsValue> ReadString(const json& value) {
  if (!value.is_string()) return std::nullopt;
  return value.get<std::string>();
}

// In the order of PrefsValue's alternatives.
constexpr std::array<std::string_view, 3> kSections = {"int", "float", "string"};
// Parallel to kSections and kReaders: a new value type needs an entry at the same index in all
// three, and a ToJson overload.
constexpr std::array<const char*, 3> kExpected = {"a 32-bit integer", "a float", "a string"};
constexpr std::size_t kMaxQuotedKey = 60;

// A key as it may appear in one log line: escaped, and cut when long.
std::string Quoted(const std::string& key) {
  std::string quoted = json(key).dump(-1, ' ', true, json::error_handler_t::replace);
  // The dump is pure ASCII, so the cut cannot split a multi-byte character. A key of 80 plain
  // letters dumps to 82 characters and becomes its first 60 plus the dots and a closing quote.
  if (quoted.size() > kMaxQuotedKey) quoted = quoted.substr(0, kMaxQuotedKey) + "...\"";
  return quoted;
}

std::string TypeOf(const json& value) {
  if (value.is_number()) return "the number " + value.dump();
  const std::string name = value.type_name();
  return (name == "array" || name == "object" ? "an " : "a ") + name;
}
constexpr std::array<Reader, 3> kReaders = {&ReadInt, &ReadFloat, &ReadString};

json ToJson(int value) {
  return value;
}
json ToJson(const std::string& value) {
  return value;
}
json ToJson(float value) {
  if (std::isnan(value)) return kNaN;
  if (std::isinf(value)) return value > 0 ? kInfinity : kMinusInfinity;
  // Widening to double is exact, so the digits written for 0.1f, 0.10000000149011612, narrow back
  // to the same float.
  return static_cast<double>(value);
}

}  // namespace

// All three sections are written even when empty. Replacing invalid UTF-8 keeps dump from throwing
// on a bad text.
std::string PrefsFile::Serialize(const PrefsValues& values) {
  json root = json::object();
  for (std::string_view section : kSections) root[std::string(section)] = json::object();
  for (const auto& [key, value] : values) {
    root[std::string(kSections[value.index()])][key] =
        std::visit([](const auto& v) { return ToJson(v); }, value);
  }
  return root.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

FileStatus PrefsFile::Parse(std::string_view text, PrefsValues& values,
                            std::vector<std::string>& rejected) {
  // With exceptions turned off, a syntax error shows up as a discarded value.
  const json root = json::parse(text, nullptr, false);
  if (root.is_discarded()) return FileStatus::Failure("not valid JSON");
  if (!root.is_object()) return FileStatus::Failure("not a JSON object");
  PrefsValues parsed;
  std::vector<std::string> left_out;
  for (std::size_t i = 0; i < kSections.size(); ++i) {
    const auto section = root.find(kSections[i]);
    if (section == root.end()) continue;
    const std::string name(kSections[i]);
    if (!section->is_object()) {
      left_out.push_back("section '" + name + "' is " + TypeOf(*section) + ", not an object");
      continue;
    }
    for (const auto& [key, value] : section->items()) {
      // A key present in two sections keeps the value of the later one, in the order int, float,
      // string.
      if (std::optional<PrefsValue> read = kReaders[i](value))
        parsed.insert_or_assign(key, std::move(*read));
      else
        left_out.push_back(name + " " + Quoted(key) + " is " + TypeOf(value) + ", not " +
                           kExpected[i]);
    }
  }
  // The outputs are assigned only here, so a refused text leaves both as they were.
  values = std::move(parsed);
  rejected = std::move(left_out);
  return FileStatus::Ok();
}

}  // namespace Engine
