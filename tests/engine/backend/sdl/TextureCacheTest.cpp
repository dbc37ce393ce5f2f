#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include <SDL_image.h>

#include "engine/backend/sdl/TextureCache.h"
#include "engine/log/LogCapture.h"
#include "engine/render/TextureRegistry.h"
#include "tests/engine/backend/sdl/SoftwareTarget.h"
#include "tests/support/TempFolder.h"

namespace Engine::Testing {
namespace {

SDL_Point SizeOf(SDL_Texture* texture) {
  SDL_Point size{0, 0};
  SDL_QueryTexture(texture, nullptr, nullptr, &size.x, &size.y);
  return size;
}

class TextureCacheTest : public ::testing::Test {
 protected:
  std::filesystem::path Write(const char* name, const std::string& content) {
    std::ofstream(folder / name, std::ios::binary) << content;
    return folder / name;
  }

  ::Testing::TempFolder folder{"flumo-texture-cache"};
  SoftwareTarget target{16, 16};
  TextureCache cache{target.Renderer()};
};

TEST_F(TextureCacheTest, SvgIsRasterisedAtTheSizeItKeeps) {
  const TextureId id = TextureRegistry::Add(
      Write("wide.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="50">)"
                        R"(<rect width="100" height="50" fill="#ff0000"/></svg>)"),
      {100, 50});
  auto size_for = [&](SDL_Point drawn) { return SizeOf(cache.Get(id, drawn)->texture); };
  EXPECT_EQ(size_for({72, 36}).x, 72) << "the first draw decides";
  EXPECT_EQ(size_for({72, 36}).y, 36);
  for (int draw = 0; draw < 7; ++draw)
    EXPECT_EQ(size_for({80 + draw, 40}).x, 72) << "a size passed through keeps the texture";
  for (int draw = 0; draw < 7; ++draw) EXPECT_EQ(size_for({80, 40}).x, 72);
  EXPECT_EQ(size_for({80, 40}).x, 80) << "a nearby size kept for a few draws is rasterised";
  EXPECT_EQ(size_for({80, 40}).y, 40);
  EXPECT_EQ(size_for({200, 100}).x, 200) << "a large change is rasterised at once";
}

// A sprite asked for as pixels gets its raster in memory, sized as asked; copied at that size
// later, the same raster serves, with no second rasterising.
TEST_F(TextureCacheTest, PixelsAndCopiesShareTheirRaster) {
  const TextureId id = TextureRegistry::Add(
      Write("green.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10">)"
                         R"(<rect width="20" height="10" fill="#00ff00"/></svg>)"),
      {20, 10});
  const auto pixels = cache.Pixels(id, {30, 15});
  ASSERT_TRUE(pixels && pixels->pixels);
  EXPECT_EQ(pixels->texture, nullptr);
  EXPECT_EQ(pixels->source.w, 30);
  EXPECT_EQ(pixels->source.h, 15);
  EXPECT_TRUE(pixels->opaque);
  const SDL_Surface& surface = *pixels->pixels;
  Uint8 r = 0, g = 0, b = 0, a = 0;
  SDL_GetRGBA(static_cast<const Uint32*>(surface.pixels)[7 * surface.pitch / 4 + 12],
              surface.format, &r, &g, &b, &a);
  EXPECT_TRUE(Green({r, g, b, a}));
  const auto copied = cache.Get(id, {30, 15});
  ASSERT_TRUE(copied && copied->texture);
  EXPECT_EQ(SizeOf(copied->texture).x, 30);
  EXPECT_EQ(cache.Rasterised(), 1);
  EXPECT_EQ(cache.Pixels(id, {30, 15})->pixels, &surface);
}

// A scene left behind gives its rasters back a few seconds later; what is still drawn stays.
// Large rasters go; small ones (a blink, a mouth) stay until their scene unloads.
TEST_F(TextureCacheTest, LargeRastersNotDrawnForSecondsAreDroppedAndMadeAgainWhenShown) {
  auto square = [&](const char* name) {
    return TextureRegistry::Add(
        Write(name, R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)"
                    R"(<rect width="10" height="10" fill="#00ff00"/></svg>)"),
        {10, 10});
  };
  const TextureId shown = square("shown.svg"), left = square("left.svg"),
                  blink = square("blink.svg");
  cache.Get(shown, {200, 200});
  cache.Get(left, {200, 200});
  cache.Get(blink, {60, 30});
  const long made = cache.Rasterised();
  for (long frame = 1; frame <= 600; ++frame) {
    cache.Sweep(frame);
    cache.Get(shown, {200, 200});
  }
  EXPECT_EQ(cache.Rasterised(), made) << "the sprite drawn every frame kept its raster";
  ASSERT_TRUE(cache.Get(blink, {60, 30}));
  EXPECT_EQ(cache.Rasterised(), made) << "the small one was kept";
  ASSERT_TRUE(cache.Get(left, {200, 200}));
  EXPECT_EQ(cache.Rasterised(), made + 1) << "the large one left behind was dropped and made again";
}

// After a scene change only what the new frame draws stays, mirrored copies and all.
TEST_F(TextureCacheTest, KeepOnlyLetsGoOfEveryPictureTheListDoesNotDraw) {
  auto square = [&](const char* name) {
    return TextureRegistry::Add(
        Write(name, R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)"
                    R"(<rect width="10" height="10" fill="#00ff00"/></svg>)"),
        {10, 10});
  };
  const TextureId listed = square("listed.svg"), gone = square("gone.svg");
  cache.Get(listed, {10, 10});
  cache.Get(listed, {30, 30});
  cache.Get(gone, {10, 10});
  cache.Get(gone, {10, 10}, SDL_FLIP_HORIZONTAL);
  DrawList list;
  const Vector2 corners[4] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  list.AddQuad(kNoTexture, corners, Color::White());
  list.AddQuad(listed, corners, Color::White());
  cache.KeepOnly(list);
  const long made = cache.Rasterised();
  cache.Get(listed, {10, 10});
  cache.Get(listed, {30, 30});
  EXPECT_EQ(cache.Rasterised(), made) << "both sizes of the listed picture stay";
  cache.Get(gone, {10, 10});
  cache.Get(gone, {10, 10}, SDL_FLIP_HORIZONTAL);
  EXPECT_EQ(cache.Rasterised(), made + 2) << "the other one and its mirrored copy were dropped";
}

// A mirrored sprite is a copy of its raster mirrored once, not mirrored at every draw.
TEST_F(TextureCacheTest, MirroredSpriteHasItsOwnRasterMadeOnce) {
  const TextureId id = TextureRegistry::Add(
      Write("half.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16">)"
                        R"(<rect width="8" height="16" fill="#ff0000"/></svg>)"),
      {16, 16});
  auto left_column_red = [&](int flip) {
    SDL_Texture* texture = cache.Get(id, {16, 16}, flip)->texture;
    const SDL_Rect whole{0, 0, 16, 16};
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(target.Renderer(), texture, nullptr, &whole);
    SDL_RenderPresent(target.Renderer());
    return target.Read().At(0, 0).r > 200;
  };
  EXPECT_TRUE(left_column_red(SDL_FLIP_NONE));
  const long made = cache.Rasterised();
  EXPECT_FALSE(left_column_red(SDL_FLIP_HORIZONTAL));
  EXPECT_FALSE(left_column_red(SDL_FLIP_HORIZONTAL));
  EXPECT_EQ(cache.Rasterised(), made + 1);
  EXPECT_TRUE(left_column_red(SDL_FLIP_VERTICAL));
}

// A pulsing sprite turns at sizes it holds for a few draws each cycle: once it has had its few
// rasters, a smaller turning size is scaled down from a larger raster instead of being
// rasterised every cycle, and only a size it rests at gets its own.
TEST_F(TextureCacheTest, PulsingSpriteStopsRasterisingAfterItsFirstCycle) {
  const TextureId id = TextureRegistry::Add(
      Write("button.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40">)"
                          R"(<circle cx="20" cy="20" r="20" fill="#3366ff"/></svg>)"),
      {40, 40});
  // Eased both ways: each turning size is held for ten draws, those between are passed.
  const struct {
    int side, draws;
  } cycle_sizes[] = {{187, 10}, {188, 10}, {191, 1}, {195, 1}, {198, 10},
                     {197, 10}, {196, 10}, {193, 1}, {190, 1}};
  auto cycle = [&] {
    for (const auto& size : cycle_sizes)
      for (int draw = 0; draw < size.draws; ++draw)
        ASSERT_TRUE(cache.Get(id, {size.side, size.side}));
  };
  cycle();
  const long made = cache.Rasterised();
  for (int i = 0; i < 5; ++i) cycle();
  EXPECT_EQ(cache.Rasterised(), made);
  EXPECT_GT(SizeOf(cache.Get(id, {196, 196})->texture).x, 196) << "scaled down from a larger one";
  for (int draw = 0; draw < 60; ++draw) cache.Get(id, {193, 193});
  EXPECT_EQ(SizeOf(cache.Get(id, {193, 193})->texture).x, 193) << "a size it rests at is exact";
}

// A slow breath, a draw a frame: each size on the way is held long enough for a raster of its own
// and both ends rest. Once the sprite has as many rasters as it keeps, the ends must stay rather
// than take turns, and a size passed on each side of a rest is not taken for one it rests at.
TEST_F(TextureCacheTest, ABreathingSpriteKeepsBothOfItsRestingSizes) {
  const TextureId id = TextureRegistry::Add(
      Write("belly.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="30">)"
                         R"(<ellipse cx="20" cy="15" rx="20" ry="15" fill="#ff9966"/></svg>)"),
      {40, 30});
  const struct {
    SDL_Point size;
    int draws;
  } breath[] = {{{110, 84}, 70}, {{111, 85}, 12}, {{112, 85}, 12}, {{112, 86}, 12},
                {{113, 86}, 70}, {{112, 86}, 12}, {{112, 85}, 12}, {{111, 85}, 12}};
  long frame = 0;
  auto breathe = [&] {
    for (const auto& step : breath)
      for (int draw = 0; draw < step.draws; ++draw) {
        cache.Sweep(++frame);
        ASSERT_TRUE(cache.Get(id, step.size));
      }
  };
  for (int i = 0; i < 2; ++i) breathe();
  const long made = cache.Rasterised();
  for (int i = 0; i < 4; ++i) breathe();
  EXPECT_EQ(cache.Rasterised(), made);
  EXPECT_EQ(SizeOf(cache.Get(id, {110, 84})->texture).x, 110);
  EXPECT_EQ(SizeOf(cache.Get(id, {113, 86})->texture).x, 113);
}

// One picture shown in two places at different sizes keeps a raster for each, instead of
// rasterising again at every draw.
TEST_F(TextureCacheTest, ASpriteShownAtTwoSizesKeepsBoth) {
  const TextureId id = TextureRegistry::Add(
      Write("coin.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40">)"
                        R"(<circle cx="20" cy="20" r="20" fill="#ffcc00"/></svg>)"),
      {40, 40});
  SDL_Texture* small = cache.Get(id, {20, 20})->texture;
  SDL_Texture* large = cache.Get(id, {100, 100})->texture;
  SDL_Texture* near_small = cache.Get(id, {21, 21})->texture;
  const long rasterised = cache.Rasterised();
  for (int draw = 0; draw < 20; ++draw) {
    SCOPED_TRACE(draw);
    ASSERT_EQ(cache.Get(id, {20, 20})->texture, small);
    ASSERT_EQ(cache.Get(id, {100, 100})->texture, large);
  }
  EXPECT_EQ(cache.Rasterised(), rasterised);
  EXPECT_EQ(SizeOf(small).x, 20);
  EXPECT_EQ(SizeOf(large).x, 100);
  EXPECT_EQ(near_small, small) << "a size passed once uses the nearest raster";
}

// Textures come in the output's channel order; fully covering ones may be copied unblended.
TEST_F(TextureCacheTest, SpritesKnowWhetherTheyAreOpaque) {
  const TextureId solid = TextureRegistry::Add(
      Write("solid.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8">)"
                         R"(<rect width="8" height="8" fill="#0000ff"/></svg>)"),
      {8, 8});
  const TextureId faded = TextureRegistry::Add(
      Write("faded.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8">)"
                         R"(<rect width="8" height="8" fill="#0000ff" fill-opacity="0.5"/></svg>)"),
      {8, 8});
  const TextureId holed = TextureRegistry::Add(
      Write("holed.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8">)"
                         R"(<rect width="8" height="7" fill="#0000ff"/></svg>)"),
      {8, 8});
  EXPECT_TRUE(cache.Get(solid, {8, 8})->opaque);
  EXPECT_FALSE(cache.Get(faded, {8, 8})->opaque);
  EXPECT_FALSE(cache.Get(holed, {8, 8})->opaque);
  Uint32 format = 0;
  SDL_QueryTexture(cache.Get(solid, {8, 8})->texture, &format, nullptr, nullptr, nullptr);
  EXPECT_EQ(format, Uint32{SDL_PIXELFORMAT_ARGB8888});
}

TEST_F(TextureCacheTest, PngIsLoadedAsItIs) {
  SDL_Surface* red = SDL_CreateRGBSurfaceWithFormat(0, 4, 2, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(red, nullptr, SDL_MapRGBA(red->format, 255, 0, 0, 255));
  const auto file = folder / "red.png";
  ASSERT_EQ(IMG_SavePNG(red, file.c_str()), 0);
  SDL_FreeSurface(red);
  const TextureId id = TextureRegistry::Add(file, {4, 2});
  SDL_Texture* texture = cache.Get(id, {4, 2})->texture;
  EXPECT_EQ(SizeOf(texture).x, 4);
  EXPECT_EQ(cache.Get(id, {12, 6})->texture, texture);
}

TEST_F(TextureCacheTest, UnreadableFilesDrawNothingAndAreReportedOnce) {
  LogCapture log;
  const TextureId broken = TextureRegistry::Add(Write("broken.png", "not a picture"), {8, 8});
  const TextureId missing = TextureRegistry::Add(folder / "missing.svg", {8, 8});
  for (int frame = 0; frame < 3; ++frame) {
    EXPECT_FALSE(cache.Get(broken, {8, 8}).has_value());
    EXPECT_FALSE(cache.Get(missing, {8, 8}).has_value());
    EXPECT_FALSE(cache.Get(9999, {8, 8}).has_value()) << "an id nobody registered";
  }
  EXPECT_EQ(log.Count(LogType::Error), 3u);
  EXPECT_TRUE(log.ContainsSubstring(LogType::Error, "broken.png"));
  ASSERT_TRUE(cache.Get(kNoTexture, {8, 8}).has_value());
  EXPECT_EQ(cache.Get(kNoTexture, {8, 8})->texture, nullptr) << "solid colour";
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
    for (int frame = 0; frame < 3; ++frame) EXPECT_FALSE(cache.Get(id, {10, 10}).has_value());
    EXPECT_EQ(log.Entries().size(), 1u);
    EXPECT_TRUE(log.ContainsSubstring(LogType::Error, file.string() + " is refused"));
  }
  const TextureId fine = TextureRegistry::Add(Write("fine.svg", svg), {10, 10});
  EXPECT_TRUE(cache.Get(fine, {1 << 30, 1 << 30}).has_value())
      << "a large draw is clamped, not refused";
}

}  // namespace
}  // namespace Engine::Testing
