#pragma once
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/format/Result.h"
#include "foundation/Language.h"
#include "foundation/TextFormat.h"
#include "localization/LocalTextData.h"
#include "localization/TextSource.h"

namespace TOLM::Localization {

// One language's texts by key.
class LocalizationText {
 public:
  // The text of a key that has none and no default.
  static constexpr const char* empty = "####";

  LocalizationText() = default;
  explicit LocalizationText(std::vector<LocalTextData> entries);

  // The first entry's text; else `defVal`, or "####" with an error line when it is empty.
  std::string Get(std::string_view key, std::string_view defVal) const;
  bool Contains(std::string_view key) const { return index_.contains(std::string(key)); }
  const std::vector<LocalTextData>& data() const { return data_; }

  // Failure names what was wrong; `lang_key` picks the column of a CSV table.
  static Engine::Result<LocalizationText> TryParse(std::string_view content, TextFormat format,
                                                   std::string_view lang_key);

  Language loaded_lang = Language::None;
  TextSource source = TextSource::resources;

 private:
  std::vector<LocalTextData> data_;
  // Key to the first entry with it.
  std::unordered_map<std::string, std::size_t> index_;
};

}  // namespace TOLM::Localization
