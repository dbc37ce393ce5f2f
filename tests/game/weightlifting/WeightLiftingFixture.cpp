#include "tests/game/weightlifting/WeightLiftingFixture.h"

#include <cmath>

#include "audio/AudioController.h"
#include "audio/AudioStartup.h"
#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/runtime/StartupInitializers.h"
#include "engine/ui/RectTransform.h"
#include "foundation/TOLMSettings.h"
#include "game/GameSetup.h"
#include "game/indicators/Indicator.h"
#include "game/progress/AppData.h"
#include "game/scenes/WeightLiftingScene.h"
#include "game/shell/Score.h"
#include "game/shell/ShellTemplates.h"
#include "game/weightlifting/WeightLiftProcess.h"

WeightLiftingFixture::WeightLiftingFixture(bool whole_game) {
  Engine::StartupInitializers::Clear();
  if (whole_game) {
    SetUpGame(harness.GetRuntime());
    return;
  }
  TOLM::Audio::RegisterStartup();
  TOLM::TOLMSettings::ReloadForTests();
  RegisterShellTemplates();
  harness.AddScene(WeightLiftingScene::kName, &WeightLiftingScene::Build);
}

WeightLiftingFixture::~WeightLiftingFixture() {
  AppData::ResetInstance();
}

void WeightLiftingFixture::RunSeconds(double seconds) {
  harness.RunFrames(std::lround(seconds * 60));
}

WeightLiftProcess& WeightLiftingFixture::Process() {
  return *WeightLiftProcess::GetInstance();
}

Engine::SceneObject& WeightLiftingFixture::Find(const std::string& name) {
  for (const auto& object : Engine::World::Current().Objects())
    if (object->Name() == name) return *object;
  throw std::logic_error("no object " + name);
}

int WeightLiftingFixture::Kkal() {
  return Score::GetInstance()->GetBurntKkal();
}

float WeightLiftingFixture::HeroX() {
  return Find("Flumo").GetTransform().Position().x;
}

float WeightLiftingFixture::BarFill() {
  return Indicator::GetInstance()->GetFillAmount();
}

Engine::Vector2 WeightLiftingFixture::ScreenCentreOf(const std::string& element) {
  auto& rect = static_cast<Engine::RectTransform&>(Find(element).GetTransform());
  Engine::Vector2 corners[4];
  rect.GetWorldCorners(corners);
  return (corners[0] + corners[2]) * 0.5f;
}

Engine::Vector2 WeightLiftingFixture::ScreenPointOf(float world_x, float world_y) {
  return Engine::Camera::Main()->WorldToScreenPoint({world_x, world_y, 0}).XY();
}

bool WeightLiftingFixture::Playing(const std::string& clip, bool voice) {
  using TOLM::Audio::StreamGroup;
  return TOLM::Audio::AudioController::IsSoundPlaying(clip,
                                                      voice ? StreamGroup::VOICE : StreamGroup::FX);
}

int WeightLiftingFixture::Consumed(const std::string& character, const std::string& trigger) {
  int count = 0;
  for (const std::string& used :
       Find(character).GetComponent<Engine::Animator>()->ConsumedTriggers())
    count += used == trigger;
  return count;
}

bool WeightLiftingFixture::LiftTheBarbell() {
  for (int tap = 0; tap < 40 && Find("LiftButton").ActiveSelf(); ++tap) TapLiftButton();
  return !Find("LiftButton").ActiveSelf();
}

void WeightLiftingFixture::Balance(double seconds) {
  harness.RunUntil([] { return Process().IsMoving(); }, 5 * 60);
  const float middle = (Find("BoundLeft").GetTransform().Position().x +
                        Find("BoundRight").GetTransform().Position().x) /
                       2;
  for (long frame = 0; frame < std::lround(seconds * 60); ++frame) {
    const float x = HeroX();
    if (x > middle + 1 && Process().IsMovingRight())
      harness.Tap(ScreenPointOf(x - 2, 0));
    else if (x < middle - 1 && Process().IsMovingLeft())
      harness.Tap(ScreenPointOf(x + 2, 0));
    else
      harness.RunFrames(1);
  }
}
