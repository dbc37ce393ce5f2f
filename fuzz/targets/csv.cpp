// Comma-separated tables, as localisation sheets come.
#include "engine/format/Csv.h"
#include "fuzz/support/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = Fuzz::Text(data, size);
  std::size_t fields = 0;
  for (const auto& record : Engine::Csv::Parse(text)) {
    // No record is empty, and a record's fields never hold more than the document did.
    if (record.empty()) __builtin_trap();
    for (const auto& field : record) fields += field.size();
  }
  if (fields > size) __builtin_trap();
  (void)Engine::Csv::SplitLine(text);
  return 0;
}
