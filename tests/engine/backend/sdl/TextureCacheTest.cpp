#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include <SDL_image.h>

#include "engine/backend/sdl/TextureCache.h"
#include "engine/log/LogCapture.h"
#include "engine/render/TextureRegistry.h"
#include "tests/engine/backend/sdl/SoftwareTarget.h"

namespace Engine::Testing {
namespace {

SDL_Point SizeOf(SDL_Texture* texture) {
  SDL_Point size{0, 0};
  SDL_QueryTexture(texture, nullptr, nullptr, &size.x, &size.y);
  return size;
}

class TextureCacheTest : public ::testing::Test {
 protected:
  TextureCacheTest() {
    // Tests run in parallel processes: each gets a folder of its own.
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    folder = std::filesystem::temp_directory_path() /
             (std::string("flumo-texture-cache-") + test->name());
    std::filesystem::create_directories(folder);
  }
  std::filesystem::path Write(const char* name, const std::string& content) {
    std::ofstream(folder / name, std::ios::binary) << content;
    return folder / name;
  }

  std::filesystem::path folder;
  SoftwareTarget target{16, 16};
  TextureCache cache{target.Renderer()};
};

TEST_F(TextureCacheTest, SvgIsRasterisedAgainOnlyForALargeScaleChange) {
  const TextureId id = TextureRegistry::Add(
      Write("wide.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="50">)"
                        R"(<rect width="100" height="50" fill="#ff0000"/></svg>)"),
      {100, 50});
  SDL_Texture* first = *cache.Get(id, 1);
  EXPECT_EQ(SizeOf(first).x, 100);
  EXPECT_EQ(SizeOf(first).y, 50);
  EXPECT_EQ(SizeOf(*cache.Get(id, 1.2f)).x, 100) << "a small change keeps the texture";
  EXPECT_EQ(SizeOf(*cache.Get(id, 2)).x, 200);
  EXPECT_EQ(SizeOf(*cache.Get(id, 2)).y, 100);
}

TEST_F(TextureCacheTest, PngIsLoadedAsItIs) {
  SDL_Surface* red = SDL_CreateRGBSurfaceWithFormat(0, 4, 2, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(red, nullptr, SDL_MapRGBA(red->format, 255, 0, 0, 255));
  const auto file = folder / "red.png";
  ASSERT_EQ(IMG_SavePNG(red, file.c_str()), 0);
  SDL_FreeSurface(red);
  const TextureId id = TextureRegistry::Add(file, {4, 2});
  SDL_Texture* texture = *cache.Get(id, 1);
  EXPECT_EQ(SizeOf(texture).x, 4);
  EXPECT_EQ(*cache.Get(id, 3), texture);
}

TEST_F(TextureCacheTest, UnreadableFilesDrawNothingAndAreReportedOnce) {
  LogCapture log;
  const TextureId broken = TextureRegistry::Add(Write("broken.png", "not a picture"), {8, 8});
  const TextureId missing = TextureRegistry::Add(folder / "missing.svg", {8, 8});
  for (int frame = 0; frame < 3; ++frame) {
    EXPECT_FALSE(cache.Get(broken, 1).has_value());
    EXPECT_FALSE(cache.Get(missing, 1).has_value());
    EXPECT_FALSE(cache.Get(9999, 1).has_value()) << "an id nobody registered";
  }
  EXPECT_EQ(log.Count(LogType::Error), 3u);
  EXPECT_TRUE(log.ContainsSubstring(LogType::Error, "broken.png"));
  EXPECT_EQ(cache.Get(kNoTexture, 1), std::optional<SDL_Texture*>(nullptr)) << "solid colour";
}

// The size registered for a file decides how large it is rasterised: a damaged one must never
// reach the rasteriser, even when the file itself would load.
TEST_F(TextureCacheTest, AbsurdRegisteredSizesAreRefusedOnceWithoutLoading) {
  LogCapture log;
  const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"/>)";
  const Vector2 sizes[] = {{0, 10}, {1e12f, 1e12f}, {4097, 1}, {10, -1}, {std::nanf(""), 10}};
  for (std::size_t i = 0; i < std::size(sizes); ++i) {
    SCOPED_TRACE(i);
    const auto file = Write(("sized" + std::to_string(i) + ".svg").c_str(), svg);
    const TextureId id = TextureRegistry::Add(file, sizes[i]);
    log.Clear();
    for (int frame = 0; frame < 3; ++frame) EXPECT_FALSE(cache.Get(id, 1).has_value());
    EXPECT_EQ(log.Entries().size(), 1u);
    EXPECT_TRUE(log.ContainsSubstring(LogType::Error, file.string() + " is refused"));
  }
  const TextureId fine = TextureRegistry::Add(Write("fine.svg", svg), {10, 10});
  EXPECT_TRUE(cache.Get(fine, 1000).has_value()) << "a large scale is clamped, not refused";
}

}  // namespace
}  // namespace Engine::Testing
