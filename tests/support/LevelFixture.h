#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/core/Vector2.h"
#include "tests/support/Harness.h"

// One level scene as the start scene, with the audio layer and the game's sounds; the player's
// moves are taps at the screen pixels of its controls.
class LevelFixture : public ::testing::Test {
 protected:
  using SceneBuilder = std::function<void()>;

  LevelFixture(const std::string& scene, SceneBuilder build) { AddLevel(scene, std::move(build)); }
  // For fixtures that add their level later, or set up something else.
  LevelFixture() = default;
  ~LevelFixture() override;

  // A clean start-up list with the audio layer, fresh settings and the shell; the level is the
  // start scene.
  void AddLevel(const std::string& scene, SceneBuilder build);
  // Adds the level in the age mode the main menu would have stored, starts it and runs its first
  // frame.
  void StartLevel(const std::string& scene, SceneBuilder build, bool five_plus);
  void Start() { harness.Start(); }
  void RunSeconds(double seconds);

  static Engine::SceneObject& Find(const std::string& name);
  // Screen pixels of a UI element's centre.
  static Engine::Vector2 ScreenCentreOf(const Engine::SceneObject& element);
  static Engine::Vector2 ScreenCentreOf(const std::string& element) {
    return ScreenCentreOf(Find(element));
  }
  void Tap(const std::string& element) { harness.Tap(ScreenCentreOf(element)); }

  // Where Flumo stands along the level.
  static float HeroX();
  static int Kkal();
  // The kilocalories counted and on their way.
  static int Promised();
  static float BarFill();
  static bool Playing(const std::string& clip, bool voice = false);
  // How many times a character's animator used a trigger lately.
  static int Consumed(const std::string& character, const std::string& trigger);

  Testing::Harness harness;
};
