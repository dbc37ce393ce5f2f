#include <cmath>
#include <numbers>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/render/TextMeasurer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRenderer.h"
#include "tests/engine/backend/sdl/BackendFixture.h"

namespace Engine::Testing {
namespace {

// 1280x720 with the camera at size 5: 72 pixels per world unit, the origin in the middle.
// Rows below count from the top of the image.
constexpr int kCentreX = 640, kCentreY = 360;

const Vector2 kPie{1100, 200};  // centre of the radial image, y up as the draw list has it

// A radial image half filled: from 12 o'clock clockwise to 6 o'clock, the right half.
void AddHalfFilledImage() {
  SceneObject& root = SceneObject::CreateWith<RectTransform>("Canvas");
  root.AddComponent<Canvas>();
  root.AddComponent<CanvasScaler>();
  root.GetComponent<Canvas>()->FitToScreen();
  SceneObject& element = SceneObject::CreateWith<RectTransform>("Pie", &root.GetTransform());
  auto& rect = static_cast<RectTransform&>(element.GetTransform());
  rect.SetSizeDelta({160, 160});
  rect.SetAnchoredPosition({kPie.x - kCentreX, kPie.y - kCentreY});
  auto& image = element.AddComponent<Image>();
  image.SetSprite("blue");
  image.type = Image::Type::Filled;
  image.fill_method = Image::FillMethod::Radial360;
  image.fill_origin = Image::FillOrigin::Top;
  image.fill_clockwise = true;
  image.SetFillAmount(0.5f);
}

void BlendedAndClipped(DrawList& list) {
  const Vector2 grey[4] = {{1000, 500}, {1200, 500}, {1200, 600}, {1000, 600}};
  list.AddQuad(kNoTexture, grey, Color(1, 1, 1, 0.5f));
  const Vector2 yellow[4] = {{50, 600}, {250, 600}, {250, 700}, {50, 700}};
  list.AddQuad(kNoTexture, yellow, Color(1, 1, 0), ClipRect{0, 0, 150, 720, true});
}

TextLabel& AddLabel(const char* text, Vector3 position) {
  auto& label = SceneObject::Create(text).AddComponent<TextLabel>();
  label.text = text;
  label.character_size = 0.8f;
  label.color = Color::White();
  label.outline = 0;
  label.GetTransform().SetLocalPosition(position);
  return label;
}

void BuildScene() {
  SceneObject::Create("Main Camera").AddComponent<Camera>();
  auto& bar = SceneObject::Create("bar").AddComponent<SpriteRenderer>();
  bar.SetSprite("bar");
  bar.GetTransform().SetLocalPosition({-6, 0, 0});
  bar.GetTransform().SetLocalEulerAngles({0, 0, 90});
  auto& square = SceneObject::Create("square").AddComponent<SpriteRenderer>();
  square.SetSprite("square");
  square.GetTransform().SetLocalPosition({-2, 0, 0});
  square.GetTransform().SetLocalScale({2, 2, 1});
  square.GetTransform().SetLocalEulerAngles({0, 60, 0});
  AddLabel("Flumo", {3, 3, 0});
  AddLabel("Привет", {3, 1.5f, 0});
  AddHalfFilledImage();
}

class VisualTest : public BackendFixture {
 protected:
  VisualTest() {
    SdlSettings settings = Windowless();
    settings.draw_list_builders.push_back(&UiRenderer::Build);
    settings.draw_list_builders.push_back(&BlendedAndClipped);
    Open(&BuildScene, settings);
    Overlay::Drawers().Add([](Overlay& o) {
      o.Button({1000, 640, 200, 50}, "Overlay");
      o.Label({1000, 400, 260, 40}, "<b>FPS:</b><color=red> 12</color>", 30);
    });
  }

