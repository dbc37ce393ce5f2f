#include "tests/engine/backend/sdl/BackendFixture.h"

namespace Engine::Testing {
namespace {

bool Lit(Rgba c) {
  return !Black(c);
}
bool Grey(Rgba c) {
  return c.r > 80 && c.r == c.g && c.g == c.b;
}

class OverlayVisualTest : public BackendFixture {
 protected:
  OverlayVisualTest() {
    Open([] {});
  }
};

TEST_F(OverlayVisualTest, AreasAndScrollViewsPlaceTheirWidgets) {
  Vector2 scroll{0, 480};
  float slider = 0.75f;
  Overlay::Drawers().Add([&](Overlay& o) {
    o.BeginArea({100, 100, 300, 200}, "Panel");
    o.Button({10, 150, 100, 40}, "In panel");
    o.EndArea();
    scroll = o.BeginScrollView({500, 100, 300, 200}, scroll, {280, 1000});
    o.Box({0, 500, 200, 60}, "far down");  // scrolled to the top of the view
    o.Box({0, 100, 200, 60}, "scrolled away");
    o.EndScrollView();
    slider = o.HorizontalSlider({900, 100, 300, 30}, slider, 0, 1);
    o.SetColor(Color(1, 0, 0));
    o.Toggle({900, 200, 120, 40}, true, "Red");
  });
  const Pixels image = Capture();
  // The titled area draws its background; its button sits relative to it.
  EXPECT_GT(image.Count({105, 105, 290, 30}, Lit), 290 * 30 / 2);
  EXPECT_GT(image.Count({112, 252, 96, 36}, Grey), 2000);
  EXPECT_EQ(image.Count({80, 100, 15, 200}, Lit), 0);
  // Scrolled 480 down, the box at 500 shows 20 below the view's top; the one at 100 not at all.
  EXPECT_GT(image.Count({505, 125, 190, 50}, Lit), 190 * 50 / 2);
  EXPECT_EQ(image.Count({505, 102, 190, 15}, Lit), 0);
  EXPECT_EQ(scroll, (Vector2{0, 480}));
  // The slider's grab three quarters along; the red tint on the toggle.
  EXPECT_GT(image.Count({900, 100, 300, 30}, Lit), 300 * 30 / 2);
  EXPECT_GT(image.Count({900, 200, 120, 40}, [](Rgba c) { return c.r > 100 && c.g < 20; }), 2000);
  EXPECT_FLOAT_EQ(slider, 0.75f);
}

TEST_F(OverlayVisualTest, AnImageShowsItsSpriteStretchedOverItsRectAndTinted) {
  const Sprite* blue = SpriteLibrary::Get("blue");
  ASSERT_NE(blue, nullptr);
  Overlay::Drawers().Add([&](Overlay& o) {
    o.BeginArea({100, 100, 600, 300});
    o.Image({50, 50, 300, 100}, *blue);
    o.EndArea();
    o.SetColor(Color(1, 1, 1, 0));
    o.Image({800, 100, 100, 100}, *blue);
  });
  const Pixels image = Capture();
  const auto is_blue = [](Rgba c) { return c.b > 200 && c.r < 30 && c.g < 30; };
  EXPECT_GT(image.Count({152, 152, 296, 96}, is_blue), 296 * 96 * 9 / 10);
  EXPECT_EQ(image.Count({100, 100, 45, 300}, Lit), 0) << "nothing left of the rect";
  EXPECT_EQ(image.Count({800, 100, 100, 100}, Lit), 0) << "a clear tint hides it";
}

}  // namespace
}  // namespace Engine::Testing
