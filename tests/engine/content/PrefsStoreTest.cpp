#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <limits>

#include "ContentFixture.h"
#include "engine/content/AtomicFile.h"

namespace Engine {
namespace {

class PrefsStoreTest : public ContentTest {
 protected:
  PrefsStoreTest() { PrefsStore::Open(folder); }
  ~PrefsStoreTest() override { AtomicFile::SetRenameForTest(nullptr); }

  void Reopen() { PrefsStore::Open(folder); }
  std::vector<fs::path> SetAsideFiles() const {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder))
      if (entry.path().filename().string().starts_with("prefs.json.corrupt-"))
        found.push_back(entry.path());
    return found;
  }

  const fs::path folder = temp / "data";
  const fs::path file = folder / "prefs.json";
};

TEST_F(PrefsStoreTest, ValuesSurviveSaveAndReopenWithTheirTypes) {
  PrefsStore::SetInt("score0x243", 1250);
  PrefsStore::SetInt("min", std::numeric_limits<int>::min());
  PrefsStore::SetInt("max", std::numeric_limits<int>::max());
  PrefsStore::SetFloat("TOLMMainVolume", 3.0f);
  PrefsStore::SetString("CurrentLanguage", "Русский \"quoted\"\nline two");
  PrefsStore::SetString("empty", "");
  PrefsStore::SetString("ключ/with.dots", "x");
  ASSERT_TRUE(PrefsStore::Save());

  Reopen();
  EXPECT_EQ(PrefsStore::GetInt("score0x243"), 1250);
  EXPECT_EQ(PrefsStore::GetInt("min"), std::numeric_limits<int>::min());
  EXPECT_EQ(PrefsStore::GetInt("max"), std::numeric_limits<int>::max());
  EXPECT_EQ(PrefsStore::GetFloat("TOLMMainVolume"), 3.0f);
  EXPECT_EQ(PrefsStore::GetInt("TOLMMainVolume", -1), -1) << "a whole float must stay a float";
  EXPECT_EQ(PrefsStore::GetString("CurrentLanguage"), "Русский \"quoted\"\nline two");
  EXPECT_TRUE(PrefsStore::HasKey("empty"));
  EXPECT_EQ(PrefsStore::GetString("ключ/with.dots"), "x");
  EXPECT_TRUE(log.Entries().empty());
}

TEST_F(PrefsStoreTest, MissingOrOtherTypedKeysGiveTheDefault) {
  PrefsStore::SetInt("int", 5);
  PrefsStore::SetFloat("float", 0.5f);
  PrefsStore::SetString("string", "text");

  EXPECT_EQ(PrefsStore::GetInt("missing"), 0);
  EXPECT_EQ(PrefsStore::GetFloat("missing"), 0.0f);
  EXPECT_EQ(PrefsStore::GetString("missing"), "");
  EXPECT_EQ(PrefsStore::GetInt("missing", 7), 7);
  EXPECT_EQ(PrefsStore::GetFloat("missing", 1.5f), 1.5f);
  EXPECT_EQ(PrefsStore::GetString("missing", "none"), "none");

  EXPECT_EQ(PrefsStore::GetInt("float", 7), 7);
  EXPECT_EQ(PrefsStore::GetInt("string", 7), 7);
  EXPECT_EQ(PrefsStore::GetFloat("int", 1.5f), 1.5f);
  EXPECT_EQ(PrefsStore::GetString("int", "none"), "none");
  EXPECT_FALSE(PrefsStore::HasKey("missing"));
}

TEST_F(PrefsStoreTest, SettingAnotherTypeReplacesTheValue) {
  PrefsStore::SetInt("key", 5);
  PrefsStore::SetString("key", "five");
  ASSERT_TRUE(PrefsStore::Save());
  Reopen();
  EXPECT_EQ(PrefsStore::GetInt("key", -1), -1);
  EXPECT_EQ(PrefsStore::GetString("key"), "five");
}

