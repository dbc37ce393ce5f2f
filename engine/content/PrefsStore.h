#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/content/PrefsFile.h"

namespace Engine {

// The persistent key-value store: ints, floats and strings by key, kept in memory and written to
// `prefs.json` in its folder only by Save. A key holds one value of one type; setting another
// type replaces it, and reading a key as another type gives the default.
//
// The file is read on first use after Open (or from DataFolders::Data when Open was not called),
// after the temporaries of saves that did not finish are removed. A missing file is an empty
// store. What happens to a file that is not fine depends on whether the player's progress may
// still be in it:
// - it cannot be read (a link, not a regular file, no permission, an I/O error): it is kept as it
//   is, the game starts with defaults, and Save refuses to write for the rest of the run;
// - it is not a JSON object, or is larger than PrefsFile::kMaxBytes: it is renamed to
//   `prefs.json.corrupt-<UTC time>` and the game starts with defaults;
// - some values are wrong: each is logged with its key and left out, the rest are used, and a
//   copy of the file as it was is kept under the same kind of name.
// Whenever a file cannot be kept aside, Save refuses to write.
// Main thread only.
class PrefsStore {
 public:
  // Forgets the values in memory (unsaved changes too); the folder's file is read on next use.
  static void Open(std::filesystem::path folder);
  static std::filesystem::path FilePath();

  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0.0f);
  static std::string GetString(std::string_view key, std::string_view fallback = "");
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string value);
  static bool HasKey(std::string_view key);
  // Every key with its value, in key order.
  static const PrefsValues& Values();
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  // Writes the file atomically when something changed since the last save. False (logged) when
  // writing failed; the changes stay pending for the next Save.
  static bool Save();
  // Files written since Open or Reset.
  static int SaveCount();

  static void Reset();
};

}  // namespace Engine
