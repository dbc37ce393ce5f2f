#pragma once
#include <functional>
#include <string>

#include "engine/core/SceneObject.h"
#include "tests/support/Harness.h"

class SecondCutSceneEventHolder;

// One run of the closing story as the start scene, with the map to switch to. `before_start` runs
// right after the scene is built, before its first frame.
class StoryRun {
 public:
  StoryRun();
  ~StoryRun();

  // Starts the game and runs its first frame.
  void Start(std::function<void()> before_start = {});
  void RunSeconds(double seconds);

  static SecondCutSceneEventHolder& Story();
  static Engine::SceneObject& Find(const std::string& name);
  static Engine::SceneObject& Page(int index);
  static Engine::SceneObject& Photo(int page);
  static float PageTurn(int index);
  static float FlumoY();
  static bool Jumping();
  static std::string SpriteOf(const Engine::SceneObject& object);

  Testing::Harness harness;

 private:
  std::function<void()> before_start_;
};
