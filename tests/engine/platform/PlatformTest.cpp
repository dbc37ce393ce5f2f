/*
 * Checks the simulated device: application, screen, network, system and quality settings, which
 * are static and so shared by all tests in the process. Tests that depend on defaults call NewRun
 * first, because an earlier test may have left other values. The main test takes a text snapshot
 * of the defaults, changes the settings, starts another run and expects the same text again. The
 * others cover platform names, clamping of quality levels, the safe area and opened links.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"
#include "engine/platform/FakeAnalyticsService.h"
#include "engine/platform/FakeEngineAnalytics.h"
#include "engine/platform/FakeJavaBridge.h"
#include "engine/platform/FakeRemoteConfig.h"
#include "engine/platform/Network.h"
#include "engine/platform/QualitySettings.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SystemInfo.h"
#include "engine/runtime/Runtime.h"

namespace Engine {
namespace {

// A run that starts and ends at once: its resets bring the device back to the default.
void NewRun() {
  Runtime run;
}

// Everything a new run promises to restore, as text so a failure shows what differs.
std::string Snapshot() {
  // A setting missing from this text is not compared by the restore test, so a new one belongs
  // both here and in ChangeEverything. The URL opener, the clock and the installed services are
  // not part of it.
  const Screen::Rotations r = Screen::AllowedRotations();
  const Screen::Rect safe = Screen::SafeArea();
  std::string text;
  // Flags and enums are written as numbers, and each part ends with a semicolon so that
  // neighbouring values can't run together. A part's place in the list tells which setting
  // differs.
  for (const std::string& part : {
           std::string(RuntimePlatformName(Application::Platform())),
           std::to_string(Application::IsDebugBuild()),
           Application::Identifier(),
           Application::Version(),
           std::to_string(Application::OpenedUrls().size()),
           std::to_string(Application::IsQuitRequested()),
           std::to_string(Application::RunInBackground()),
           std::to_string(Application::TargetFrameRate()),
           std::to_string(Screen::Width()) + "x" + std::to_string(Screen::Height()),
           std::to_string(Screen::Dpi()),
           std::to_string(static_cast<int>(Screen::Orientation())),
           std::to_string(r.portrait) + std::to_string(r.portrait_upside_down) +
               std::to_string(r.landscape_left) + std::to_string(r.landscape_right),
           std::to_string(Screen::SleepTimeout()),
           std::to_string(safe.x) + "," + std::to_string(safe.height),
           std::to_string(static_cast<int>(Network::Reachability())),
           SystemInfo::Language(),
           SystemInfo::DeviceModel(),
           SystemInfo::DeviceName(),
           SystemInfo::OperatingSystem(),
           SystemInfo::OperatingSystemVersion(),
           std::to_string(SystemInfo::MemorySizeMb()),
           SystemInfo::DeviceUniqueIdentifier(),
           std::to_string(QualitySettings::LevelCount()),
           std::to_string(QualitySettings::Level()),
       })
    text += part + ";";
  return text;
}

// Gives the settings values meant to differ from the defaults. A value equal to its default would
// prove nothing, because the snapshot would look the same whether or not the run restored it.
void ChangeEverything() {
  Application::SetPlatform(RuntimePlatform::Android);
  Application::SetDebugBuild(true);
  Application::SetIdentifier("com.other.game");
  Application::SetVersion("2.5");
  Application::OpenURL("https://example.com");
  Application::Quit();
  Application::SetRunInBackground(true);
  Application::SetTargetFrameRate(30);
  Screen::SetSize(720, 1280);
  Screen::SetDpi(440);
  Screen::SetOrientation(ScreenOrientation::Portrait);
  Screen::SetAllowedRotations({false, false, true, true});
  Screen::SetSleepTimeout(Screen::NeverSleep);
  Screen::SetSafeArea({0, 40, 720, 1200});
  Network::SetReachability(NetworkReachability::NotReachable);
  SystemInfo::SetLanguage("Russian");
  SystemInfo::SetDeviceModel("Phone");
  SystemInfo::SetDeviceName("Kid's phone");
  SystemInfo::SetOperatingSystem("Android OS 13 / API-33");
  SystemInfo::SetOperatingSystemVersion("13");
  SystemInfo::SetMemorySizeMb(2048);
  SystemInfo::SetDeviceUniqueIdentifier("abc");
  // A single name changes the level count and leaves 0 as the only possible level.
  QualitySettings::SetNames({"Only"});
}

TEST(PlatformTest, ANewRunRestoresEveryDefaultAndFreshFakes) {
  // Clears what earlier tests left behind, so the first snapshot holds real defaults.
  NewRun();
  const std::string defaults = Snapshot();
  // Each service gets one visible trace: a class, a key, an event or a screen. The checks after
  // the second run ask Current() again instead of using these references, since the run is
  // expected to put fresh fakes in place.
  FakeJavaBridge& old_bridge = FakeJavaBridge::InstallDefault();
  old_bridge.AddClass("com.example.Utils");
  FakeRemoteConfig::InstallDefault().Set("key", true);
  FakeEngineAnalytics::InstallDefault().CustomEvent("StartApplication", {});
  FakeAnalyticsService::InstallDefault().SetCurrentScreen("Map", "game.scene");
  Clock::Set(DateTime::Utc(0));
  ChangeEverything();
  // Stops the test if the changes don't show, as the later comparison would then pass without
  // meaning anything.
  ASSERT_NE(Snapshot(), defaults);

  NewRun();

  EXPECT_EQ(Snapshot(), defaults);
  EXPECT_FALSE(JavaBridge::Current().ClassExists("com.example.Utils"));
  EXPECT_FALSE(RemoteConfig::Current().HasKey("key"));
  // A cast of a reference throws std::bad_cast if the installed service is not the fake, so this
  // also checks which type the run installed.
  EXPECT_TRUE(dynamic_cast<FakeEngineAnalytics&>(EngineAnalytics::Current()).Events().empty());
  EXPECT_TRUE(dynamic_cast<FakeAnalyticsService&>(AnalyticsService::Current()).Screens().empty());
  // 24 * 365 * 50 hours are 18250 days, which ends in December 2019. A clock still fixed near the
  // epoch fails this, and any correct system clock passes.
  EXPECT_GT(Clock::UtcNow(), DateTime::Utc(0) + std::chrono::hours(24 * 365 * 50));
}

TEST(PlatformTest, RuntimePlatformsKnowMobileEditorAndTheirNames) {
  struct Case {
    RuntimePlatform platform;
    const char* typed;
    bool mobile;
    bool editor;
  };
  // The typed names mix upper and lower case on purpose, because parsing ignores case. Editors
  // count as neither mobile nor players, and WebGL is neither mobile nor an editor.
  const Case cases[] = {
      {RuntimePlatform::Android, "android", true, false},
      {RuntimePlatform::IPhonePlayer, "IPHONEPLAYER", true, false},
      {RuntimePlatform::LinuxPlayer, "LinuxPlayer", false, false},
      {RuntimePlatform::WindowsPlayer, "windowsplayer", false, false},
      {RuntimePlatform::OSXPlayer, "osxplayer", false, false},
      {RuntimePlatform::WebGL, "webgl", false, false},
      {RuntimePlatform::LinuxEditor, "linuxeditor", false, true},
      {RuntimePlatform::WindowsEditor, "WindowsEditor", false, true},
      {RuntimePlatform::OSXEditor, "osxEditor", false, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsMobile(c.platform), c.mobile) << c.typed;
    EXPECT_EQ(IsEditor(c.platform), c.editor) << c.typed;
    EXPECT_EQ(ParseRuntimePlatform(c.typed), c.platform) << c.typed;
    // Round trip: the name the engine itself gives must parse back to the same platform.
    EXPECT_EQ(ParseRuntimePlatform(RuntimePlatformName(c.platform)), c.platform) << c.typed;
  }
  // Blanks are not trimmed, so one trailing space makes the name unknown.
  EXPECT_EQ(ParseRuntimePlatform("android "), std::nullopt);
  EXPECT_EQ(ParseRuntimePlatform(""), std::nullopt);
}

TEST(PlatformTest, QualityLevelStaysWithinTheLevels) {
  NewRun();
  QualitySettings::SetNames({"A", "B", "C", "D", "E"});
  // Out-of-range levels are clamped to the nearest end: with five names, 10 becomes 4 and -3
  // becomes 0.
  QualitySettings::SetLevel(10);
  EXPECT_EQ(QualitySettings::Level(), 4);
  QualitySettings::SetLevel(-3);
  EXPECT_EQ(QualitySettings::Level(), 0);
  QualitySettings::SetLevel(4);
  // Shrinking the list must pull the level along: 4 is past the end of two names, so it drops to
  // 1, the last valid index.
  QualitySettings::SetNames({"A", "B"});
  EXPECT_EQ(QualitySettings::Level(), 1);
}

TEST(PlatformTest, SafeAreaFollowsTheScreenUntilOneIsReported) {
  NewRun();
  Screen::SetSize(800, 600);
  // With no area reported, the safe area is the whole screen at its current size.
  EXPECT_EQ(Screen::SafeArea(), (Screen::Rect{0, 0, 800, 600}));
  Screen::SetSafeArea({0, 30, 800, 540});
  // Once an area has been reported, a resize no longer touches it; it is neither scaled nor cut to
  // the new size.
  Screen::SetSize(1024, 768);
  EXPECT_EQ(Screen::SafeArea(), (Screen::Rect{0, 30, 800, 540}));
}

TEST(PlatformTest, OpenedUrlsAreRecordedAndHandedToTheOpener) {
  NewRun();
  std::vector<std::string> opened;
  // Opened before there is an opener, so it is only recorded. Setting the opener later does not
  // replay it, which is why opened holds just the second link.
  Application::OpenURL("market://details?id=a");
  Application::SetUrlOpener([&](const std::string& url) { opened.push_back(url); });
  Application::OpenURL("https://example.com/b");
  EXPECT_EQ(Application::OpenedUrls(),
            (std::vector<std::string>{"market://details?id=a", "https://example.com/b"}));
  EXPECT_EQ(opened, std::vector<std::string>{"https://example.com/b"});
}

}  // namespace
}  // namespace Engine
