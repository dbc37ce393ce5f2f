/*
 * Shared ground for the content tests: a temporary folder, environment variables restored at scope
 * end, small file helpers and a fixture that resets the content facades around each test. The
 * facades hold state for the whole process, so without the resets one test's folders or prefs
 * would reach the next.
 */
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/content/DataFolders.h"
#include "engine/content/PrefsStore.h"
#include "engine/content/Resources.h"
#include "engine/log/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace Engine {

namespace fs = std::filesystem;

// A fresh folder per test, removed afterwards.
class TempFolder : public ::Testing::TempFolder {
 public:
  TempFolder() : ::Testing::TempFolder("flumo-content") {}
};

// Sets (or, with nullopt, unsets) an environment variable for the scope of a test.
class ScopedEnv {
 public:
  ScopedEnv(std::string name, std::optional<std::string> value) : name_(std::move(name)) {
    // The old value is copied before Apply changes the variable. If there was none, old_ stays
    // empty and the destructor unsets the variable instead of leaving it blank.
    if (const char* old = ::getenv(name_.c_str())) old_ = old;
    Apply(value);
  }
  ~ScopedEnv() { Apply(old_); }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  void Apply(const std::optional<std::string>& value) {
    if (value)
      ::setenv(name_.c_str(), value->c_str(), 1);
    else
      ::unsetenv(name_.c_str());
  }
  std::string name_;
  std::optional<std::string> old_;
};

inline void WriteFile(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  // The unnamed stream closes at the end of the statement, so the text is written out before the
  // function returns.
  std::ofstream(file, std::ios::binary) << text;
}

// A missing file gives an empty string, the same as an empty one.
inline std::string ReadFile(const fs::path& file) {
  std::ostringstream text;
  text << std::ifstream(file, std::ios::binary).rdbuf();
  return text.str();
}

inline std::vector<std::string> FileNames(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  // The order of directory iteration is unspecified; sorting lets tests compare whole lists.
  // Subfolders are listed by name but not entered.
  std::sort(names.begin(), names.end());
  return names;
}

// Every content facade starts from the state of a fresh runtime, with the log captured.
class ContentTest : public ::testing::Test {
 protected:
  ContentTest() { ResetAll(); }
  // Runs before the members are destroyed, so the facades are reset while the temporary folder
  // still exists.
  ~ContentTest() override { ResetAll(); }

  static void ResetAll() {
    Resources::Reset();
    PrefsStore::Reset();
    DataFolders::Reset();
  }

  TempFolder temp;
  LogCapture log;
};

}  // namespace Engine
