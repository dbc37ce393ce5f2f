#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Width and height from a PNG file's header.
std::pair<std::uint32_t, std::uint32_t> PngSize(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  unsigned char header[24] = {};
  in.read(reinterpret_cast<char*>(header), sizeof header);
  auto be32 = [&](int at) {
    return static_cast<std::uint32_t>(header[at] << 24 | header[at + 1] << 16 |
                                      header[at + 2] << 8 | header[at + 3]);
  };
  return {be32(16), be32(20)};
}

TEST(FlumoScreenshotTest, SavesTheAskedForFrameWithoutADisplay) {
#ifndef FLUMO_HAS_SDL
  GTEST_SKIP() << "built without the SDL backend";
#endif
  const auto dir = std::filesystem::temp_directory_path() / "flumo-screenshot-test";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const auto shot = dir / "shot.png";
  const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " +
                              std::string(FLUMO_EXE) + " --window 640x360 --screenshot " +
                              shot.string() + " --at-frame 5 --data-dir " + dir.string() +
                              " 2>/dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0);
  ASSERT_TRUE(std::filesystem::exists(shot));
  EXPECT_EQ(PngSize(shot), (std::pair<std::uint32_t, std::uint32_t>{640, 360}));
}

}  // namespace
