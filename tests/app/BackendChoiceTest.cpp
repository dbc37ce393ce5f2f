/*
 * Checks how ChooseBackend picks between an SDL window and a headless run from the parsed options,
 * whether SDL was built in, and the environment. Variables are read through a function passed in,
 * so each case brings its own and the machine's real display has no say.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/BackendChoice.h"

namespace {

TEST(BackendChoiceTest, WindowWhenADisplayExistsHeadlessOtherwise) {
  const struct {
    std::vector<std::string> args;
    bool sdl_built;
    std::map<std::string, std::string> env;
    BackendKind kind;
    // Empty when no driver is forced. A screenshot asks for "dummy" unless SDL_VIDEODRIVER is
    // already set, in which case that choice stands and only the sound is silenced.
    const char* driver;
    const char* audio;
    // Set when the run turns headless without being asked to; --headless itself gives no notice. A
    // screenshot without SDL is an error instead, as it has no headless substitute.
    bool notice;
    bool error;
  } cases[] = {
      {{}, true, {{"DISPLAY", ":0"}}, BackendKind::Sdl, "", "", false, false},
      {{}, true, {{"WAYLAND_DISPLAY", "wayland-0"}}, BackendKind::Sdl, "", "", false, false},
      {{}, true, {{"SDL_VIDEODRIVER", "offscreen"}}, BackendKind::Sdl, "", "", false, false},
      {{}, true, {{"DISPLAY", ""}}, BackendKind::Headless, "", "", true, false},
      {{}, true, {}, BackendKind::Headless, "", "", true, false},
      {{"--headless"}, true, {{"DISPLAY", ":0"}}, BackendKind::Headless, "", "", false, false},
      {{}, false, {{"DISPLAY", ":0"}}, BackendKind::Headless, "", "", true, false},
      // Screenshots render in memory and silently, display or not.
      {{"--screenshot", "a.png"}, true, {}, BackendKind::Sdl, "dummy", "dummy", false, false},
      {{"--screenshot", "a.png"},
       true,
       {{"DISPLAY", ":0"}},
       BackendKind::Sdl,
       "dummy",
       "dummy",
       false,
       false},
      {{"--screenshot", "a.png"},
       true,
       {{"SDL_VIDEODRIVER", "offscreen"}},
       BackendKind::Sdl,
       "",
       "dummy",
       false,
       false},
      {{"--screenshot", "a.png"}, false, {}, BackendKind::Headless, "", "", false, true},
  };
  for (const auto& c : cases) {
    const ParsedOptions parsed = ParseAppOptions(c.args);
    ASSERT_EQ(parsed.error, "");
    // Answers as getenv does, with null for an unset name. An empty DISPLAY is therefore passed on
    // as "", and the table expects it to count as no display.
    const BackendChoice choice = ChooseBackend(parsed.options, c.sdl_built, [&](const char* name) {
      const auto it = c.env.find(name);
      return it == c.env.end() ? nullptr : it->second.c_str();
    });
    const std::string what =
        (c.args.empty() ? "" : c.args[0]) + " with " + std::to_string(c.env.size()) + " variables";
    EXPECT_EQ(choice.kind, c.kind) << what;
    EXPECT_EQ(choice.video_driver, c.driver) << what;
    EXPECT_EQ(choice.audio_driver, c.audio) << what;
    EXPECT_EQ(!choice.notice.empty(), c.notice) << what << ": " << choice.notice;
    EXPECT_EQ(!choice.error.empty(), c.error) << what << ": " << choice.error;
  }
}

TEST(BackendChoiceTest, TheHeadlessNoticeNamesWhatWasLookedFor) {
  const BackendChoice choice =
      ChooseBackend(ParseAppOptions({}).options, true, [](const char*) { return nullptr; });
  EXPECT_EQ(choice.notice,
            "no display found (DISPLAY, WAYLAND_DISPLAY and SDL_VIDEODRIVER are unset): running "
            "headless");
}

}  // namespace
