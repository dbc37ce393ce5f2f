/*
 * Opens the tire scene over a changing course. The builder given to the base class holds `this`
 * and reads course_ when the scene is built, so Open stores the course first and then starts or
 * reloads the scene.
 */
#include "tests/game/tirerunning/TireRunningFixture.h"

#include "game/indicators/PedalController.h"
#include "game/progress/AppData.h"
#include "game/scenes/TireRunningScene.h"
#include "game/tirerunning/JumpingProcess.h"

// The builder reads the course at each load, so one fixture can open several.
TireRunningFixture::TireRunningFixture()
    : LevelFixture(TireRunningScene::kName, [this] { TireRunningScene::BuildCourse(course_); }) {}

void TireRunningFixture::Open(const std::string& course, bool five_plus) {
  course_ = course;
  AppData::GetInstance().SetIsGameFivePlus(five_plus);
  if (started_) {
    // Start runs for the first course only; later ones replace the scene in the same running
    // harness.
    harness.Scenes().LoadNow(TireRunningScene::kName);
  } else {
    Start();
    started_ = true;
  }
}

JumpingProcess& TireRunningFixture::Process() {
  return *JumpingProcess::GetInstance();
}

float TireRunningFixture::PlaceX(int place) {
  return Find("Place " + std::to_string(place)).GetTransform().Position().x;
}

PedalController& TireRunningFixture::Button(bool two) {
  return *Find(ButtonName(two)).GetComponent<PedalController>();
}

bool TireRunningFixture::Land() {
  // Gives up after 480 frames, 8 s at 60 frames a second.
  return harness.RunUntil([] { return !Process().IsJumping(); }, 8 * 60);
}
