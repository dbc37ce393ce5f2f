/*
 * Renders one 200 by 200 image into a draw list and judges the emitted triangles by area, position
 * and texture coordinates. Tests change the image's fill settings, call Build and then inspect the
 * list, which holds the latest build alone. Area shows how much is covered, and vertex checks show
 * where. The last test covers empty fills and the alpha of nested groups.
 */
#include <cmath>
#include <numbers>

#include "engine/ui/CanvasGroup.h"
#include "tests/engine/ui/UiFixture.h"

namespace Engine {
namespace {

class ImageTest : public UiFixture {
 protected:
  ImageTest() : image(MakeImage("Pie", *MakeCanvas().Element(), {0, 0}, {200, 200})) {
    // No fill method is set here, and the radial tests rely on the default one.
    image.type = Image::Type::Filled;
  }

  void Build() {
    list.Clear();
    UiRenderer::Build(list);
  }
  // Total area of the emitted triangles, as a share of the image.
  float CoveredShare() const {
    float area = 0;
    const auto& v = list.Vertices();
    // Three vertices in a row form a triangle, and half the cross product of two edges is its
    // area. The absolute value makes winding irrelevant, but overlapping triangles would count
    // twice.
    for (std::size_t i = 0; i + 2 < v.size(); i += 3)
      area += std::fabs((v[i + 1].x - v[i].x) * (v[i + 2].y - v[i].y) -
                        (v[i + 2].x - v[i].x) * (v[i + 1].y - v[i].y)) /
              2;
    return area / (200 * 200);
  }
  // Every vertex satisfies `inside` (screen pixels relative to the image centre).
  template <class F>
  bool AllVertices(F inside) const {
    for (const DrawVertex& v : list.Vertices())
      if (!inside(v.x - 640, v.y - 360)) return false;
    // An empty list fails, since a check over no vertices would otherwise pass.
    return !list.Vertices().empty();
  }

  Image& image;
};

struct HalfCase {
  Image::FillOrigin origin;
  bool clockwise;
  Vector2 side;  // the half that must be covered, as a direction from the centre
};

TEST_F(ImageTest, HalfRadialFillCoversTheSideItSweepsOver) {
  image.SetFillAmount(0.5f);
  const HalfCase cases[] = {
      {Image::FillOrigin::Top, true, {1, 0}},     {Image::FillOrigin::Top, false, {-1, 0}},
      {Image::FillOrigin::Bottom, true, {-1, 0}}, {Image::FillOrigin::Right, true, {0, -1}},
      {Image::FillOrigin::Left, true, {0, 1}},    {Image::FillOrigin::Left, false, {0, -1}},
  };
  // Half the area plus no vertex on the wrong side leaves just the expected half. The small
  // negative bound admits vertices on the dividing line.
  for (const HalfCase& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.origin) << (c.clockwise ? " cw" : " ccw"));
    image.fill_origin = c.origin;
    image.fill_clockwise = c.clockwise;
    Build();
    EXPECT_NEAR(CoveredShare(), 0.5f, 1e-4f);
    EXPECT_TRUE(
        AllVertices([&](float x, float y) { return x * c.side.x + y * c.side.y > -1e-3f; }));
  }
}

TEST_F(ImageTest, RadialFillStaysBetweenItsStartAndEndAngles) {
  image.fill_origin = Image::FillOrigin::Top;
  image.SetFillAmount(0.3f);  // 108° clockwise from straight up: down to 90° - 108° = -18°
  Build();
  // Up to the top-right corner, then down the right edge to 18° below the centre line.
  const float below = 100 * std::tan(18 * std::numbers::pi_v<float> / 180);
  // The two triangles are 5000 and 100 * 132.5 / 2 = 6625 square pixels, about 0.291 of the image.
  // It is not 0.3, because equal angles do not cut equal areas from a square.
  EXPECT_NEAR(CoveredShare(), (100 * 100 / 2 + 100 * (100 + below) / 2) / (200 * 200), 1e-4f);
  EXPECT_TRUE(AllVertices([](float x, float y) {
    if (x == 0 && y == 0) return true;
    const float degrees = std::atan2(y, x) * 180 / std::numbers::pi_v<float>;
    return degrees <= 90 + 1e-3f && degrees >= -18 - 1e-2f;
  }));
}

