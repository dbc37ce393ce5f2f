// The committed text tables and voice clips of every language, read as plain files.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/Language.h"
#include "game/common/TextKeys.h"

namespace {

using TOLM::Localization::Language;
namespace fs = std::filesystem;

// espeak-ng reads these two too poorly to be understood; they play the English clips.
const std::set<std::string_view> kUnvoiced = {"Hebrew", "Thai"};

// Written in a script of their own: a text in plain ASCII would be English left in.
const std::set<std::string_view> kNonLatin = {"Arabic",  "Belarusian", "Chinese",  "Greek",
                                              "Hebrew",  "Hindi",      "Japanese", "Korean",
                                              "Russian", "Thai",       "Ukrainian"};

// The variable lets the tests run from any folder; without it the path is relative to the working
// directory.
fs::path Assets() {
  const char* env = std::getenv("FLUMO_ASSETS");
  return env ? fs::path(env) : fs::path("assets");
}

// The cast to unsigned char is needed because tolower is undefined for negative values, which a
// plain char may hold.
std::string Lower(std::string_view name) {
  std::string out(name);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// None is the value for "no language" and has neither a table nor clips, so it is left out. A
// language added to the enumeration is checked without a change here.
std::vector<std::string_view> Languages() {
  std::vector<std::string_view> names;
  for (const auto& entry : Engine::EnumNames<Language>::Entries())
    if (entry.value != Language::None) names.push_back(entry.name);
  return names;
}

bool IsKey(std::string_view key) {
  for (const TextKey& k : kTextKeys)
    if (k.key == key) return true;
  return false;
}

// In UTF-8 each byte of a character outside ASCII is 0x80 or above, so looking at single bytes is
// enough. The cast matters where char is signed, as such bytes would be negative. An empty text
// counts as ASCII.
bool IsAscii(std::string_view text) {
  for (char c : text)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

// key -> text of one table; a failure is recorded and an empty map returned.
std::map<std::string, std::string> ReadTable(std::string_view language) {
  // Table files use the language name in lower case, for example Textrussian.json, while the clip
  // folders keep the capital.
  const fs::path file = Assets() / "LanguageText" / ("Text" + Lower(language) + ".json");
  std::ifstream in(file);
  if (!in) {
    ADD_FAILURE() << file << " is missing";
    return {};
  }
  // With exceptions off a syntax error gives a discarded value, which the next check turns into a
  // failure that names the file.
  const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("data") || !doc["data"].is_array()) {
    ADD_FAILURE() << file << " is not a {\"data\": [...]} table";
    return {};
  }
  std::map<std::string, std::string> table;
  for (const nlohmann::json& row : doc["data"]) {
    if (!row.is_object() || !row.contains("key") || !row["key"].is_string() ||
        !row.contains("text") || !row["text"].is_string()) {
      ADD_FAILURE() << file << ": a row without a string key and text: " << row.dump();
      // A bad row is reported and skipped, so one run lists the faults of the whole table.
      continue;
    }
    const auto key = row["key"].get<std::string>();
    // emplace does not overwrite: for a repeated key the first text stays in the map and the test
    // fails.
    EXPECT_TRUE(table.emplace(key, row["text"].get<std::string>()).second)
        << file << ": '" << key << "' twice";
  }
  return table;
}

TEST(TextTables, EveryLanguageHasEveryKeyWithItsOwnText) {
  for (std::string_view language : Languages()) {
    SCOPED_TRACE(std::string(language));
    const auto table = ReadTable(language);
    int same_as_english = 0;
    for (const TextKey& k : kTextKeys) {
      const auto found = table.find(std::string(k.key));
      if (found == table.end()) {
        ADD_FAILURE() << "no '" << k.key << "'";
        continue;
      }
      const std::string& text = found->second;
      EXPECT_FALSE(text.empty()) << k.key;
      // The English table must equal the defaults built into the game. The checks for a real
      // translation make no sense for it, so the loop goes on.
      if (language == "English") {
        EXPECT_EQ(text, k.english) << "the table and the built-in default of " << k.key;
        continue;
      }
      if (text == k.english) ++same_as_english;
      if (kNonLatin.contains(language)) {
        EXPECT_FALSE(IsAscii(text)) << k.key << ": " << text;
      }
    }
    // The reverse direction: a key in the table that the game does not know is usually a typing
    // error or a leftover.
    for (const auto& row : table)
      EXPECT_TRUE(IsKey(row.first)) << "'" << row.first << "' is no key the game asks for";
    if (language != "English") {
      // The count guards the at call, which would throw when the key is absent.
      EXPECT_NE(table.count("language.name") ? table.at("language.name") : "", "English");
      // Short words such as "Pause", "No" or "kcal" are shared by some Latin languages; a table
      // that is mostly English is not a translation.
      EXPECT_LT(same_as_english * 4, static_cast<int>(std::size(kTextKeys)))
          << same_as_english << " texts are the English ones";
    }
  }
}

TEST(VoiceClips, EveryVoicedLanguageHasEveryEnglishClip) {
  const fs::path voices = Assets() / "Sounds" / "MultiLanguage";
  std::set<std::string> english;
  for (const auto& clip : fs::directory_iterator(voices / "English"))
    english.insert(clip.path().filename().string());
  // An empty English folder would make the comparisons below pass for languages without any clips.
  ASSERT_FALSE(english.empty());
  for (std::string_view language : Languages()) {
    SCOPED_TRACE(std::string(language));
    const fs::path folder = voices / language;
    // Fails as soon as such a language gets a folder, so the list above has to be updated together
    // with the clips.
    if (kUnvoiced.contains(language)) {
      EXPECT_FALSE(fs::exists(folder)) << "a voiced language is still listed as unvoiced";
      continue;
    }
    std::set<std::string> clips;
    // Iterating a missing folder would throw. Skipping it leaves the set empty, and the comparison
    // then reports which clips are absent.
    if (fs::is_directory(folder)) {
      for (const auto& clip : fs::directory_iterator(folder))
        clips.insert(clip.path().filename().string());
    }
    // Equal sets, so an extra clip without an English counterpart fails just like a missing one.
    EXPECT_EQ(clips, english);
    const fs::path rateme =
        Assets() / "RateMeModuleRes" / ("rateme_" + std::string(language) + ".ogg");
    EXPECT_TRUE(fs::exists(rateme)) << rateme;
  }
}

}  // namespace
