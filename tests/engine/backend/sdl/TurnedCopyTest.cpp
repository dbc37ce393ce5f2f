#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include <SDL.h>

#include "engine/backend/sdl/DrawListRenderer.h"
#include "engine/backend/sdl/TextRenderer.h"
#include "engine/backend/sdl/TextureCache.h"
#include "engine/render/TextureRegistry.h"
#include "tests/engine/backend/sdl/SoftwareTarget.h"
#include "tests/support/TempFolder.h"

namespace Engine::Testing {
namespace {

constexpr int kSide = 64;

// A sprite of four coloured quarters turned by the draw list's corners on a software target,
// where turned sprites go through TurnedCopy.
class TurnedCopyTest : public ::testing::Test {
 protected:
  TurnedCopyTest() {
    const std::filesystem::path file = folder / "quarters.svg";
    std::ofstream(file) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8">)"
                        << R"(<rect width="4" height="4" fill="#ff0000"/>)"
                        << R"(<rect x="4" width="4" height="4" fill="#00ff00"/>)"
                        << R"(<rect y="4" width="4" height="4" fill="#0000ff"/>)"
                        << R"(<rect x="4" y="4" width="4" height="4" fill="#ffff00"/>)"
                        << "</svg>";
    quarters = TextureRegistry::Add(file, {8, 8});
  }

  ::Testing::TempFolder folder{"flumo-turned-copy"};
  // Corners in the list's order (y up): where the image's bottom-left, bottom-right, top-right
  // and top-left corners go.
  Pixels Draw(const Vector2 (&corners)[4], Color color = Color::White()) {
    DrawList list;
    list.AddQuad(quarters, corners, color);
    target.Clear();
    renderer.Draw(list, kSide);
    return target.Read();
  }
  // Rows from the top, as read back.
  static int Row(float y_up) { return kSide - 1 - static_cast<int>(y_up); }

  TextureId quarters = kNoTexture;
  SoftwareTarget target{kSide, kSide};
  TextureCache textures{target.Renderer()};
  TextRenderer text{target.Renderer(), FontFiles::System()};
  DrawListRenderer renderer{target.Renderer(), textures, text};
};

// A quarter turn and a mirrored one put each quarter where the corners say, fully and in its own
// colour; nothing is drawn outside the sprite.
TEST_F(TurnedCopyTest, QuartersLandWhereTheCornersSay) {
  const struct {
    const char* what;
    Vector2 corners[4];
    bool (*top_left)(Rgba), (*top_right)(Rgba), (*bottom_left)(Rgba), (*bottom_right)(Rgba);
  } cases[] = {
      {"a quarter turn", {{52, 12}, {52, 52}, {12, 52}, {12, 12}}, &Green, &Yellow, &Red, &Blue},
      {"turned and mirrored",
       {{12, 12}, {12, 52}, {52, 52}, {52, 12}},
       &Yellow,
       &Green,
       &Blue,
       &Red},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Pixels image = Draw(c.corners);
    const PixelRect areas[] = {
        {13, 13, 18, 18}, {33, 13, 18, 18}, {13, 33, 18, 18}, {33, 33, 18, 18}};
    bool (*const expected[])(Rgba) = {c.top_left, c.top_right, c.bottom_left, c.bottom_right};
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(image.Count(areas[i], expected[i]), 18 * 18) << "quarter " << i;
    EXPECT_EQ(image.Count({0, 0, kSide, 11}, [](Rgba p) { return !Black(p); }), 0);
    EXPECT_EQ(image.Count({0, 53, kSide, 11}, [](Rgba p) { return !Black(p); }), 0);
  }
}

// An eighth of a turn, half past the output's left edge and faded: the part inside is drawn and
// blended, the corners of its bounds are left as they were.
TEST_F(TurnedCopyTest, ATiltedSpriteIsClippedAndBlended) {
  const Vector2 corners[4] = {{0, 2}, {20, 22}, {0, 42}, {-20, 22}};
  const Pixels image = Draw(corners, Color(1, 1, 1, 0.5f));
  const Rgba centre = image.At(2, Row(22));
  EXPECT_GT(centre.r + centre.g + centre.b, 100);
  EXPECT_LT(std::max({centre.r, centre.g, centre.b}), 160);
  EXPECT_TRUE(image.Is(18, Row(40), &Black));
  EXPECT_TRUE(image.Is(18, Row(4), &Black));
  EXPECT_GT(image.Count({0, Row(40), 20, 36}, [](Rgba p) { return !Black(p); }), 200);
}

// An enlarged screenshot draws at twice the pixels: the quarter turn lands at twice the places.
TEST_F(TurnedCopyTest, AnEnlargedDrawTurnsAtItsOwnPixels) {
  SoftwareTarget large{2 * kSide, 2 * kSide};
  TextureCache cache{large.Renderer()};
  DrawListRenderer enlarged{large.Renderer(), cache, text};
  DrawList list;
  const Vector2 corners[4] = {{52, 12}, {52, 52}, {12, 52}, {12, 12}};
  list.AddQuad(quarters, corners, Color::White());
  large.Clear();
  SDL_RenderSetScale(large.Renderer(), 2, 2);
  enlarged.Draw(list, kSide, 2);
  const Pixels image = large.Read();
  EXPECT_EQ(image.Count({26, 26, 36, 36}, &Green), 36 * 36);
  EXPECT_EQ(image.Count({66, 66, 36, 36}, &Blue), 36 * 36);
  EXPECT_EQ(image.Count({0, 0, 2 * kSide, 23}, [](Rgba p) { return !Black(p); }), 0);
}

}  // namespace
}  // namespace Engine::Testing