  // Where a label's text lies in the image, from the measure the layout used.
  static PixelRect LabelBox(const char* text, int centre_row) {
    const Vector2 size = TextMeasurer::Current().Measure(text, 0.8f * 72, true);
    return {kCentreX + 3 * 72 - static_cast<int>(size.x / 2),
            centre_row - static_cast<int>(size.y / 2), static_cast<int>(size.x),
            static_cast<int>(size.y)};
  }
};

TEST_F(VisualTest, SpritesAreTurnedAsTheirTransformsSay) {
  const Pixels image = Capture();
  ASSERT_EQ(image.Width(), 1280);
  ASSERT_EQ(image.Height(), 720);
  // The 2 x 0.4 bar turned a quarter: tall and thin.
  const int bar_x = kCentreX - 6 * 72;
  EXPECT_NEAR(image.Run(bar_x, kCentreY, false, Red), 144, 3);
  EXPECT_NEAR(image.Run(bar_x, kCentreY, true, Red), 29, 3);
  // The 2 x 2 square turned 60 degrees about y: half as wide, as tall as before.
  const int square_x = kCentreX - 2 * 72;
  EXPECT_NEAR(image.Run(square_x, kCentreY, true, Green), 72, 3);
  EXPECT_NEAR(image.Run(square_x, kCentreY, false, Green), 144, 3);
}

TEST_F(VisualTest, TextIsDrawnWhereItWasMeasured) {
  const Pixels image = Capture();
  for (const auto& [text, row] : {std::pair{"Flumo", kCentreY - 216}, {"Привет", kCentreY - 108}}) {
    const PixelRect box = LabelBox(text, row);
    ASSERT_GT(box.w, 100) << text << " measured with a real font";
    EXPECT_GT(image.Count(box, Bright), box.w * box.h / 20) << text;
    // Ink reaches both ends of the measured line and nothing lies beside it.
    const PixelRect left{box.x, box.y, box.w / 5, box.h},
        right{box.x + box.w * 4 / 5, box.y, box.w / 5, box.h};
    EXPECT_GT(image.Count(left, Bright), 0) << text;
    EXPECT_GT(image.Count(right, Bright), 0) << text;
    EXPECT_EQ(image.Count({box.x - 20, box.y, 15, box.h}, Bright), 0) << text;
    EXPECT_EQ(image.Count({box.x + box.w + 5, box.y, 15, box.h}, Bright), 0) << text;
  }
}

TEST_F(VisualTest, FilledImageCoversItsSectorTrianglesBlendAndClip) {
  const Pixels image = Capture();
  const int cx = static_cast<int>(kPie.x), cy = 720 - static_cast<int>(kPie.y);
  for (float degrees : {-60.0f, -30.0f, 0.0f, 30.0f, 60.0f}) {
    const float a = degrees * std::numbers::pi_v<float> / 180;
    const int dx = static_cast<int>(50 * std::cos(a)), dy = static_cast<int>(50 * std::sin(a));
    EXPECT_TRUE(image.Is(cx + dx, cy - dy, Blue)) << "right of centre at " << degrees;
    EXPECT_TRUE(image.Is(cx - dx, cy - dy, Black)) << "left of centre at " << degrees;
  }
  EXPECT_FALSE(image.Is(cx + 100, cy, Blue)) << "outside the image";

  const Rgba grey = image.At(1100, 720 - 550);
  EXPECT_NEAR(grey.r, 128, 8);
  EXPECT_NEAR(grey.g, 128, 8);
  EXPECT_TRUE(image.Is(100, 720 - 650, Yellow));
  EXPECT_TRUE(image.Is(200, 720 - 650, Black)) << "clipped away";
}

TEST_F(VisualTest, OverlayIsDrawnOverTheScene) {
  const Pixels image = Capture();
  const PixelRect button{1000, 640, 200, 50};
  const auto grey = [](Rgba c) { return c.r > 80 && c.r < 140 && c.r == c.g && c.g == c.b; };
  EXPECT_GT(image.Count(button, grey), button.w * button.h / 2);
  EXPECT_GT(image.Count(button, Bright), 20) << "its label";
  EXPECT_EQ(image.Count({980, 640, 15, 50}, [](Rgba c) { return !Black(c); }), 0);
  // A rich-text label: its tags style the text instead of showing.
  const PixelRect label{1000, 400, 260, 40};
  EXPECT_GT(image.Count(label, Bright), 30);
  EXPECT_GT(image.Count(label, Red), 30);
  EXPECT_EQ(image.Count({1160, 400, 100, 40}, Bright), 0) << "no tag text after the label";
}

// The pictures of a scene left behind go before the next scene's are made, not seconds later.
TEST_F(VisualTest, ASceneLeftBehindGivesItsPicturesBackAtOnce) {
  runtime->Scenes().Register("Empty",
                             [] { SceneObject::Create("Main Camera").AddComponent<Camera>(); });
  Capture();
  const long made = backend->SpritesRasterised();
  ASSERT_GT(made, 0);
  runtime->Scenes().LoadNow("Empty");
  Capture();
  runtime->Scenes().LoadNow("Test");
  const Pixels image = Capture();
  EXPECT_EQ(backend->SpritesRasterised(), 2 * made) << "the first scene's were made again";
  EXPECT_NEAR(image.Run(kCentreX - 2 * 72, kCentreY, true, Green), 72, 3) << "and drawn";
}

TEST_F(VisualTest, EnlargedScreenshotsRedrawAtTheirSize) {
  const Pixels image = Capture(3, 2);
  ASSERT_EQ(image.Width(), 2560);
  ASSERT_EQ(image.Height(), 1440);
  EXPECT_NEAR(image.Run(2 * (kCentreX - 2 * 72), 2 * kCentreY, true, Green), 144, 5);
  const PixelRect box = LabelBox("Flumo", kCentreY - 216);
  const PixelRect twice{2 * box.x, 2 * box.y, 2 * box.w, 2 * box.h};
  // Text drawn again at twice the size has solid cores a stretched copy would blur.
  EXPECT_GT(image.Count(twice, [](Rgba c) { return c.r == 255 && c.g == 255; }), 400);
}

}  // namespace
}  // namespace Engine::Testing
