/*
 * Runs component tweens through a complete Runtime instead of updating the tweens by hand, so time
 * scale and object destruction take their real path. The tests start tweens on images, sprites,
 * groups and cameras, step whole frames and read the component's own fields. Runtime::Frame has to
 * be called for anything to advance.
 */
#include <gtest/gtest.h>

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/tween_targets/ComponentTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

class ComponentTweensTest : public ::testing::Test {
 protected:
  void Frames(int n) {
    for (int i = 0; i < n; ++i) runtime.Frame(Time::kFrameDuration);
  }
  Runtime runtime;
};

TEST_F(ComponentTweensTest, FillReachesItsValueExactlyAtItsDurationAndNotWhilePaused) {
  auto& image = SceneObject::CreateWith<RectTransform>("bar").AddComponent<Image>();
  image.SetFillAmount(0);
  ComponentTweens::Fill(image, 1, 0.7f).SetEase(Ease::Linear);
  // Thirty frames pass at time scale 0 and must add nothing, so the full 42 frames are still
  // needed afterwards.
  Time::SetTimeScale(0);
  Frames(30);
  EXPECT_EQ(image.FillAmount(), 0);
  Time::SetTimeScale(1);
  Frames(41);
  EXPECT_LT(image.FillAmount(), 1);
  Frames(1);  // 42 frames are 0.7 s
  EXPECT_EQ(image.FillAmount(), 1);
}

TEST_F(ComponentTweensTest, FadesAndSizesReachTheirTargets) {
  auto& sprite = SceneObject::Create("s").AddComponent<SpriteRenderer>();
  auto& group = SceneObject::CreateWith<RectTransform>("g").AddComponent<CanvasGroup>();
  auto& camera = SceneObject::Create("c").AddComponent<Camera>();
  ComponentTweens::Fade(sprite, 0, 0.5f);
  ComponentTweens::Fade(group, 0.25f, 0.5f);
  ComponentTweens::OrthoSize(camera, 3, 0.5f);
  // This tween and the first Fade both write the sprite's alpha. They agree on 0 as the end, so
  // the result does not depend on which writes last.
  ComponentTweens::ToColor(sprite, Color(1, 0, 0, 0), 0.5f);
  // 0.5 s is 30 frames, and one more is run to spare.
  Frames(31);
  EXPECT_FLOAT_EQ(group.alpha, 0.25f);
  EXPECT_FLOAT_EQ(camera.orthographic_size, 3);
  EXPECT_EQ(sprite.color, Color(1, 0, 0, 0));
}

TEST_F(ComponentTweensTest, TweenOfADestroyedComponentEndsSilently) {
  auto& sprite = SceneObject::Create("s").AddComponent<SpriteRenderer>();
  bool completed = false;
  ComponentTweens::Fade(sprite, 0, 0.5f).OnComplete([&] { completed = true; });
  Frames(5);
  Object::Destroy(&sprite.Owner());
  // This runs well past the 30 frames the fade would have lasted, so a tween that had survived
  // would have completed by now.
  Frames(40);
  EXPECT_FALSE(completed);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

}  // namespace
}  // namespace Engine
