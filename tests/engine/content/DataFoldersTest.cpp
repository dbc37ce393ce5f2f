/*
 * Checks where DataFolders puts the data and cache folders: from the XDG variables, from HOME, or
 * from a folder set by the program. The tests change the environment through ScopedEnv and keep
 * every path inside the temporary folder, so the user's own folders are not touched.
 */
#include "ContentFixture.h"

namespace Engine {
namespace {

using DataFoldersTest = ContentTest;

TEST_F(DataFoldersTest, FoldersFollowTheXdgVariablesElseHome) {
  struct Case {
    std::optional<std::string> data_home, cache_home;
    fs::path data, cache;
  };
  const fs::path home = temp / "home";
  // Unset, empty and relative values all fall back to HOME; only an absolute path is followed.
  const std::vector<Case> cases = {
      {(temp / "d").string(), (temp / "c").string(), temp / "d/flumo", temp / "c/flumo"},
      {std::nullopt, std::nullopt, home / ".local/share/flumo", home / ".cache/flumo"},
      {"", "", home / ".local/share/flumo", home / ".cache/flumo"},
      {"relative/data", "relative/cache", home / ".local/share/flumo", home / ".cache/flumo"},
  };
  ScopedEnv home_env("HOME", home.string());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.data.string());
    ScopedEnv data_env("XDG_DATA_HOME", c.data_home);
    ScopedEnv cache_env("XDG_CACHE_HOME", c.cache_home);
    // Nothing is reset between the cases, so each call has to follow the environment as it is now.
    EXPECT_EQ(DataFolders::Data(), c.data);
    EXPECT_EQ(DataFolders::Cache(), c.cache);
    EXPECT_TRUE(fs::is_directory(c.data));
    EXPECT_TRUE(fs::is_directory(c.cache));
  }
}

TEST_F(DataFoldersTest, DataDirMovesBothFoldersUntilReset) {
  // Set so that the folder given by SetDataDir has something to override, and so that Reset has a
  // known place to return to.
  ScopedEnv data_env("XDG_DATA_HOME", (temp / "xdg").string());
  DataFolders::SetDataDir(temp / "run");
  EXPECT_EQ(DataFolders::Data(), temp / "run");
  EXPECT_EQ(DataFolders::Cache(), temp / "run/cache");
  EXPECT_TRUE(fs::is_directory(temp / "run/cache"));
  DataFolders::Reset();
  EXPECT_EQ(DataFolders::Data(), temp / "xdg/flumo");
}

TEST_F(DataFoldersTest, FolderThatCannotBeMadeIsLogged) {
  // A plain file stands where a parent folder is needed, so creation fails. The path is still
  // returned, and the failure shows only in the log.
  WriteFile(temp / "file", "in the way");
  DataFolders::SetDataDir(temp / "file/data");
  EXPECT_EQ(DataFolders::Data(), temp / "file/data");
  EXPECT_TRUE(log.ContainsSubstring(LogType::Error, "DataFolders: cannot create"));
}

}  // namespace
}  // namespace Engine
