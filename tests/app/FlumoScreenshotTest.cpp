/*
 * Starts the real executable to check that it saves screenshots without a display, and that it
 * carries on headless when a display is named but does not answer. Each run gets its own scratch
 * folder and is judged by its exit code and by the files it leaves. Without the SDL backend the
 * tests are skipped.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/TempFolder.h"

namespace {

// Width and height from a PNG file's header.
std::pair<std::uint32_t, std::uint32_t> PngSize(const std::filesystem::path& file) {
  // The header starts out as zeros, so a file that cannot be opened gives 0 by 0 rather than
  // random numbers.
  std::ifstream in(file, std::ios::binary);
  unsigned char header[24] = {};
  in.read(reinterpret_cast<char*>(header), sizeof header);
  // PNG stores numbers with the highest byte first. A width of 640 is held as 0, 0, 2, 128, and 2
  // * 256 + 128 = 640.
  auto be32 = [&](int at) {
    return static_cast<std::uint32_t>(header[at] << 24 | header[at + 1] << 16 |
                                      header[at + 2] << 8 | header[at + 3]);
  };
  // The 8-byte signature and the length and type of the first chunk, 4 bytes each, come first, so
  // the width starts at 16 and the height at 20.
  return {be32(16), be32(20)};
}

TEST(FlumoScreenshotTest, SavesTheAskedForFrameWithoutADisplay) {
#ifndef FLUMO_HAS_SDL
  GTEST_SKIP() << "built without the SDL backend";
#endif
  const Testing::TempFolder folder("flumo-screenshot-test");
  const std::filesystem::path& dir = folder.Path();
  const auto shot = dir / "shot.png";
  const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " +
                              std::string(FLUMO_EXE) + " --window 640x360 --screenshot " +
                              shot.string() + " --at-frame 5 --data-dir " + dir.string() +
                              " 2>/dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0);
  ASSERT_TRUE(std::filesystem::exists(shot));
  EXPECT_EQ(PngSize(shot), (std::pair<std::uint32_t, std::uint32_t>{640, 360}));
}

// The start fade hides the first frames: a black picture packs into a few kilobytes, the menu
// into hundreds.
TEST(FlumoScreenshotTest, TheDefaultFrameShowsTheFirstSceneFully) {
#ifndef FLUMO_HAS_SDL
  GTEST_SKIP() << "built without the SDL backend";
#endif
  const Testing::TempFolder folder("flumo-screenshot-default-test");
  const std::filesystem::path& dir = folder.Path();
  const auto shoot = [&](const std::string& name, const std::string& extra) {
    const auto shot = dir / name;
    const std::string command = "env -u SDL_VIDEODRIVER " + std::string(FLUMO_EXE) +
                                " --screenshot " + shot.string() + extra + " --data-dir " +
                                dir.string() + " 2>/dev/null";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    // A missing file counts as size 0, which the ASSERT_GT on the black picture then catches.
    return std::filesystem::exists(shot) ? std::filesystem::file_size(shot) : 0;
  };
  const auto black = shoot("first.png", " --at-frame 1");
  // No --at-frame here, so the game itself must wait until the scene is fully shown.
  const auto shown = shoot("default.png", "");
  ASSERT_GT(black, 0u);
  EXPECT_GT(shown, 10 * black);
}

TEST(FlumoDisplayTest, ADisplayThatDoesNotAnswerFallsBackToHeadless) {
#ifndef FLUMO_HAS_SDL
  GTEST_SKIP() << "built without the SDL backend";
#endif
  const Testing::TempFolder folder("flumo-dead-display-test");
  const std::filesystem::path& dir = folder.Path();
  // Kept in a file instead of being thrown away, because the messages are what this test checks.
  // DISPLAY is not empty, so the SDL backend is chosen at first and the fallback comes only once
  // the display fails to answer.
  const auto err = dir / "stderr.txt";
  // SDL's fallback driver leaves a system library's memory behind, which is not this test's
  // business.
  const std::string command =
      "env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:9876 ASAN_OPTIONS=detect_leaks=0 " +
      std::string(FLUMO_EXE) + " --frames 30 --data-dir " + dir.string() + " 2>" + err.string();
  ASSERT_EQ(std::system(command.c_str()), 0);
  std::ifstream in(err);
  const std::string said((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(said.find("no display answered"), std::string::npos) << said;
  EXPECT_NE(said.find("running headless"), std::string::npos) << said;
}

}  // namespace
