/*
 * Pins down how a bundle prefix, a name and a language turn into a storage address, a path in the
 * game's own data or a resource path, and how outdated cached bundle versions are deleted. The
 * fixture writes a storage root, version 14 and Russian as the one locally stored language into
 * the settings and picks Android, and the expected strings are built from those values. The groups
 * at the end work on platform folders and on path values alone, so they run without the fixture.
 */
#include <gtest/gtest.h>

#include <unordered_set>

#include <filesystem>

#include "engine/content/DataFolders.h"
#include "engine/content/Resources.h"
#include "engine/platform/Application.h"
#include "scenes/PathInfoResolver.h"
#include "tests/scenes/SceneLoaderFixture.h"

namespace TOLM::SceneManagement {
namespace {

using Localization::Language;
using R = PathInfoResolver;

class PathInfoResolverTest : public SceneLoaderFixture {
 protected:
  PathInfoResolverTest() {
    // The base constructor has already written settings; this call replaces the whole record, it
    // does not merge into it.
    UseSettings({{"global_bundle_storage_path", "https://cdn.example.com/storage/"},
                 {"custom_global_assets_version", 14},
                 {"localized_local_storage", {static_cast<int>(Language::Russian)}}});
    harness.SetPlatform(Engine::RuntimePlatform::Android);
  }
  const PathInfo bundle{"main", "/texts.json"};
};

TEST_F(PathInfoResolverTest, StoragePathsCarryPlatformVersionAndLanguage) {
  // The parts join as root, platform folder, version, language, name. The prefix "main" is not in
  // the result: the configured storage root takes its place.
  EXPECT_EQ(R::Path(bundle, Language::English),
            "https://cdn.example.com/storage/AndroidBundles/14/english/texts.json");
  EXPECT_TRUE(R::IsHttps(bundle, Language::English, true));
  EXPECT_FALSE(R::IsLocal(bundle, Language::English, true));
  // No language or version goes in here. The root ends in a slash and the name starts with one, so
  // the double slash is expected.
  EXPECT_EQ(R::ToString(bundle), "https://cdn.example.com/storage//texts.json");
}

TEST_F(PathInfoResolverTest, LocallyStoredLanguagesComeFromTheGamesOwnData) {
  const std::string data = Engine::Resources::Root().string();
  // Local data has no version folder, so 14 is absent here.
  EXPECT_EQ(R::Path(bundle, Language::Russian), data + "/AndroidBundles/russian/texts.json");
  EXPECT_TRUE(R::IsLocal(bundle, Language::Russian, true));
  // With false as the last argument the same Russian bundle counts as https, so the list of local
  // languages does not decide alone.
  EXPECT_TRUE(R::IsHttps(bundle, Language::Russian, false));
}

TEST_F(PathInfoResolverTest, ThePlatformAndVersionFormTakesTheGivenFolders) {
  EXPECT_EQ(R::Path(bundle, Language::English, "iOSBundles", "7", true),
            "https://cdn.example.com/storage/iOSBundles/7/english/texts.json");
  const std::string data = Engine::Resources::Root().string();
  // Here false as the last argument still gives the local path for Russian, and the given version
  // "7" is dropped from it.
  EXPECT_EQ(R::Path(bundle, Language::Russian, "iOSBundles", "7", false),
            data + "/iOSBundles/russian/texts.json");
}

TEST_F(PathInfoResolverTest, ClearingCachedVersionsKeepsOnlyTheOneAskedFor) {
  namespace fs = std::filesystem;
  const fs::path bundles = Engine::DataFolders::Cache() / R::kBundleCacheFolder;
  for (const char* version : {"12", "13", "14"})
    fs::create_directories(bundles / "texts.json" / version / "part");
  fs::create_directories(bundles / "other.json" / "12");
  // The address is cut down to its last segment, texts.json. Versions 12 and 13 go and 14 stays,
  // which gives 2.
  EXPECT_EQ(R::ClearOtherCachedVersions("https://cdn.example.com/x/texts.json", "14"), 2);
  EXPECT_TRUE(fs::exists(bundles / "texts.json" / "14" / "part"));
  EXPECT_FALSE(fs::exists(bundles / "texts.json" / "12"));
  EXPECT_TRUE(fs::exists(bundles / "other.json" / "12")) << "another bundle keeps its versions";
  EXPECT_EQ(R::ClearOtherCachedVersions("never-cached.json", "1"), 0);
  // Refused arguments give -1, unlike 0 for a bundle with nothing cached. A name of ".." would
  // lead out of the bundle cache folder.
  for (const auto& [name, version] :
       {std::pair{"", "14"}, std::pair{"texts.json", ""}, std::pair{"..", "14"}}) {
    SCOPED_TRACE(std::string(name) + "|" + version);
    EXPECT_EQ(R::ClearOtherCachedVersions(name, version), -1);
  }
  EXPECT_TRUE(fs::exists(bundles / "other.json" / "12"));
}

TEST_F(PathInfoResolverTest, ResourcePathsKeepOnlyTheLastFolderWhenLocal) {
  struct Case {
    PathInfo path;
    Language language;
    // Makes the path local even for a language that is not stored locally; the two English bundle
    // cases differ only in this.
    bool force_local;
    const char* expected;
  };
  // The local results match what follows the second-to-last slash of the prefix: a prefix ending
  // in a/b/c comes out as b/c, and one with a single slash stays whole. The language is appended
  // without a separator.
  for (const Case& c : {
           Case{{"LanguageText/Text", ""}, Language::Russian, false, "LanguageText/Textrussian"},
           Case{{"LanguageText/Text", ""}, Language::English, false, "LanguageText/Textenglish"},
           Case{bundle, Language::English, false,
                "https://cdn.example.com/storage/english/texts.json"},
           Case{bundle, Language::English, true, "storage/english/texts.json"},
           Case{bundle, Language::Russian, false, "storage/russian/texts.json"},
           Case{{"", "/texts.json"}, Language::None, true, "/texts.json"},
           Case{{"https://host/a/b/c", ""}, Language::None, true, "b/c"},
       })
    EXPECT_EQ(R::PathResource(c.path, c.language, true, c.force_local), c.expected)
        << c.path.prefix << " " << static_cast<int>(c.language) << " " << c.force_local;
}

TEST(PathInfoPlatformTest, PlatformFoldersEndInBundles) {
  using P = Engine::RuntimePlatform;
  // Folder names do not follow the enumerator names: IPhonePlayer gives iOSBundles, and OSXEditor
  // gives a Standalone folder.
  for (const auto& [platform, folder] :
       {std::pair{P::Android, "AndroidBundles"}, std::pair{P::IPhonePlayer, "iOSBundles"},
        std::pair{P::OSXEditor, "StandaloneOSXBundles"},
        std::pair{P::WindowsPlayer, "StandaloneWindowsBundles"},
        std::pair{P::LinuxPlayer, "LinuxPlayerBundles"}})
    EXPECT_EQ(R::GetPlatformFolderName(platform), folder);
}

TEST(PathInfoValueTest, UniquePathsHaveNoStorageRoot) {
  PathInfo path = R::Make("texts", true);
  EXPECT_TRUE(R::IsUnique(path));
  EXPECT_EQ(path.prefix, "");
  // Clearing the flag has to bring back the prefix that Make gives a shared path, or the
  // comparison below fails.
  R::SetUnique(path, false);
  EXPECT_FALSE(R::IsUnique(path));
  EXPECT_EQ(path, R::Make("texts", false));
}

TEST(PathInfoValueTest, EqualPathsHashAlike) {
  // One of the four entries is a duplicate, so three remain. The swapped pair must stay a separate
  // entry, so the order of the two fields counts.
  const std::unordered_set<PathInfo> paths{
      {"main", "a"}, {"main", "a"}, {"main", "b"}, {"a", "main"}};
  EXPECT_EQ(paths.size(), 3u);
  EXPECT_FALSE((PathInfo{"main", "a"} == PathInfo{"main", "b"}));
}

}  // namespace
}  // namespace TOLM::SceneManagement