TEST_F(PrefsStoreTest, FloatsReadBackBitForBit) {
  using L = std::numeric_limits<float>;
  const std::vector<float> values = {0.1f,         1.0f / 3.0f,   -0.0f,         L::denorm_min(),
                                     L::min(),     L::max(),      L::lowest(),   16777217.0f,
                                     L::epsilon(), L::infinity(), -L::infinity()};
  for (std::size_t i = 0; i < values.size(); ++i)
    PrefsStore::SetFloat("f" + std::to_string(i), values[i]);
  PrefsStore::SetFloat("nan", L::quiet_NaN());
  ASSERT_TRUE(PrefsStore::Save());

  Reopen();
  for (std::size_t i = 0; i < values.size(); ++i)
    EXPECT_EQ(std::bit_cast<std::uint32_t>(PrefsStore::GetFloat("f" + std::to_string(i), 42.0f)),
              std::bit_cast<std::uint32_t>(values[i]))
        << "value " << values[i];
  EXPECT_TRUE(std::isnan(PrefsStore::GetFloat("nan")));
  EXPECT_TRUE(log.Entries().empty());
}

TEST_F(PrefsStoreTest, SaveWritesOnlyWhenSomethingChanged) {
  EXPECT_TRUE(PrefsStore::Save());
  EXPECT_EQ(PrefsStore::SaveCount(), 0);
  EXPECT_FALSE(fs::exists(file));

  PrefsStore::SetInt("a", 1);
  PrefsStore::SetInt("a", 2);
  EXPECT_TRUE(PrefsStore::Save());
  EXPECT_TRUE(PrefsStore::Save());
  EXPECT_EQ(PrefsStore::SaveCount(), 1);

  // None of these change the store.
  PrefsStore::SetInt("a", 2);
  PrefsStore::DeleteKey("missing");
  PrefsStore::Save();
  EXPECT_EQ(PrefsStore::SaveCount(), 1);

  PrefsStore::SetFloat("f", 0.0f);
  PrefsStore::Save();
  PrefsStore::SetFloat("f", -0.0f);  // equal as numbers, but another value
  PrefsStore::Save();
  PrefsStore::DeleteKey("a");
  PrefsStore::Save();
  EXPECT_EQ(PrefsStore::SaveCount(), 4);
}

TEST_F(PrefsStoreTest, DeleteAllEmptiesTheStoreAndTheFile) {
  PrefsStore::SetInt("a", 1);
  PrefsStore::SetString("b", "x");
  ASSERT_TRUE(PrefsStore::Save());

  Reopen();
  PrefsStore::DeleteAll();
  EXPECT_FALSE(PrefsStore::HasKey("a"));
  EXPECT_FALSE(PrefsStore::HasKey("b"));
  ASSERT_TRUE(PrefsStore::Save());
  EXPECT_EQ(PrefsStore::SaveCount(), 1);

  Reopen();
  EXPECT_FALSE(PrefsStore::HasKey("a"));
  EXPECT_FALSE(PrefsStore::HasKey("b"));
}

TEST_F(PrefsStoreTest, UnsavedChangesAreLostOnReopen) {
  PrefsStore::SetInt("a", 1);
  ASSERT_TRUE(PrefsStore::Save());
  PrefsStore::SetInt("a", 2);
  Reopen();
  EXPECT_EQ(PrefsStore::GetInt("a"), 1);
}

int FailingRename(const char*, const char*) {
  errno = EIO;
  return -1;
}

TEST_F(PrefsStoreTest, FailedRenameKeepsTheOldFileAndTheChangesPending) {
  PrefsStore::SetInt("a", 1);
  ASSERT_TRUE(PrefsStore::Save());
  const std::string before = ReadFile(file);

  PrefsStore::SetInt("a", 2);
  AtomicFile::SetRenameForTest(&FailingRename);
  EXPECT_FALSE(PrefsStore::Save());
  EXPECT_TRUE(log.ContainsSubstring(LogType::Error, "PrefsStore: save failed"));
  EXPECT_EQ(ReadFile(file), before);
  EXPECT_EQ(FileNames(folder), std::vector<std::string>{"prefs.json"});

  AtomicFile::SetRenameForTest(nullptr);
  EXPECT_TRUE(PrefsStore::Save()) << "the change is still pending";
  Reopen();
  EXPECT_EQ(PrefsStore::GetInt("a"), 2);
}

