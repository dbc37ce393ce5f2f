#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace TOLM {

// A field value of an analytics event; monostate is a field without a value, and bool stands for
// the values that are sent as their text.
using AnalyticsFieldValue =
    std::variant<std::monostate, std::string, std::int32_t, std::int64_t, float, double, bool>;

struct AnalyticsField {
  std::string key;
  AnalyticsFieldValue value;
  friend bool operator==(const AnalyticsField&, const AnalyticsField&) = default;
};

// Kept in the order the caller gave: loggers send the fields in that order.
using AnalyticsFields = std::vector<AnalyticsField>;

// "" for no value, "True"/"False", shortest decimal forms for numbers.
std::string AnalyticsValueText(const AnalyticsFieldValue& value);
// The value under `key`, or nullptr.
const AnalyticsFieldValue* FindAnalyticsField(const AnalyticsFields& fields, std::string_view key);

}  // namespace TOLM
