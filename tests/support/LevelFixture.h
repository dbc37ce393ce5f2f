#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "audio/AudioController.h"
#include "audio/AudioStartup.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/runtime/StartupInitializers.h"
#include "engine/ui/RectTransform.h"
#include "foundation/TOLMSettings.h"
#include "game/indicators/Indicator.h"
#include "game/progress/AppData.h"
#include "game/shell/GlobalScore.h"
#include "game/shell/Score.h"
#include "game/shell/ShellTemplates.h"
#include "tests/support/Harness.h"

// One level scene as the start scene, with the audio layer and the game's sounds; the player's
// moves are taps at the screen pixels of its controls.
class LevelFixture : public ::testing::Test {
 protected:
  LevelFixture(const std::string& scene, void (*build)()) {
    Engine::StartupInitializers::Clear();
    TOLM::Audio::RegisterStartup();
    TOLM::TOLMSettings::ReloadForTests();
    RegisterShellTemplates();
    harness.AddScene(scene, build);
  }
  ~LevelFixture() override { AppData::ResetInstance(); }

  void Start() { harness.Start(); }
  void RunSeconds(double seconds) { harness.RunFrames(std::lround(seconds * 60)); }

  static Engine::SceneObject& Find(const std::string& name) {
    for (const auto& object : Engine::World::Current().Objects())
      if (object->Name() == name) return *object;
    throw std::logic_error("no object " + name);
  }
  static Engine::Vector2 ScreenCentreOf(const std::string& element) {
    auto& rect = static_cast<Engine::RectTransform&>(Find(element).GetTransform());
    Engine::Vector2 corners[4];
    rect.GetWorldCorners(corners);
    return (corners[0] + corners[2]) * 0.5f;
  }
  void Tap(const std::string& element) { harness.Tap(ScreenCentreOf(element)); }

  static int Kkal() { return Score::GetInstance()->GetBurntKkal(); }
  // The kilocalories counted and on their way.
  static int Promised() {
    int total = Kkal();
    for (GlobalScore* label : Find("Shell").GetComponentsInChildren<GlobalScore>())
      total += label->GetScore();
    return total;
  }
  static float BarFill() { return Indicator::GetInstance()->GetFillAmount(); }
  static bool Playing(const std::string& clip, bool voice = false) {
    using TOLM::Audio::StreamGroup;
    return TOLM::Audio::AudioController::IsSoundPlaying(
        clip, voice ? StreamGroup::VOICE : StreamGroup::FX);
  }
  // How many times a character's animator used a trigger lately.
  static int Consumed(const std::string& character, const std::string& trigger) {
    int count = 0;
    for (const std::string& used :
         Find(character).GetComponent<Engine::Animator>()->ConsumedTriggers())
      count += used == trigger;
    return count;
  }

  Testing::Harness harness;
};
