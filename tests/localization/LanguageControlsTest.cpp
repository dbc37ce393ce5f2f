/*
 * Tests the language list from its toggles up to the panel that slides it into view. A language
 * button turns its flag sprites into toggles under a parent, a toggle that is turned on changes
 * the language, and the sliding panel scrolls to the current one. Each test starts by initialising
 * the localization with a fixed language, because the toggles and the scroll position are derived
 * from it. Components are wired while their object is inactive and activated afterwards, so they
 * start with their fields set.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/content/PrefsStore.h"
#include "engine/content/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/log/LogCapture.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "foundation/TOLMSettings.h"
#include "localization/InitLocalization.h"
#include "localization/LangButton.h"
#include "localization/LangToggle.h"
#include "localization/Languages.h"
#include "localization/LocalizationManager.h"
#include "localization/SlidingPanel.h"
#include "tests/support/Harness.h"

namespace TOLM::Localization {
namespace {

namespace fs = std::filesystem;
using Engine::LogType;
using Engine::RectTransform;
using Engine::SceneObject;
using Engine::Vector2;

// The name under which SetUp registers the row template; the buttons refer to the template by this
// string.
constexpr const char* kToggleTemplate = "Tests/LangToggle";
// Nine offered languages; Japanese has a flag but is not offered.
constexpr const char* kSettings =
    R"({"available_languages": [1, 3, 5, 6, 10, 14, 15, 30, 34], "locale_text_format": 1})";
// Ten flags against nine offered languages: the extra one shows that a toggle is made for each
// flag but hidden when its language is not offered.
constexpr const char* kFlags[] = {"Arabic", "Belarusian", "Catalan",  "Chinese", "English",
                                  "French", "German",     "Japanese", "Russian", "Spanish"};
// In the order of the enumeration, as the toggles are made.
const std::vector<std::string> kOffered = {"Arabic", "Belarusian", "Catalan", "Chinese", "English",
                                           "French", "German",     "Russian", "Spanish"};
// Side of a square row. The panel's list is ten rows long, 1000 units, which is more than its 300
// by 500 view, so there is something to scroll.
constexpr float kRow = 100;

// Flags, the settings and an English table in an assets folder of its own, a canvas, and a
// template of one language toggle.
class LanguageControlsTest : public ::testing::Test {
 protected:
  // The order matters: the files are written first, then the resource root is pointed at them,
  // then the settings are reloaded so that they come from this folder. The harness starts after
  // that, and the canvas is made once the first scene has run.
  void SetUp() override {
    const fs::path root = harness.DataDir() / "assets";
    fs::create_directories(root / "Sprites/Flags");
    fs::create_directories(root / "LanguageText");
    for (const char* flag : kFlags)
      fs::copy_file(fs::path(FLUMO_ASSETS_DIR) / "Sprites/Flags" / (std::string(flag) + ".svg"),
                    root / "Sprites/Flags" / (std::string(flag) + ".svg"));
    std::ofstream(root / "ProjectSettings.json") << kSettings;
    std::ofstream(root / "LanguageText/Textenglish.json") << R"({"data": []})";
    Engine::Resources::SetRoot(root);
    TOLMSettings::ReloadForTests();
    // The template is built in code. Its scale of 2 is deliberately wrong for a list row, so that
    // a test can see the spawning put it back to 1.
    Engine::Resources::RegisterTemplate(
        kToggleTemplate, [](Engine::Transform * parent) -> auto& {
          RectTransform& row = Element("Row", parent, {kRow, kRow});
          row.SetLocalScale({2, 2, 1});
          row.Owner().AddComponent<Engine::Image>();
          row.Owner().AddComponent<Engine::Toggle>();
          row.Owner().AddComponent<LangToggle>();
          return row.Owner();
        });
    harness.AddScene("First", [] {});
    harness.Start();
    harness.RunFrames(2);
    SceneObject& canvas = SceneObject::CreateWith<RectTransform>("Canvas");
    canvas.AddComponent<Engine::Canvas>().FitToScreen();
    // The canvas was created with a RectTransform, which is what makes this downcast valid.
    canvas_ = static_cast<RectTransform*>(&canvas.GetTransform());
  }
  // Time scale, resources and settings are global and would leak into later tests. The scale is
  // put back because one test pauses the game, and the settings are reloaded after the resource
  // reset so that they no longer come from this fixture's folder.
  void TearDown() override {
    Engine::Time::SetTimeScale(1);
    Engine::Resources::Reset();
    TOLMSettings::ReloadForTests();
  }

  // Creates an object whose transform is a RectTransform, so the cast is valid, and returns that
  // transform; the object itself is reached through Owner().
  static RectTransform& Element(const char* name, Engine::Transform* parent, Vector2 size) {
    auto& rect = static_cast<RectTransform&>(
        SceneObject::CreateWith<RectTransform>(name, parent).GetTransform());
    rect.SetSizeDelta(size);
    return rect;
  }

  // The override has to be set before Init, which reads it. The frames afterwards give the text
  // table time to load.
  void Init(const char* language) {
    InitLocalization::SetOverrideLanguage(language);
    InitLocalization::Init();
    harness.RunFrames(3);
  }

  // A language button with every flag, to make its toggles under `parent`.
  static LangButton& Button(Engine::Transform* parent) {
    SceneObject& object = SceneObject::Create("LanguageButton");
    // Kept inactive until the sprites, parent and template are set, so that the button does not
    // wake up half configured.
    object.SetActive(false);
    auto& button = object.AddComponent<LangButton>();
    for (const char* flag : kFlags) button.lang_array.push_back("Flags/" + std::string(flag));
    button.toggles_parrent = parent;
    button.toggle_prefab = kToggleTemplate;
    object.SetActive(true);
    return button;
  }

  // The engine call takes an "include inactive" flag, hence the negation: with only_shown the
  // hidden Japanese toggle is left out and the indexes match kOffered.
  static std::vector<LangToggle*> Toggles(const Engine::Transform& parent, bool only_shown) {
    return parent.Owner().GetComponentsInChildren<LangToggle>(!only_shown);
  }

  // A language panel whose list runs one way, filled by a language button.
  SlidingPanel& Panel(bool vertical) {
    RectTransform& panel = Element("LanguagePanel", canvas_, {340, 600});
    // The panel stays inactive until the list is filled and the slider's fields are set, because
    // SlidingPanel finds its scroller and children by itself when it comes to life.
    panel.Owner().SetActive(false);
    RectTransform& view = Element("List", &panel, {300, 500});
    RectTransform& content = Element("Content", &view, {});
    content.SetSizeDelta(vertical ? Vector2{kRow, 10 * kRow} : Vector2{10 * kRow, kRow});
    // Pivot and anchors sit at the start of the list, the top edge for a vertical one and the left
    // edge for a horizontal one, so the content extends from there in the direction of scrolling.
    content.SetPivot(vertical ? Vector2{0.5f, 1} : Vector2{0, 0.5f});
    content.SetAnchors(vertical ? Vector2{0.5f, 1} : Vector2{0, 0.5f},
                       vertical ? Vector2{0.5f, 1} : Vector2{0, 0.5f});
    auto& scroll = view.Owner().AddComponent<Engine::ScrollRect>();
    scroll.content = &content;
    scroll.vertical = vertical;
    scroll.horizontal = !vertical;
    content.Owner().AddComponent<Engine::ToggleGroup>();
    Button(&content).SpawnToggles();
    auto& sliding = panel.Owner().AddComponent<SlidingPanel>();
    // Slides to the left. With a panel 340 wide, the shown position is x = -340.
    sliding.slide_direction = {-1, 0};
    sliding.Rotator = &Element("Arrow", canvas_, {40, 40});
    panel.Owner().SetActive(true);
    harness.RunFrames(2);
    return sliding;
  }

  Testing::Harness harness;
  RectTransform* canvas_ = nullptr;
};

TEST_F(LanguageControlsTest, SpawnedTogglesShowEachFlagAndTheOneTurnedOnPicksItsLanguage) {
  Init("English");
  RectTransform& list = Element("Toggles", canvas_, {300, 1000});
  auto& group = list.Owner().AddComponent<Engine::ToggleGroup>();
  // A leftover child that is not a language toggle; spawning has to clear it before it adds the
  // new ones.
  Element("Old", &list, {kRow, kRow});
  std::vector<Language> loaded;
  // Held in a named object because the same handler is needed to unsubscribe. It refers to the
  // local vector, so it must not stay subscribed after the test returns.
  const SafeEvent<Language>::Handler note([&loaded](Language lang) { loaded.push_back(lang); });
  LocalizationManager::SubscribeOnLanguageLoaded(note);
  LangButton& button = Button(&list);
  button.SpawnToggles();
  harness.RunFrames(2);

  std::vector<std::string> names;
  for (int i = 0; i < list.ChildCount(); ++i) names.push_back(list.GetChild(i)->Owner().Name());
  std::vector<std::string> all(kOffered);
  // Index 7 is the place between German and Russian, where Japanese falls in the enumeration. The
  // spawned list contains it even though it is hidden.
  all.insert(all.begin() + 7, "Japanese");
  EXPECT_EQ(names, all) << "the old toggle goes, one a flag comes";
  for (LangToggle* toggle : Toggles(list, false)) {
    SCOPED_TRACE(toggle->Owner().Name());
    EXPECT_EQ(Languages::Name(toggle->lang), toggle->Owner().Name());
    const Engine::Image* image = toggle->Owner().GetComponent<Engine::Image>();
    ASSERT_NE(image->sprite, nullptr);
    EXPECT_EQ(image->sprite, button.GetLangSprite(toggle->lang));
    EXPECT_EQ(toggle->GetTransform().LocalScale().x, 1);
    EXPECT_EQ(toggle->Owner().GetComponent<Engine::Toggle>()->Group(), &group);
    EXPECT_EQ(toggle->Owner().ActiveSelf(), toggle->lang != Language::Japanese)
        << "only offered languages show";
    EXPECT_EQ(toggle->toggle->IsOn(), toggle->lang == Language::English);
  }
  // The handler was subscribed before the spawning, so a language reload caused by turning the
  // English toggle on would have been recorded here.
  EXPECT_EQ(loaded, std::vector<Language>{}) << "the current language is not chosen again";

  // Hidden toggles are skipped, so Russian is at 7, as in kOffered; with Japanese counted it would
  // be at 8.
  LangToggle* russian = Toggles(list, true)[7];
  ASSERT_EQ(russian->lang, Language::Russian);
  russian->toggle->SetIsOn(true);
  harness.RunFrames(2);
  EXPECT_EQ(Languages::GetLanguage(), Language::Russian);
  EXPECT_EQ(loaded, std::vector<Language>{Language::Russian});
  EXPECT_EQ(Engine::PrefsStore::GetInt("CurrentLanguage"), 30);
  // Nothing turned English off directly: the shared toggle group allows one toggle at a time.
  EXPECT_FALSE(Toggles(list, true)[4]->toggle->IsOn()) << "English is off again";
  russian->toggle->SetIsOn(false);
  EXPECT_EQ(Languages::GetLanguage(), Language::Russian) << "turning off chooses nothing";
  LocalizationManager::UnsubscribeOnLanguageLoaded(note);
}

// In each case SpawnToggles has to notice the problem before it removes the old children, so a
// wrong setup leaves the existing list as it was and logs one message.
TEST_F(LanguageControlsTest, TogglesNeedAParentAndATemplateWithALanguageToggle) {
  Init("English");
  Engine::Resources::RegisterTemplate(
      "Tests/Plain", [](Engine::Transform * parent) -> auto& {
        return Element("Plain", parent, {kRow, kRow}).Owner();
      });
  struct Case {
    const char* name;
    const char* prefab;
    bool parent;
    LogType logged;
  } cases[] = {{"no parent", kToggleTemplate, false, LogType::Warning},
               {"no template", "Tests/Missing", true, LogType::Error},
               {"no toggle in it", "Tests/Plain", true, LogType::Error}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RectTransform& list = Element("Toggles", canvas_, {300, 1000});
    Element("Kept", &list, {kRow, kRow});
    LangButton& button = Button(c.parent ? &list : nullptr);
    button.toggle_prefab = c.prefab;
    // Drops what the setup may have logged, so that the count below covers only the spawning.
    harness.Log().Clear();
    button.SpawnToggles();
    harness.RunFrames(1);
    EXPECT_EQ(harness.Log().Count(c.logged), 1u);
    ASSERT_EQ(list.ChildCount(), 1) << "the old toggles stay";
    EXPECT_EQ(list.GetChild(0)->Owner().Name(), "Kept");
  }
}

// The list opens at the current language: the fifth of nine is half way down a vertical list;
// the second of nine is an eighth of the way along a horizontal one.
TEST_F(LanguageControlsTest, OpeningTheListScrollsToTheCurrentLanguage) {
  struct Case {
    bool vertical;
    const char* current;
    float position;
  } cases[] = {{true, "English", 0.5f}, {false, "Belarusian", 0.125f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.current);
    Init(c.current);
    SlidingPanel& panel = Panel(c.vertical);
    // Nine, not ten: the panel counts only the toggles that are shown, so the hidden Japanese one
    // does not shift the positions.
    ASSERT_EQ(panel.children.size(), kOffered.size());
    Engine::ScrollRect& scroll = *panel.scroller;
    panel.ShowMenu();
    harness.RunFrames(2);
    const Vector2 at = scroll.NormalizedPosition();
    // The position is index / (count - 1): English is (5 - 1) / (9 - 1) = 0.5 and Belarusian (2 -
    // 1) / 8 = 0.125. A vertical scroll position runs from 1 at the top to 0 at the bottom, so it
    // is turned round before comparing.
    EXPECT_NEAR(c.vertical ? 1 - at.y : at.x, c.position, 1e-3f);
    // Without the reset the next case would start with the localization already initialised for
    // this language.
    LocalizationManager::Reset();
  }
}

// Panels move on real time: the list slides while the game is paused.
TEST_F(LanguageControlsTest, ThePanelSlidesOutWithItsArrowAndASecondPressTurnsItBack) {
  Init("English");
  SlidingPanel& panel = Panel(true);
  Engine::Time::SetTimeScale(0);
  EXPECT_FALSE(panel.sliderShown);
  EXPECT_EQ(panel.Slider->LocalPosition().x, 0);
  panel.ShowMenu();
  // Enough frames for the whole slide, so the end position and the arrow's half turn can be
  // checked exactly.
  harness.RunFrames(40);
  EXPECT_TRUE(panel.sliderShown);
  EXPECT_FALSE(panel.isMoving);
  EXPECT_NEAR(panel.Slider->LocalPosition().x, -340, 1e-3f);
  EXPECT_NEAR(panel.Rotator->LocalEulerAngles().z, 180, 1e-3f);

  panel.ShowMenu();
  // Fewer frames than the slide needs, so that the panel is caught between its shown position of
  // -340 and its hidden position of 0.
  harness.RunFrames(10);
  const float halfway = panel.Slider->LocalPosition().x;
  EXPECT_GT(halfway, -340);
  EXPECT_LT(halfway, 0);
  panel.ShowMenu();  // out again, from where it is
  EXPECT_TRUE(panel.isMoving);
  harness.RunFrames(1);
  // One frame later the panel is already further left than where it was caught, so the reversal
  // starts from the current position and does not jump back to the hidden end.
  EXPECT_LT(panel.Slider->LocalPosition().x, halfway);
  harness.RunFrames(40);
  EXPECT_NEAR(panel.Slider->LocalPosition().x, -340, 1e-3f);
  EXPECT_NEAR(panel.Rotator->LocalEulerAngles().z, 180, 1e-3f);
  EXPECT_FALSE(panel.isMoving);
}

}  // namespace
}  // namespace TOLM::Localization
