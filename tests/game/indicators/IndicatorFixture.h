#pragma once
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Color.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "tests/support/Harness.h"

// A run with the audio layer and a canvas holding one picture per test, on which a test puts
// the component it checks.
class IndicatorFixture : public ::testing::Test {
 protected:
  IndicatorFixture();

  // A fill picture (or a coloured button) on the canvas.
  Engine::Image& MakePicture(Engine::Color color = Engine::Color::White());
  void RunSeconds(double seconds) { harness.RunFrames(std::lround(seconds * 60)); }
  static bool TapSoundPlaying();

  Testing::Harness harness;
};
