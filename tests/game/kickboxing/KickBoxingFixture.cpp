#include "tests/game/kickboxing/KickBoxingFixture.h"

#include <cmath>

#include "audio/AudioController.h"
#include "audio/AudioStartup.h"
#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/runtime/StartupInitializers.h"
#include "engine/ui/RectTransform.h"
#include "foundation/TOLMSettings.h"
#include "game/kickboxing/AttackController.h"
#include "game/progress/AppData.h"
#include "game/scenes/KickBoxingScene.h"
#include "game/shell/Score.h"
#include "game/shell/ShellTemplates.h"

void KickBoxingFixture::Start(bool five_plus) {
  Engine::StartupInitializers::Clear();
  TOLM::Audio::RegisterStartup();
  TOLM::TOLMSettings::ReloadForTests();
  RegisterShellTemplates();
  harness.AddScene(KickBoxingScene::kName, &KickBoxingScene::Build);
  AppData::GetInstance().SetIsGameFivePlus(five_plus);
  harness.Start();
  harness.RunFrames(1);
}

KickBoxingFixture::~KickBoxingFixture() {
  AppData::ResetInstance();
}

void KickBoxingFixture::RunSeconds(double seconds) {
  harness.RunFrames(std::lround(seconds * 60));
}

AttackController& KickBoxingFixture::Controller() {
  return *AttackController::GetInstance();
}

HitIcon& KickBoxingFixture::Current() {
  return *Controller().CurrentIcon();
}

Engine::SceneObject& KickBoxingFixture::Find(const std::string& name) {
  for (const auto& object : Engine::World::Current().Objects())
    if (object->Name() == name) return *object;
  throw std::logic_error("no object " + name);
}

int KickBoxingFixture::Kkal() {
  return Score::GetInstance()->GetBurntKkal();
}

bool KickBoxingFixture::Playing(const std::string& clip, bool voice) {
  using TOLM::Audio::StreamGroup;
  return TOLM::Audio::AudioController::IsSoundPlaying(clip,
                                                      voice ? StreamGroup::VOICE : StreamGroup::FX);
}

int KickBoxingFixture::Consumed(const std::string& character, const std::string& trigger) {
  int count = 0;
  for (const std::string& used :
       Find(character).GetComponent<Engine::Animator>()->ConsumedTriggers())
    count += used == trigger;
  return count;
}

bool KickBoxingFixture::WaitForStop() {
  return harness.RunUntil(
      [] {
        const AttackController* c = AttackController::GetInstance();
        return c && c->IsPossibleClicking() && c->CurrentIcon();
      },
      10 * 60);
}

void KickBoxingFixture::TapButton(const std::string& name) {
  auto& rect = static_cast<Engine::RectTransform&>(Find(name).GetTransform());
  Engine::Vector2 corners[4];
  rect.GetWorldCorners(corners);
  harness.Tap((corners[0] + corners[2]) * 0.5f);
}

void KickBoxingFixture::TapZone(int animation) {
  const Engine::Vector3 at = Find("HitZone" + std::to_string(animation)).GetTransform().Position();
  harness.Tap(Engine::Camera::Main()->WorldToScreenPoint(at).XY());
}
