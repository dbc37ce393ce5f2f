/*
 * Turns field values into text and looks fields up by key. AnalyticsManager joins the texts into
 * one string, and AnalyticsServiceLog trims and cuts them for its text parameters.
 */
#include "services/AnalyticsFields.h"

#include "engine/format/NumberText.h"

namespace TOLM {

std::string AnalyticsValueText(const AnalyticsFieldValue& value) {
  struct Text {
    std::string operator()(std::monostate) const { return ""; }
    std::string operator()(const std::string& text) const { return text; }
    std::string operator()(std::int32_t number) const { return std::to_string(number); }
    std::string operator()(std::int64_t number) const { return std::to_string(number); }
    std::string operator()(float number) const { return Engine::NumberText::Format(number); }
    std::string operator()(double number) const { return Engine::NumberText::Format(number); }
    std::string operator()(bool flag) const { return flag ? "True" : "False"; }
  };
  return std::visit(Text{}, value);
}

// The first match wins when a key repeats. The pointer leads into `fields` and is good only while
// that list lives unchanged.
const AnalyticsFieldValue* FindAnalyticsField(const AnalyticsFields& fields, std::string_view key) {
  for (const AnalyticsField& field : fields)
    if (field.key == key) return &field.value;
  return nullptr;
}

}  // namespace TOLM
