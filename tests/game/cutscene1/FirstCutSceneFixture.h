#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneObject.h"
#include "game/cutscene1/EventsHolder.h"
#include "tests/support/Harness.h"

// The whole game opened on the first story, as the map opens it.
class FirstCutSceneFixture : public ::testing::Test {
 public:
  // Opens the story on a harness of its own, set up with the game.
  static void OpenStory(Testing::Harness& harness);

 protected:
  using Shot = EventsHolder::Shot;

  FirstCutSceneFixture();
  ~FirstCutSceneFixture() override;

  // Runs until the story's first frame has run.
  void OpenStory() { OpenStory(harness); }
  void RunSeconds(double seconds);
  // Runs until the chain reaches `shot`; false when it did not within a minute.
  bool RunUntilShot(Shot shot);

  static EventsHolder& Holder() { return *EventsHolder::GetInstance(); }
  static Engine::SceneObject& Find(const std::string& name);
  static float X(const std::string& name);
  void ExpectNoErrors();

  Testing::Harness harness;
};
