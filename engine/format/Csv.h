#pragma once
#include <string>
#include <string_view>
#include <vector>

// Comma-separated values: a field in double quotes may hold commas, line breaks and "" for one
// quote. Lenient on bad input: a stray quote inside an unquoted field is kept as it is, text after
// a closing quote joins the field, and an unclosed quote runs to the end.
namespace Engine::Csv {

// One record; line breaks are ordinary characters here.
std::vector<std::string> SplitLine(std::string_view line);

// Records end at CR LF, LF CR, LF or CR outside quotes. Empty lines give no record.
std::vector<std::vector<std::string>> Parse(std::string_view document);

}  // namespace Engine::Csv
