/*
 * Sets up a level scene under the harness and reads the running game back for the tests. AddLevel
 * prepares the start-up list, settings and shell before registering the scene; StartLevel adds the
 * age mode and starts it. The lookups that follow go through object names, singletons and the
 * audio controller, so they need a scene that is already running. AppData outlives a fixture,
 * which is why the destructor resets it.
 */
#include "tests/support/LevelFixture.h"

#include <cmath>

#include "audio/AudioController.h"
#include "audio/AudioStartup.h"
#include "engine/anim/Animator.h"
#include "engine/runtime/StartupInitializers.h"
#include "engine/ui/RectTransform.h"
#include "foundation/TOLMSettings.h"
#include "game/indicators/Indicator.h"
#include "game/progress/AppData.h"
#include "game/shell/GlobalScore.h"
#include "game/shell/Score.h"
#include "game/shell/ShellTemplates.h"
#include "tests/support/ObjectNamed.h"

LevelFixture::~LevelFixture() {
  AppData::ResetInstance();
}

void LevelFixture::AddLevel(const std::string& scene, SceneBuilder build) {
  // Clearing has to come first, or it would also drop the audio layer registered next.
  Engine::StartupInitializers::Clear();
  TOLM::Audio::RegisterStartup();
  TOLM::TOLMSettings::ReloadForTests();
  RegisterShellTemplates();
  harness.AddScene(scene, std::move(build));
}

void LevelFixture::StartLevel(const std::string& scene, SceneBuilder build, bool five_plus) {
  AddLevel(scene, std::move(build));
  // Set before Start, so the scene is built and runs its first frame in the right mode.
  AppData::GetInstance().SetIsGameFivePlus(five_plus);
  Start();
  harness.RunFrames(1);
}

void LevelFixture::RunSeconds(double seconds) {
  // Sixty frames make a second. Rounding matters for uneven values: 0.33 gives 19.8 and so 20
  // frames, where truncation would give 19.
  harness.RunFrames(std::lround(seconds * 60));
}

Engine::SceneObject& LevelFixture::Find(const std::string& name) {
  return Testing::ObjectNamed(name);
}

Engine::Vector2 LevelFixture::ScreenCentreOf(const Engine::SceneObject& element) {
  auto& rect = static_cast<Engine::RectTransform&>(element.GetTransform());
  Engine::Vector2 corners[4];
  rect.GetWorldCorners(corners);
  // Corners 0 and 2 lie diagonally opposite, so their mean is the centre wherever the pivot is.
  return (corners[0] + corners[2]) * 0.5f;
}

float LevelFixture::HeroX() {
  return Find("Flumo").GetTransform().Position().x;
}

int LevelFixture::Kkal() {
  return Score::GetInstance()->GetBurntKkal();
}

int LevelFixture::Promised() {
  // With 10 counted and two labels carrying 3 and 2, the result is 15.
  int total = Kkal();
  for (GlobalScore* label : Find("Shell").GetComponentsInChildren<GlobalScore>())
    total += label->GetScore();
  return total;
}

float LevelFixture::BarFill() {
  return Indicator::GetInstance()->GetFillAmount();
}

bool LevelFixture::Playing(const std::string& clip, bool voice) {
  using TOLM::Audio::StreamGroup;
  return TOLM::Audio::AudioController::IsSoundPlaying(clip,
                                                      voice ? StreamGroup::VOICE : StreamGroup::FX);
}

int LevelFixture::Consumed(const std::string& character, const std::string& trigger) {
  int count = 0;
  for (const std::string& used :
       Find(character).GetComponent<Engine::Animator>()->ConsumedTriggers())
    count += used == trigger;
  return count;
}
