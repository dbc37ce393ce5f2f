/*
 * Drives the running level the way a player would, with taps on its button, and reaches into the
 * live controller to move its bounds or to put Flumo past one. Start has to come first, since
 * Runner and Find look up what the scene has built.
 */
#include "tests/game/running/RunningFixture.h"

#include <cmath>

#include "game/running/HeroController.h"
#include "game/scenes/RunningScene.h"

RunningFixture::RunningFixture() : LevelFixture(RunningScene::kName, &RunningScene::Build) {}

void RunningFixture::Start() {
  LevelFixture::Start();
  harness.RunFrames(1);
}

HeroController& RunningFixture::Runner() {
  return *HeroController::GetInstance();
}

float RunningFixture::ButtonScale() {
  return Find("RunButton").GetTransform().LocalScale().x;
}

void RunningFixture::WidenBounds() {
  Runner().leftBound = -1000;
  Runner().rightBound = 1000;
}

void RunningFixture::PlaceAtBound(bool rear) {
  Engine::Transform& flumo = Find("Flumo").GetTransform();
  Engine::Vector3 at = flumo.Position();
  at.x = rear ? Runner().leftBound - 0.01f : Runner().rightBound + 0.01f;
  flumo.SetPosition(at);
}

void RunningFixture::KeepRunning(double seconds) {
  // Counts 60 frames to a second. A tap is counted as two frames, so the loop may end one frame
  // late.
  for (long frame = 0; frame < std::lround(seconds * 60);) {
    if (HeroX() < Runner().StartingPoint() && !Runner().IsFalling()) {
      TapRunButton();
      frame += 2;
    } else {
      harness.RunFrames(1);
      frame += 1;
    }
  }
}
