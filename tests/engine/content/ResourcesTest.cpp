/*
 * Builds a small assets folder for each test and checks which files Resources finds, reads, lists
 * or refuses, and which templates it can build. The root folder and the registered templates are
 * static state: the fixture sets the root before each test, and Reset forgets both. A file that is
 * merely absent gives an empty result in silence, while a path that leaves the folder or a file
 * that cannot be used also logs an error. The template tests add a World, which holds the objects
 * the templates create.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "ContentFixture.h"
#include "engine/content/TextFile.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace Engine {
namespace {

class ResourcesTest : public ContentTest {
 protected:
  ResourcesTest() { Resources::SetRoot(root); }

  // The default text serves tests that care about names alone. Folders in the relative path are
  // made on the way.
  void Add(const std::string& relative, const std::string& text = "x") {
    WriteFile(root / relative, text);
  }

  const fs::path root = temp / "assets";
};

TEST_F(ResourcesTest, TextIsFoundWithOrWithoutItsExtension) {
  Add("ProjectSettings.json", "{\"a\": 1}");
  Add("LanguageText/Textrussian.xml", "<LocalizationText/>");
  Add("RateMeModuleRes/RateMeText.txt", "English:Rate us");
  // Two files share one bare name, so "Both" shows that .txt is tried before .json.
  Add("Both.txt", "text file");
  Add("Both.json", "json file");
  Add("Raw", "no extension");
  // The first three bytes are the UTF-8 byte order mark, which must not reach the caller.
  Add("Marked.txt", "\xEF\xBB\xBFwith mark");
  Add("Sprites/star.svg", "<svg/>");

  // A bare name is completed with text extensions only, so "Sprites/star" finds nothing although
  // its full name reads. Case must match as well.
  const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
      {"ProjectSettings", "{\"a\": 1}"},
      {"ProjectSettings.json", "{\"a\": 1}"},
      {"LanguageText/Textrussian", "<LocalizationText/>"},
      {"RateMeModuleRes/RateMeText", "English:Rate us"},
      {"Both", "text file"},
      {"Both.json", "json file"},
      {"Raw", "no extension"},
      {"Marked", "with mark"},
      {"./ProjectSettings", "{\"a\": 1}"},
      {"Sprites/star", std::nullopt},  // not a text
      {"Sprites/star.svg", "<svg/>"},
      {"projectsettings", std::nullopt},
      {"Missing", std::nullopt},
      {"LanguageText", std::nullopt},  // a folder
  };
  for (const auto& [path, expected] : cases) EXPECT_EQ(Resources::LoadText(path), expected) << path;
  // Every miss above gives nullopt without a log line.
  EXPECT_TRUE(log.Entries().empty());
}

TEST_F(ResourcesTest, ExistsFindsAFileByNameWhateverItsExtension) {
  Add("Sprites/star.svg");
  Add("ProjectSettings.json");
  EXPECT_TRUE(Resources::Exists("Sprites/star"));
  EXPECT_TRUE(Resources::Exists("Sprites/star.svg"));
  EXPECT_TRUE(Resources::Exists("ProjectSettings"));
  // The whole name before the extension must match, not just its beginning.
  EXPECT_FALSE(Resources::Exists("Sprites/sta"));
  EXPECT_FALSE(Resources::Exists("Sprites"));
  // A given extension is taken literally and not swapped for the .svg that exists.
  EXPECT_FALSE(Resources::Exists("Sprites/star.png"));
}

TEST_F(ResourcesTest, PathsLeavingTheAssetsFolderAreRefused) {
  Add("ProjectSettings.json", "{}");
  // The targets outside exist and hold valid JSON, so a nullopt below comes from the refusal and
  // not from a missing file.
  WriteFile(temp / "secret.json", "{\"secret\": true}");
  WriteFile(temp / "outside/secret.json", "{\"secret\": true}");
  fs::create_symlink(temp / "secret.json", root / "linked.json");
  fs::create_directory_symlink(temp / "outside", root / "linkdir");

  // "linked" and "linkdir/secret" look harmless as text and lead outside only once the extension
  // is added and the links are resolved, so checking the string for ".." is not enough.
  const std::vector<std::string> refused = {
      "../secret",
      "../secret.json",
      "ProjectSettings/../../secret",
      "LanguageText/../ProjectSettings",  // stays inside, but ".." is never accepted
      (temp / "secret.json").string(),
      "/" + (temp / "secret").relative_path().string(),
      "linked",
      "linkdir/secret",
      "",
  };
  for (const std::string& path : refused) {
    SCOPED_TRACE(path);
    // Each path has to produce its own refusal line.
    log.Clear();
    EXPECT_EQ(Resources::LoadText(path), std::nullopt);
    EXPECT_EQ(Resources::LoadRecord(path), std::nullopt);
    EXPECT_FALSE(Resources::Exists(path));
    EXPECT_EQ(Resources::FindFile(path, {".json"}), std::nullopt);
    EXPECT_TRUE(log.ContainsSubstring(LogType::Error, "Resources: refused path"));
  }
}

TEST_F(ResourcesTest, LinksThatStayInsideAreFollowed) {
  Add("Real/data.json", "{\"v\": 2}");
  fs::create_directory_symlink(root / "Real", root / "Alias");
  // The root itself may be a link. A file found under it resolves to a path below "assets" and not
  // below "assets-link", so the root must be resolved too before the two are compared, or each
  // file would be refused.
  fs::create_directory_symlink(root, temp / "assets-link");
  EXPECT_EQ(Resources::LoadText("Alias/data"), "{\"v\": 2}");
  Resources::SetRoot(temp / "assets-link");
  EXPECT_EQ(Resources::LoadText("Alias/data"), "{\"v\": 2}");
  EXPECT_TRUE(log.Entries().empty());
}

TEST_F(ResourcesTest, RecordsAreJsonObjectsNamedByTheirFile) {
  Add("ProjectSettings.json", "{\"first_scene_name\": \"MainMenu\", \"transition_duration\": 0.5}");
  // LoadText would take the .txt first for this bare name, but a record is read from the .json.
  Add("ProjectSettings.txt", "not the record");
  const std::optional<JsonDocument> record = Resources::LoadRecord("ProjectSettings");
  ASSERT_TRUE(record);
  EXPECT_EQ(record->file, "ProjectSettings.json");
  EXPECT_EQ(record->root["first_scene_name"], "MainMenu");
  EXPECT_EQ(record->root["transition_duration"], 0.5);

  EXPECT_EQ(Resources::LoadRecord("AdsSettingsAndroid"), std::nullopt);
  EXPECT_TRUE(log.Entries().empty()) << "a missing record is not an error";

  // The first two are valid JSON of the wrong kind, and the message names that kind. The third is
  // cut off, so the parser's own reason follows the colon.
  const std::pair<std::string, std::string> bad[] = {
      {"[1, 2]", "Resources: Deep/Bad.json is array, not a JSON object"},
      {"\"text\"", "Resources: Deep/Bad.json is string, not a JSON object"},
      {"{\"a\": ", "Resources: Deep/Bad.json is not read: "},
  };
  for (const auto& [text, error] : bad) {
    Add("Deep/Bad.json", text);
    log.Clear();
    EXPECT_EQ(Resources::LoadRecord("Deep/Bad"), std::nullopt) << text;
    // One bad record gives one line, not one from the reader and another from the caller.
    EXPECT_EQ(log.Entries().size(), 1u) << text;
    EXPECT_TRUE(log.ContainsSubstring(LogType::Error, error)) << text;
  }
}

// A pipe would block the start for ever and a huge file would fill the memory: both are refused
// with one line naming the file, and the file beside them still reads.
TEST_F(ResourcesTest, OnlyRegularFilesWithinTheCapAreRead) {
  Add("Fine.json", "{}");
  // One byte over the cap of 16777216, which is 16 * 1024 * 1024.
  Add("Huge.txt", std::string(TextFile::kMaxBytes + 1, ' '));
  ASSERT_EQ(::mkfifo((root / "Pipe.json").c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", root / "Zero.json");

  EXPECT_EQ(Resources::LoadText("Huge"), std::nullopt);
  EXPECT_TRUE(log.ContainsSubstring(LogType::Error, "Huge.txt: larger than 16777216 bytes"));
  // Full names are used, so the files are really reached and not just passed over in the search
  // for an extension.
  for (const char* special : {"Pipe.json", "Zero.json"}) {
    EXPECT_EQ(Resources::LoadText(special), std::nullopt) << special;
    EXPECT_EQ(Resources::LoadRecord(special), std::nullopt) << special;
  }
  EXPECT_TRUE(Resources::LoadRecord("Fine"));

  std::string text;
  // Zero.json also leads out of the assets folder, so Resources may refuse it for its path.
  // Reading directly shows that TextFile itself turns down anything that is not a regular file.
  const FileStatus pipe = TextFile::Read(root / "Pipe.json", text);
  EXPECT_FALSE(pipe);
  EXPECT_NE(pipe.Error().find("Pipe.json: not a regular file"), std::string::npos) << pipe.Error();
  const FileStatus zero = TextFile::Read(root / "Zero.json", text);
  EXPECT_NE(zero.Error().find("not a regular file"), std::string::npos) << zero.Error();
}

TEST_F(ResourcesTest, ListFolderGivesMatchingFilesSortedByName) {
  // Added out of order, so the sorted result does not simply repeat the order of creation.
  Add("Sounds/NonLanguage/whistle.ogg");
  Add("Sounds/NonLanguage/Applause.OGG");
  Add("Sounds/NonLanguage/bell.wav");
  Add("Sounds/NonLanguage/readme.txt");
  // Files whose name starts with a dot are skipped, and subfolders are not entered, although both
  // .ogg files here match.
  Add("Sounds/NonLanguage/.hidden.ogg");
  Add("Sounds/NonLanguage/Deeper/inner.ogg");
  // The link leads outside the root, so it is left out of the list and logged, while the files
  // beside it are still listed.
  fs::create_symlink(temp / "outside.ogg", root / "Sounds/NonLanguage/escape.ogg");
  WriteFile(temp / "outside.ogg", "x");
  const fs::path folder = root / "Sounds/NonLanguage";

  // .OGG matches .ogg, and the name loses its extension but keeps its case.
  const std::vector<ResourceFile> expected = {
      {folder / "Applause.OGG", "Applause"},
      {folder / "bell.wav", "bell"},
      {folder / "whistle.ogg", "whistle"},
  };
  EXPECT_EQ(Resources::ListFolder("Sounds/NonLanguage/", {".ogg", ".wav"}), expected);
  EXPECT_EQ(Resources::ListFolder("Sounds/NonLanguage", {".ogg", ".wav"}), expected);
  EXPECT_TRUE(log.ContainsSubstring(LogType::Error, "escape.ogg"));

  std::vector<std::string> names;
  // An empty list of extensions means any extension, so readme joins the others. The hidden file
  // and the escaping link stay out.
  for (const ResourceFile& f : Resources::ListFolder("Sounds/NonLanguage", {}))
    names.push_back(f.name);
  EXPECT_EQ(names, (std::vector<std::string>{"Applause", "bell", "readme", "whistle"}));

  EXPECT_TRUE(Resources::ListFolder("Sounds/MultiLanguage/Russian/", {".ogg"}).empty());
  // This path leads back to the same folder, but ".." is refused wherever it ends up.
  EXPECT_TRUE(Resources::ListFolder("../assets/Sounds/NonLanguage", {".ogg"}).empty());

  EXPECT_TRUE(Resources::HasFolder("Sounds/NonLanguage/"));
  // A missing folder, a regular file and a path with ".." all count as no folder.
  for (const char* absent : {"Sounds/MultiLanguage/Russian", "Sounds/NonLanguage/bell.wav",
                             "../assets/Sounds/NonLanguage"})
    EXPECT_FALSE(Resources::HasFolder(absent)) << absent;
}

class TemplatesTest : public ResourcesTest {
 protected:
  // The child lets a test see that the whole tree was built and not just its top object. A
  // template has to pass parent on to Create, since that is what places the copy.
  static SceneObject& BuildFade(Transform* parent) {
    SceneObject& fade = SceneObject::Create("FadeScreen", parent);
    SceneObject::Create("Image", &fade.GetTransform());
    return fade;
  }
  // SceneObject::Create takes no world, so one has to exist before a template is built.
  World world;
};

TEST_F(TemplatesTest, InstantiateBuildsTheTemplateUnderTheParent) {
  Resources::RegisterTemplate("FadeScreen", &BuildFade);
  SceneObject& container = SceneObject::Create("ServiceContainer");
  ASSERT_TRUE(Resources::HasTemplate("FadeScreen"));

  SceneObject* fade = Resources::Instantiate("FadeScreen", &container.GetTransform());
  ASSERT_NE(fade, nullptr);
  EXPECT_EQ(fade->Name(), "FadeScreen");
  EXPECT_EQ(fade->GetTransform().Parent(), &container.GetTransform());
  EXPECT_NE(fade->GetTransform().Find("Image"), nullptr);

  // Without a parent the copy becomes a root object. Each call builds a new object, so the first
  // one is not handed out again.
  SceneObject* root_copy = Resources::Instantiate("FadeScreen");
  ASSERT_NE(root_copy, nullptr);
  EXPECT_NE(root_copy, fade);
  EXPECT_EQ(root_copy->GetTransform().Parent(), nullptr);
}

TEST_F(TemplatesTest, MissingTemplateGivesNothingAndLogsNothing) {
  Resources::RegisterTemplate("FadeScreen", &BuildFade);
  EXPECT_FALSE(Resources::HasTemplate("WarningPanel"));
  EXPECT_FALSE(Resources::HasTemplate("fadescreen"));
  EXPECT_EQ(Resources::Instantiate("WarningPanel"), nullptr);
  EXPECT_TRUE(log.Entries().empty());
  // A name without a template must not leave an empty object behind.
  EXPECT_EQ(world.Objects().size(), 0u);
}

TEST_F(TemplatesTest, RegisteringAgainReplacesAndResetForgets) {
  // The return type has to be written out: a lambda would otherwise deduce SceneObject by value
  // instead of a reference.
  Resources::RegisterTemplate("Panel", [](Transform* parent) -> SceneObject& {
    return SceneObject::Create("Old", parent);
  });
  Resources::RegisterTemplate("Panel", [](Transform* parent) -> SceneObject& {
    return SceneObject::Create("New", parent);
  });
  EXPECT_EQ(Resources::Instantiate("Panel")->Name(), "New");
  Resources::Reset();
  EXPECT_FALSE(Resources::HasTemplate("Panel"));
}

TEST_F(ResourcesTest, RootComesFromSetRootThenEnvironmentThenWorkingFolder) {
  {
    // The block ends the life of this variable before the next ScopedEnv changes the same name.
    ScopedEnv assets("FLUMO_ASSETS", (temp / "from-env").string());
    // Drops the root set by the fixture, which would otherwise win over the environment.
    Resources::Reset();
    EXPECT_EQ(Resources::Root(), temp / "from-env");
    Resources::SetRoot(root);
    EXPECT_EQ(Resources::Root(), root);
  }
  ScopedEnv assets("FLUMO_ASSETS", std::nullopt);
  // The installed folder is found from the program's own path: /usr/bin/game would give
  // /usr/share/flumo/assets.
  const fs::path installed =
      (fs::read_symlink("/proc/self/exe").parent_path() / "../share/flumo/assets")
          .lexically_normal();
  // An installed folder comes before the working folder, so the last step cannot be seen on such a
  // machine.
  if (fs::exists(installed)) GTEST_SKIP() << "an installed assets folder is in the way";
  const fs::path previous = fs::current_path();
  fs::current_path(temp.Path());
  Resources::Reset();
  EXPECT_EQ(Resources::Root(), temp / "assets");
  // The working folder belongs to the whole process, so later tests need it back. The check above
  // is an EXPECT, so this line is reached even when it fails.
  fs::current_path(previous);
}

}  // namespace
}  // namespace Engine
