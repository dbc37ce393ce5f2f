#pragma once
#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"

namespace Engine {

constexpr float kFrame = 1.0f / 60.0f;

// A component with plain fields to tween, standing in for a sprite, a fill or a camera.
class Gauge : public Component {
 public:
  float value = 0;
  Color color = Color::White();
};

// Fresh tweens and a world for targets; frames are driven by hand at 60 per second.
class TweenTest : public ::testing::Test {
 protected:
  TweenTest() { Tweens::Reset(); }
  ~TweenTest() override { Tweens::Reset(); }

  static void Frames(int count, float delta = kFrame, float unscaled_delta = kFrame) {
    for (int i = 0; i < count; ++i) Tweens::Update(delta, unscaled_delta);
  }
  Gauge& MakeGauge(const char* name = "gauge") {
    return SceneObject::Create(name).AddComponent<Gauge>();
  }
  static TweenHandle Fill(Gauge& g, float end, float duration) {
    return Tweens::To(
        g, [&g] { return g.value; }, [&g](float v) { g.value = v; }, end, duration);
  }

  World world;
};

}  // namespace Engine
