/*
 * Turns JSON, XML or CSV content into a table of keys and texts, and looks texts up in it.
 * TryParse picks a reader by format; the reader collects entries in file order, and the
 * constructor then builds an index from key to position. Content that does not fit comes back as a
 * failed Result with a message, so no partly read table reaches the caller.
 */
#include "localization/LocalizationText.h"

#include "engine/format/EnumNames.h"
#include "engine/format/Json.h"
#include "engine/format/Xml.h"
#include "engine/log/Log.h"
#include "localization/CSVReader.h"

namespace TOLM::Localization {
namespace {

using Engine::Result;
using Parsed = Result<LocalizationText>;

// Members that are missing read as empty texts; a member of another kind spoils the table.
bool ReadMember(const nlohmann::json& entry, const char* name, std::string& out) {
  const auto found = entry.find(name);
  if (found == entry.end()) return true;
  return Engine::Json::Read(*found, out);
}

Parsed FromJson(std::string_view content) {
  auto document = Engine::Json::Parse(content);
  if (!document) return Parsed::Failure(document.Error());
  // find is used only on an object; for any other kind end() merely gives data a value, and the
  // next test refuses the document.
  const auto data = document->is_object() ? document->find("data") : document->end();
  if (!document->is_object() || data == document->end() || !data->is_array())
    return Parsed::Failure("no \"data\" array");
  std::vector<LocalTextData> entries;
  entries.reserve(data->size());
  for (const nlohmann::json& item : *data) {
    LocalTextData entry;
    // Each earlier item was added, so entries.size() is the zero-based index of the bad one: a
    // fault in the third item reports entry 2.
    if (!item.is_object() || !ReadMember(item, "key", entry.key) ||
        !ReadMember(item, "text", entry.text))
      return Parsed::Failure("entry " + std::to_string(entries.size()) + " is not a key and text");
    entries.push_back(std::move(entry));
  }
  return Parsed::Success(LocalizationText(std::move(entries)));
}

Parsed FromXml(std::string_view content) {
  auto document = Engine::Xml::Parse(content);
  if (!document) return Parsed::Failure(document.Error());
  const pugi::xml_node root = document->child("LocalizationText");
  if (!root) return Parsed::Failure("no LocalizationText element");
  std::vector<LocalTextData> entries;
  for (const pugi::xml_node item : Engine::Xml::Elements(root.child("data"), "LocalTextData")) {
    LocalTextData entry;
    // A missing child reads as an empty string, as a missing member does in JSON.
    entry.key = std::string(Engine::Xml::ChildText(item, "key").value_or(""));
    entry.text = std::string(Engine::Xml::ChildText(item, "text").value_or(""));
    entries.push_back(std::move(entry));
  }
  return Parsed::Success(LocalizationText(std::move(entries)));
}

Parsed FromCsv(std::string_view content, std::string_view lang_key) {
  const std::vector<CSVReader::Row> rows = CSVReader::Read(content);
  // The first row decides whether the language has a column. A later row without that cell does
  // not fail the table; its text stays empty.
  if (rows.empty() || !rows.front().contains(lang_key))
    return Parsed::Failure("no column " + std::string(lang_key));
  std::vector<LocalTextData> entries;
  entries.reserve(rows.size());
  for (const CSVReader::Row& row : rows) {
    LocalTextData entry;
    if (const auto key = row.find("Keys"); key != row.end()) entry.key = key->second;
    if (const auto text = row.find(lang_key); text != row.end()) entry.text = text->second;
    entries.push_back(std::move(entry));
  }
  return Parsed::Success(LocalizationText(std::move(entries)));
}

}  // namespace

LocalizationText::LocalizationText(std::vector<LocalTextData> entries) : data_(std::move(entries)) {
  // try_emplace keeps the first entry of a repeated key. Later ones remain in data_ and count in
  // its size, but Get does not return them.
  for (std::size_t i = 0; i < data_.size(); ++i) index_.try_emplace(data_[i].key, i);
}

std::string LocalizationText::Get(std::string_view key, std::string_view defVal) const {
  // A key that is present wins even when its text is empty; the default serves absent keys only.
  if (const auto found = index_.find(std::string(key)); found != index_.end())
    return data_[found->second].text;
  if (!defVal.empty()) return std::string(defVal);
  Engine::Log::Error("LocalizationManager: Text with key '" + std::string(key) +
                     "'  does not exist .");
  return empty;
}

// lang_key names the CSV column to read; the JSON and XML readers do not use it. The single-root
// and several-root forms share one reader.
Parsed LocalizationText::TryParse(std::string_view content, TextFormat format,
                                  std::string_view lang_key) {
  switch (format) {
    case TextFormat::JsonSingleRoot:
    case TextFormat::JsonSeveralRoot:
      return FromJson(content);
    case TextFormat::XmlSingleRoot:
    case TextFormat::XmlSeveralRoot:
      return FromXml(content);
    case TextFormat::Obsolete:
      return FromCsv(content, lang_key);
    default:
      return Parsed::Failure("not a text format: " +
                             std::string(Engine::EnumNames<TextFormat>::ToString(format)));
  }
}

}  // namespace TOLM::Localization
