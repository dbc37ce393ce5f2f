#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/backend/sdl/DrawListRenderer.h"
#include "engine/backend/sdl/TextRenderer.h"
#include "engine/backend/sdl/TextureCache.h"
#include "engine/render/TextureRegistry.h"
#include "tests/engine/backend/sdl/SoftwareTarget.h"

namespace Engine::Testing {
namespace {

constexpr int kWidth = 120, kHeight = 20;

// Upright sprites at fractional places on a small software target, y up as the draw list has it.
class DrawListRendererTest : public ::testing::Test {
 protected:
  DrawListRendererTest() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    folder = std::filesystem::temp_directory_path() /
             (std::string("flumo-draw-list-renderer-") + test->name());
    std::filesystem::create_directories(folder);
  }
  TextureId Svg(const char* name, const std::string& body) {
    std::ofstream(folder / name) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" )"
                                 << R"(height="8">)" << body << "</svg>";
    return TextureRegistry::Add(folder / name, {8, 8});
  }
  void Quad(TextureId id, float left, float right, Color color = Color::White()) {
    const Vector2 corners[4] = {{left, 4}, {right, 4}, {right, 12}, {left, 12}};
    list.AddQuad(id, corners, color);
  }
  Pixels Draw() {
    target.Clear();
    renderer.Draw(list, kHeight);
    return target.Read();
  }

  std::filesystem::path folder;
  SoftwareTarget target{kWidth, kHeight};
  TextureCache textures{target.Renderer()};
  TextRenderer text{target.Renderer(), FontFiles::System()};
  DrawListRenderer renderer{target.Renderer(), textures, text};
  DrawList list;
};

// Sprites are copied at the size they show: one-pixel stripes stay pure, not blurred by a
// resampling, and come out in their own colours.
TEST_F(DrawListRendererTest, SpritesAreCopiedPixelForPixel) {
  std::string stripes;
  for (int x = 0; x < 8; x += 2)
    stripes += "<rect x=\"" + std::to_string(x) + R"(" width="1" height="8" fill="#ff0000"/>)" +
               "<rect x=\"" + std::to_string(x + 1) + R"(" width="1" height="8" fill="#0000ff"/>)";
  Quad(Svg("stripes.svg", stripes), 20.3f, 28.3f);
  const Pixels image = Draw();
  const int row = kHeight - 8;
  for (int x = 20; x < 28; ++x) {
    SCOPED_TRACE(x);
    EXPECT_TRUE(image.Is(x, row, x % 2 == 0 ? &Red : &Blue));
  }
  EXPECT_TRUE(image.Is(19, row, &Black));
  EXPECT_TRUE(image.Is(28, row, &Black));
}

// Neighbours at fractional edges meet: no dark column between them, none under either.
TEST_F(DrawListRendererTest, NeighboursMeetWithoutASeam) {
  const TextureId red = Svg("red.svg", R"(<rect width="8" height="8" fill="#ff0000"/>)");
  const float edges[] = {10.4f, 40.6f, 70.5f, 100.7f};
  for (std::size_t i = 0; i + 1 < std::size(edges); ++i) Quad(red, edges[i], edges[i + 1]);
  for (int frame = 0; frame < 10; ++frame) {
    const Pixels image = Draw();
    EXPECT_EQ(image.Run(50, kHeight - 8, true, &Red), 101 - 10) << "frame " << frame;
  }
}

// An opaque sprite is copied unblended, but one that fades still shows what is behind it.
TEST_F(DrawListRendererTest, FadedOpaqueSpritesStillBlend) {
  const TextureId red = Svg("red.svg", R"(<rect width="8" height="8" fill="#ff0000"/>)");
  Quad(red, 10, 18);
  Quad(red, 30, 38, Color(1, 1, 1, 0.5f));
  const Pixels image = Draw();
  EXPECT_TRUE(image.Is(14, kHeight - 8, &Red));
  const Rgba faded = image.At(34, kHeight - 8);
  EXPECT_NEAR(faded.r, 128, 8);
  EXPECT_LT(faded.g, 16);
}

// Under an opaque fill of the whole output (a fade at its darkest) nothing shows: what lies
// beneath is not rasterised, and the picture is the same. A fill that lets anything through, or
// misses an edge, hides nothing; text drawn after it still shows.
TEST_F(DrawListRendererTest, AnOpaqueCoverHidesWhatIsBeneathIt) {
  const struct {
    const char* what;
    Color color;
    float left, bottom, right, top;
    bool hides;
  } cases[] = {
      {"opaque, larger than the output", Color(0, 1, 0), -5, -5, kWidth + 5, kHeight + 5, true},
      {"opaque, to the pixel", Color(0, 1, 0), 0, 0, kWidth, kHeight, true},
      {"nearly opaque", Color(0, 1, 0, 0.98f), 0, 0, kWidth, kHeight, false},
      {"a column short", Color(0, 1, 0), 1, 0, kWidth, kHeight, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    list.Clear();
    TextureCache fresh{target.Renderer()};
    DrawListRenderer draw{target.Renderer(), fresh, text};
    Quad(Svg("red.svg", R"(<rect width="8" height="8" fill="#ff0000"/>)"), 2, 10);
    const Vector2 corners[4] = {
        {c.left, c.bottom}, {c.right, c.bottom}, {c.right, c.top}, {c.left, c.top}};
    list.AddQuad(kNoTexture, corners, c.color);
    list.AddText("on top", {30, 18}, TextStyle{});
    target.Clear();
    draw.Draw(list, kHeight);
    const Pixels image = target.Read();
    EXPECT_EQ(fresh.Rasterised(), c.hides ? 0 : 1);
    EXPECT_TRUE(image.Is(5, kHeight - 8, &Green));
    EXPECT_TRUE(image.Is(kWidth - 1, 0, &Green));
    EXPECT_GT(image.Count({30, 2, 60, 16}, [](Rgba p) { return p.r > 128; }), 0);
  }
}

}  // namespace
}  // namespace Engine::Testing
