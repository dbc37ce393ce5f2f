/*
 * Exercises CacheFiles on a cache folder inside the test's temporary folder: first the life of one
 * file from writing to deleting, then paths that lead out of the cache. The second test keeps a
 * file just outside the cache and rereads it after each attempt.
 */
#include "ContentFixture.h"
#include "engine/content/CacheFiles.h"

namespace Engine {
namespace {

class CacheFilesTest : public ContentTest {
 protected:
  // The base constructor has already reset the folders, so this setting lasts for the test; the
  // cache then lies in "cache" below the data folder.
  CacheFilesTest() { DataFolders::SetDataDir(temp / "data"); }
  const fs::path cache = temp / "data/cache";
};

TEST_F(CacheFilesTest, WriteReadReplaceAndDelete) {
  const std::string path = "CachedText/Textrussian1.2.t";
  EXPECT_FALSE(CacheFiles::Exists(path));
  ASSERT_TRUE(CacheFiles::WriteText(path, "first"));
  EXPECT_TRUE(CacheFiles::Exists(path));
  ASSERT_TRUE(CacheFiles::WriteText(path, "second"));
  EXPECT_EQ(FileNames(cache / "CachedText"), std::vector<std::string>{"Textrussian1.2.t"});

  std::string text;
  ASSERT_TRUE(CacheFiles::ReadText(path, text));
  EXPECT_EQ(text, "second");

  ASSERT_TRUE(CacheFiles::Delete(path));
  EXPECT_FALSE(CacheFiles::Exists(path));
  EXPECT_TRUE(CacheFiles::Delete(path)) << "deleting a missing file is not a failure";
  const FileStatus missing = CacheFiles::ReadText(path, text);
  EXPECT_FALSE(missing);
  EXPECT_FALSE(missing.Error().empty());
}

TEST_F(CacheFilesTest, PathsLeavingTheCacheFolderAreRefused) {
  WriteFile(temp / "data/prefs.json", "player data");
  fs::create_directories(cache);
  // Through this link "up/prefs.json" leaves the cache without any ".." in it, so looking at the
  // path's text alone would not catch it.
  fs::create_directory_symlink(temp / "data", cache / "up");
  const std::vector<std::string> refused = {"../prefs.json", "CachedText/../../prefs.json",
                                            (temp / "data/prefs.json").string(), "up/prefs.json",
                                            ""};
  for (const std::string& path : refused) {
    SCOPED_TRACE(path);
    // A refused read must leave the caller's string alone.
    std::string text = "unchanged";
    EXPECT_FALSE(CacheFiles::Exists(path));
    EXPECT_FALSE(CacheFiles::ReadText(path, text));
    EXPECT_EQ(text, "unchanged");
    EXPECT_FALSE(CacheFiles::WriteText(path, "overwritten"));
    EXPECT_FALSE(CacheFiles::Delete(path));
    EXPECT_EQ(ReadFile(temp / "data/prefs.json"), "player data");
  }
}

}  // namespace
}  // namespace Engine
