/*
 * Splits comma-separated text in a single forward pass of a Reader. Parse asks it for record after
 * record until the text ends; SplitLine reads one record with line breaks turned off as
 * separators.
 */
#include "engine/format/Csv.h"

namespace Engine::Csv {
namespace {

class Reader {
 public:
  Reader(std::string_view text, bool split_lines) : text_(text), split_lines_(split_lines) {}

  bool AtEnd() const { return position_ >= text_.size(); }

  // Reads fields up to the end of the record and past its line break.
  std::vector<std::string> ReadRecord() {
    // One field exists from the start, so an empty line given to SplitLine yields one empty field.
    std::vector<std::string> fields(1);
    while (!AtEnd()) {
      const char c = text_[position_];
      if (split_lines_ && SkipLineBreak()) break;
      ++position_;
      if (c == ',')
        fields.emplace_back();
      else if (c == '"' && fields.back().empty())
        ReadQuoted(fields.back());
      else
        fields.back() += c;
    }
    return fields;
  }

  // True when the record was an empty line.
  bool SkipEmptyLine() { return split_lines_ && SkipLineBreak(); }

 private:
  bool SkipLineBreak() {
    const std::string_view rest = text_.substr(position_);
    // Two-character breaks come first; otherwise "\r\n" would count as two breaks.
    for (const std::string_view line_break : {"\r\n", "\n\r", "\n", "\r"}) {
      if (rest.starts_with(line_break)) {
        position_ += line_break.size();
        return true;
      }
    }
    return false;
  }

  // Entered just past the opening quote. In "b""c" the doubled quote adds one quote, the next
  // single one ends the quoting, and the field is b"c.
  void ReadQuoted(std::string& field) {
    while (!AtEnd()) {
      const char c = text_[position_++];
      if (c != '"') {
        field += c;
        continue;
      }
      if (AtEnd() || text_[position_] != '"') return;
      field += '"';
      ++position_;
    }
  }

  std::string_view text_;
  bool split_lines_;
  std::size_t position_ = 0;
};

}  // namespace

std::vector<std::string> SplitLine(std::string_view line) {
  return Reader(line, false).ReadRecord();
}

std::vector<std::vector<std::string>> Parse(std::string_view document) {
  Reader reader(document, true);
  std::vector<std::vector<std::string>> records;
  while (!reader.AtEnd())
    if (!reader.SkipEmptyLine()) records.push_back(reader.ReadRecord());
  return records;
}

}  // namespace Engine::Csv
