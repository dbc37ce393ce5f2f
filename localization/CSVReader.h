#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace TOLM::Localization {

// The old spreadsheet form of the text tables: a header line, then one line per key. Each row maps
// the header's names to the row's cells as text; a cell that reads as a number becomes that
// number's plain text ("007" -> "7").
class CSVReader {
 public:
  using Row = std::map<std::string, std::string, std::less<>>;

  // Fewer than two lines give no rows.
  static std::vector<Row> Read(std::string_view data);
  static std::string Cell(std::string_view raw);
};

}  // namespace TOLM::Localization
