/*
 * Checks where FindAssetsFolder looks for the assets, using real folders in a scratch tree. It
 * takes the executable's path and the value of FLUMO_ASSETS as arguments, so the tests need not
 * touch the process environment.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/AssetsFolder.h"

namespace {

namespace fs = std::filesystem;

class AssetsFolderTest : public ::testing::Test {
 protected:
  AssetsFolderTest() {
    // Clears what an interrupted earlier run may have left, since a stray assets folder would
    // change the answer.
    fs::remove_all(root);
    fs::create_directories(root / "bin");
  }
  ~AssetsFolderTest() override { fs::remove_all(root); }

  // One folder per test, since ctest runs them side by side.
  const fs::path root =
      fs::temp_directory_path() / (std::string("flumo-assets-") +
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
  // Built from root, so it must be declared after it. No such file is made; the search works from
  // the path alone.
  const fs::path exe = root / "bin" / "flumo";
};

// Folders are added from the lowest rank to the highest, so each new one must win over those
// already there. An empty variable counts as unset.
TEST_F(AssetsFolderTest, TheEnvironmentThenBesideTheExecutableThenTheInstalledFolder) {
  fs::create_directories(root / "share/flumo/assets");
  EXPECT_EQ(FindAssetsFolder(exe, nullptr).path, root / "share/flumo/assets");
  EXPECT_EQ(FindAssetsFolder(exe, "").path, root / "share/flumo/assets");
  fs::create_directories(root / "bin/assets");
  EXPECT_EQ(FindAssetsFolder(exe, nullptr).path, root / "bin/assets");
  fs::create_directories(root / "mine");
  const AssetsFolder asked = FindAssetsFolder(exe, (root / "mine").c_str());
  EXPECT_EQ(asked.path, root / "mine");
  EXPECT_EQ(asked.error, "");
}

TEST_F(AssetsFolderTest, NoFolderIsAnErrorThatNamesTheVariable) {
  const AssetsFolder none = FindAssetsFolder(exe, nullptr);
  EXPECT_TRUE(none.path.empty());
  EXPECT_NE(none.error.find("set FLUMO_ASSETS"), std::string::npos) << none.error;
  EXPECT_NE(none.error.find((root / "bin/assets").string()), std::string::npos) << none.error;

  // Asked for by name, a folder that is not there is not replaced by another.
  fs::create_directories(root / "bin/assets");
  const AssetsFolder missing = FindAssetsFolder(exe, (root / "gone").c_str());
  EXPECT_TRUE(missing.path.empty());
  EXPECT_EQ(missing.error,
            "FLUMO_ASSETS is " + (root / "gone").string() + ", which is not a folder");
}

}  // namespace
