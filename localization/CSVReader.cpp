/*
 * Turns CSV text into rows keyed by the header's names. Read pairs each line's cells with the
 * first line's and passes them through Cell, which normalises numbers and trims other text.
 */
#include "localization/CSVReader.h"

#include <cmath>

#include "engine/format/Csv.h"
#include "engine/format/NumberText.h"

namespace TOLM::Localization {
namespace {

std::string Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return "";
  const auto last = text.find_last_not_of(" \t\r\n");
  return std::string(text.substr(first, last - first + 1));
}

}  // namespace

std::string CSVReader::Cell(std::string_view raw) {
  std::string cell;
  cell.reserve(raw.size());
  for (char c : raw)
    if (c != '\\') cell += c;
  // Whole numbers are tried first; other finite numbers go through the double format, and an
  // infinity or NaN stays text.
  if (const auto number = Engine::NumberText::Parse<int>(cell)) return std::to_string(*number);
  if (const auto number = Engine::NumberText::Parse<double>(cell); number && std::isfinite(*number))
    return Engine::NumberText::Format(*number);
  return Trimmed(cell);
}

std::vector<CSVReader::Row> CSVReader::Read(std::string_view data) {
  const auto lines = Engine::Csv::Parse(data);
  std::vector<Row> rows;
  if (lines.size() < 2) return rows;
  const std::vector<std::string>& header = lines.front();
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::vector<std::string>& cells = lines[i];
    // A line with an empty first cell has no key and gives no row.
    if (cells.empty() || cells.front().empty()) continue;
    Row row;
    // Cells beyond the header are dropped, missing ones get no entry, and emplace keeps the first
    // cell when a header name repeats.
    for (std::size_t j = 0; j < cells.size() && j < header.size(); ++j)
      row.emplace(header[j], Cell(cells[j]));
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace TOLM::Localization