TEST_F(ImageTest, MirroredImageFillsTheOtherSide) {
  image.fill_origin = Image::FillOrigin::Top;
  image.SetFillAmount(0.5f);
  image.GetTransform().SetLocalScale({-1, 1, 1});
  Build();
  EXPECT_TRUE(AllVertices([](float x, float) { return x < 1e-3f; }));
  // Texture coordinates are mirrored with it: the right of the picture shows on the left.
  for (const DrawVertex& v : list.Vertices()) EXPECT_NEAR(v.u, 0.5f - (v.x - 640) / 200, 1e-4f);
}

struct LinearCase {
  Image::FillMethod method;
  Image::FillOrigin origin;
  float u0, u1, v0, v1;  // texture range expected for fill 0.25
};

TEST_F(ImageTest, LinearFillsCropTheTextureInsteadOfSqueezingIt) {
  image.SetFillAmount(0.25f);
  // v grows downwards, so filling from the bottom keeps the range 0.75 to 1.
  const LinearCase cases[] = {
      {Image::FillMethod::Horizontal, Image::FillOrigin::Left, 0, 0.25f, 0, 1},
      {Image::FillMethod::Horizontal, Image::FillOrigin::Right, 0.75f, 1, 0, 1},
      {Image::FillMethod::Vertical, Image::FillOrigin::Bottom, 0, 1, 0.75f, 1},
      {Image::FillMethod::Vertical, Image::FillOrigin::Top, 0, 1, 0, 0.25f},
  };
  for (const LinearCase& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.method) << "/" << int(c.origin));
    image.fill_method = c.method;
    image.fill_origin = c.origin;
    Build();
    EXPECT_NEAR(CoveredShare(), 0.25f, 1e-4f);
    for (const DrawVertex& v : list.Vertices()) {
      EXPECT_TRUE(v.u > c.u0 - 1e-4f && v.u < c.u1 + 1e-4f);
      EXPECT_TRUE(v.v > c.v0 - 1e-4f && v.v < c.v1 + 1e-4f);
      // Position and texture coordinate agree (uv (0,0) is the image's top left).
      EXPECT_NEAR(v.x, 540 + v.u * 200, 1e-3f);
      // These are the mappings of the full image: u = 0.25 belongs at x = 590 whether or not the
      // rest is drawn. Squeezing the whole texture into the filled part would break them.
      EXPECT_NEAR(v.y, 460 - v.v * 200, 1e-3f);
    }
  }
}

TEST_F(ImageTest, EmptyFillDrawsNothingAndGroupsFadeTheRest) {
  image.SetFillAmount(0);
  Build();
  EXPECT_TRUE(list.Vertices().empty());

  // The fill amount is still 0, but a simple image ignores it.
  image.type = Image::Type::Simple;
  image.color = Color(1, 0, 0, 0.5f);
  auto& outer = image.Element()->ParentRect()->Owner().AddComponent<CanvasGroup>();
  outer.alpha = 0.5f;
  auto& inner = image.Owner().AddComponent<CanvasGroup>();
  inner.alpha = 0.5f;
  Build();
  // Six vertices are the two triangles of one quad. The alpha is the image's 0.5 times 0.5 for
  // each group, so 0.125; ignoring the parent drops one factor and gives 0.25.
  ASSERT_EQ(list.Vertices().size(), 6u);
  EXPECT_FLOAT_EQ(list.Vertices()[0].color.a, 0.125f);
  inner.ignore_parent_groups = true;
  Build();
  EXPECT_FLOAT_EQ(list.Vertices()[0].color.a, 0.25f);
  outer.alpha = 0;
  // The inner group must listen to its parent again, or the outer alpha of 0 would not reach the
  // image.
  inner.ignore_parent_groups = false;
  Build();
  EXPECT_TRUE(list.Commands().empty());
}

}  // namespace
}  // namespace Engine
