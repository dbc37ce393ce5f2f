/*
 * Builds small scenes and checks the draw list made from them, without drawing any pixels. The
 * fixture writes sprite files to a temporary folder, points Resources at it and sets a 1280x720
 * screen with one camera. Tests add sprites or labels, call WorldRenderer::Build and compare
 * corners in screen pixels, where y grows upwards. The resource root, sprite cache and screen size
 * are shared across tests, so the fixture sets them anew each time.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/content/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/LogCapture.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/render/WorldRenderer.h"

namespace Engine {
namespace {

class RenderTest : public ::testing::Test {
 protected:
  // The members are ready before this body runs, so the world already exists when the camera
  // object is created.
  RenderTest() {
    // One folder per process: ctest runs the cases side by side.
    root = std::filesystem::temp_directory_path() /
           ("flumo-render-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "Sprites");
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before anything reads it.
    std::ofstream(root / "Sprites" / "box.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100"></svg>)";
    std::ofstream(root / "Sprites" / "pivots.json") << R"({"box": [0, 0]})";
    Resources::SetRoot(root);
    // Sprites remembered from an earlier test would otherwise be served instead of the files just
    // written.
    SpriteLibrary::Clear();
    Screen::SetSize(1280, 720);
    camera = &SceneObject::Create("Main Camera").AddComponent<Camera>();
  }
  ~RenderTest() override {
    SpriteLibrary::Clear();
    std::error_code ignored;
    // The overload with an error code doesn't throw for a file system error, which matters in a
    // destructor.
    std::filesystem::remove_all(root, ignored);
  }

  SpriteRenderer& AddSprite(const char* name, Vector3 position) {
    auto& r = SceneObject::Create(name).AddComponent<SpriteRenderer>();
    r.SetSprite("box");
    r.GetTransform().SetLocalPosition(position);
    return r;
  }
  // Corner i of the n-th triangle command (0 bottom-left, 1 bottom-right, 2 top-right).
  Vector2 Corner(std::size_t command, int i) const {
    // Relies on the first three vertices of a command being in this order. With the box's pivot at
    // (0, 0), corner 0 is also the sprite's position on screen, which the order test uses to tell
    // sprites apart.
    const DrawVertex& v = list.Vertices()[list.Commands()[command].first_vertex + i];
    return {v.x, v.y};
  }

  std::filesystem::path root;
  World world;
  Camera* camera;
  DrawList list;
};

TEST_F(RenderTest, SpriteSizeAndPivotComeFromTheAsset) {
  const Sprite* s = SpriteLibrary::Get("box");
  ASSERT_NE(s, nullptr);
  // The file is 200 by 100 pixels, so 100 pixels make one world unit.
  EXPECT_EQ(s->size, (Vector2{2, 1}));
  EXPECT_EQ(s->pivot, (Vector2{0, 0}));
}

// A size of 0 or beyond the texture limit once made the renderer try to allocate it.
TEST_F(RenderTest, SpritesOfAbsurdSizeAreRefusedWithOneLineNamingTheFile) {
  // Takes the sizes as text so that forms like 1e15 and 0.5 reach the file unchanged.
  const auto svg = [](const char* width, const char* height) {
    return std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" width=")") + width +
           "\" height=\"" + height + "\"></svg>";
  };
  // A PNG header (signature, IHDR length and type) claiming 100000 x 100000 pixels.
  const std::string giant_png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\x01\x86\xa0\0\x01\x86\xa0", 24);
  struct Case {
    const char* file;
    std::string content;
    const char* error;
  };
  // The limit holds for each side alone: 4097 is one too many even with a height of 10. A size
  // that can't be read gets another message than one that was read and refused.
  const Case cases[] = {
      {"zero.svg", svg("0", "0"), "is refused: its size 0x0 is not above 0 and at most 4096"},
      {"wide.svg", svg("4097", "10"), "is refused"},
      {"huge.svg", svg("1e15", "1e15"), "is refused"},
      {"negative.svg", svg("-5", "10"), "is refused"},
      {"empty.svg", "", "has no readable size"},
      {"fake.png", "not a picture, but long enough for a header", "has no readable size"},
      {"giant.png", giant_png, "is refused: its size 100000x100000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    std::ofstream(root / "Sprites" / c.file, std::ios::binary) << c.content;
    // A new capture for each case, so the count below covers this file only.
    LogCapture log;
    const std::string name = std::filesystem::path(c.file).stem().string();
    EXPECT_EQ(SpriteLibrary::Get(name), nullptr);
    // The failure must be remembered: a second request returns null again without adding a second
    // log line.
    EXPECT_EQ(SpriteLibrary::Get(name), nullptr) << "asked again";
    // Must be fatal, since the failure message below reads the first entry.
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_TRUE(log.ContainsSubstring(LogType::Error, c.error)) << log.Entries()[0].message;
    EXPECT_TRUE(log.ContainsSubstring(LogType::Error, (root / "Sprites" / c.file).string()));
  }
  // Both ends of the allowed range: exactly 4096 is accepted, and a side under one pixel is fine
  // as long as it is above 0.
  std::ofstream(root / "Sprites" / "edge.svg") << svg("4096", "0.5");
  ASSERT_NE(SpriteLibrary::Get("edge"), nullptr);
  EXPECT_EQ(SpriteLibrary::Get("edge")->pixel_size, (Vector2{4096, 0.5f}));
}

TEST_F(RenderTest, CameraMapsWorldToScreenBothWays) {
  // Size 5 on 720 pixels: 72 pixels per unit, the origin in the middle.
  const Vector3 p = camera->WorldToScreenPoint({1, 2, 0});
  EXPECT_FLOAT_EQ(p.x, 640 + 72);
  EXPECT_FLOAT_EQ(p.y, 360 + 144);
  // The way back from the result above: 712 = 640 + 72 and 504 = 360 + 144. Division may round,
  // hence the tolerance.
  const Vector3 w = camera->ScreenToWorldPoint({712, 504, 0});
  EXPECT_NEAR(w.x, 1, 1e-5);
  EXPECT_NEAR(w.y, 2, 1e-5);
  EXPECT_EQ(Camera::Main(), camera);
}

TEST_F(RenderTest, YRotationShowsAsHorizontalSquash) {
  SpriteRenderer& flat = AddSprite("flat", {0, 0, 0});
  SpriteRenderer& turned = AddSprite("turned", {0, 0, 0});
  turned.GetTransform().SetLocalEulerAngles({0, 60, 0});
  WorldRenderer::Build(list);
  ASSERT_EQ(list.Commands().size(), 2u);
  const float flat_width = Corner(0, 1).x - Corner(0, 0).x;
  const float turned_width = Corner(1, 1).x - Corner(1, 0).x;
  // The box is 2 units wide, so 2 * 72 = 144 pixels. Turned by 60 degrees it keeps cos 60 = 0.5 of
  // that, 72. The test counts on sprites of equal layer and order being drawn in creation order.
  EXPECT_NEAR(flat_width, 144, 1e-3);
  EXPECT_NEAR(turned_width, 72, 1e-3);
  EXPECT_NEAR(Corner(1, 2).y - Corner(1, 1).y, 72, 1e-3);  // height unchanged
  (void)flat;
}

TEST_F(RenderTest, DrawOrderFollowsLayerThenOrder) {
  // Created in the reverse of the expected drawing order, so creation order can't pass the test by
  // chance. Each sprite has its own x, which identifies it in the list.
  SpriteRenderer& top = AddSprite("top", {0, 0, 0});
  top.SetSortingLayer("BeyondAll");
  SpriteRenderer& high = AddSprite("high", {1, 0, 0});
  high.order = 5;
  SpriteRenderer& low = AddSprite("low", {2, 0, 0});
  low.order = -1;
  WorldRenderer::Build(list);
  ASSERT_EQ(list.Commands().size(), 3u);
  EXPECT_NEAR(Corner(0, 0).x, 640 + 144, 1e-3);  // low
  EXPECT_NEAR(Corner(1, 0).x, 640 + 72, 1e-3);   // high
  EXPECT_NEAR(Corner(2, 0).x, 640, 1e-3);        // top, on the last layer
}

TEST_F(RenderTest, InvisibleAndMissingSpritesDrawNothing) {
  LogCapture log;
  AddSprite("clear", {0, 0, 0}).color.a = 0;
  auto& missing = SceneObject::Create("missing").AddComponent<SpriteRenderer>();
  missing.SetSprite("nope");
  // Asking for the same missing sprite again must not log a second error.
  missing.SetSprite("nope");
  WorldRenderer::Build(list);
  EXPECT_TRUE(list.Commands().empty());
  EXPECT_EQ(log.Count(LogType::Error), 1u);
}

TEST_F(RenderTest, LabelIsCentredOnItsPosition) {
  auto& label = SceneObject::Create("label").AddComponent<TextLabel>();
  label.text = "+10";
  label.character_size = 1;
  WorldRenderer::Build(list);
  ASSERT_EQ(list.Commands().size(), 1u);
  const DrawCommand& c = list.Commands()[0];
  EXPECT_EQ(list.TextOf(c), "+10");
  EXPECT_FLOAT_EQ(c.style.size_px, 72);
  const float width = 3 * 72 * 0.6f;  // bold fixed-width measure
  // Three characters of 72 * 0.6 pixels make 129.6, so the text starts at 640 - 64.8 = 575.2. The
  // line is 72 * 1.2 = 86.4 high and the origin is its top edge, at 360 + 43.2 = 403.2.
  EXPECT_NEAR(c.text_origin.x, 640 - width / 2, 1e-3);
  EXPECT_NEAR(c.text_origin.y, 360 + 72 * 1.2f / 2, 1e-3);
}

}  // namespace
}  // namespace Engine