TEST_F(PrefsStoreTest, CrashBeforeRenameLeavesTheOldFileLoadable) {
  PrefsStore::SetInt("a", 1);
  ASSERT_TRUE(PrefsStore::Save());
  // What a crash in the middle of writing the next version leaves behind.
  WriteFile(AtomicFile::TemporaryFor(file), "{\"int\": {\"a\": 2");

  Reopen();
  EXPECT_EQ(PrefsStore::GetInt("a"), 1);
  EXPECT_TRUE(log.Entries().empty());

  PrefsStore::SetInt("a", 3);
  ASSERT_TRUE(PrefsStore::Save());
  EXPECT_EQ(FileNames(folder), std::vector<std::string>{"prefs.json"});
  Reopen();
  EXPECT_EQ(PrefsStore::GetInt("a"), 3);
}

TEST_F(PrefsStoreTest, CorruptFileIsKeptAsideAndTheStoreStartsEmpty) {
  const std::vector<std::string> corrupt = {
      "",
      "{\"int\": {\"a\": 1",
      "[1, 2]",
      "{\"int\": 5}",
      "{\"int\": {\"a\": 1.5}}",
      "{\"int\": {\"a\": 4294967296}}",
      "{\"float\": {\"a\": \"fast\"}}",
      "{\"float\": {\"a\": 1e39}}",
      "{\"string\": {\"a\": 7}}",
      "{\"int\": {\"ok\": 1}, \"string\": {\"a\": null}}",
  };
  for (const std::string& text : corrupt) {
    SCOPED_TRACE(text);
    fs::remove_all(folder);
    WriteFile(file, text);
    log.Clear();
    Reopen();

    EXPECT_FALSE(PrefsStore::HasKey("a"));
    EXPECT_FALSE(PrefsStore::HasKey("ok"));
    EXPECT_EQ(log.Count(LogType::Error), 1u);
    EXPECT_TRUE(log.ContainsSubstring(LogType::Error, "PrefsStore: "));
    const std::vector<fs::path> aside = SetAsideFiles();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadFile(aside[0]), text);
    EXPECT_FALSE(fs::exists(file));

    PrefsStore::SetInt("a", 9);
    ASSERT_TRUE(PrefsStore::Save());
    EXPECT_EQ(ReadFile(aside[0]), text);
    Reopen();
    EXPECT_EQ(PrefsStore::GetInt("a"), 9);
  }
}

TEST_F(PrefsStoreTest, EachCorruptFileGetsItsOwnAsideName) {
  for (int i = 0; i < 3; ++i) {
    WriteFile(file, "not json " + std::to_string(i));
    Reopen();
    PrefsStore::HasKey("a");
  }
  EXPECT_EQ(SetAsideFiles().size(), 3u);
}

TEST_F(PrefsStoreTest, UnreadableFileIsKeptAside) {
  fs::create_directories(file / "inside");
  EXPECT_FALSE(PrefsStore::HasKey("a"));
  EXPECT_EQ(log.Count(LogType::Error), 1u);
  const std::vector<fs::path> aside = SetAsideFiles();
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_TRUE(fs::exists(aside[0] / "inside"));

  PrefsStore::SetInt("a", 1);
  EXPECT_TRUE(PrefsStore::Save());
  EXPECT_TRUE(fs::is_regular_file(file));
}

TEST_F(PrefsStoreTest, WithoutOpenTheStoreLivesInTheDataFolder) {
  ScopedEnv data("XDG_DATA_HOME", (temp / "xdg").string());
  PrefsStore::Reset();
  EXPECT_EQ(PrefsStore::FilePath(), temp / "xdg" / "flumo" / "prefs.json");
  PrefsStore::SetInt("a", 1);
  ASSERT_TRUE(PrefsStore::Save());
  EXPECT_TRUE(fs::is_regular_file(temp / "xdg" / "flumo" / "prefs.json"));
}

}  // namespace
}  // namespace Engine
