/*
 * Sets up and drives a run of the cutscene from its first frame to the map. The constructor
 * registers startup code, reloads settings and adds both scenes; Start() stores the caller's hook
 * and starts the harness, and the static lookups then read the live scene. They need a started
 * run, and the destructor resets the AppData instance.
 */
#include "tests/game/cutscene2/StoryRun.h"

#include <cmath>

#include "audio/AudioStartup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/StartupInitializers.h"
#include "foundation/TOLMSettings.h"
#include "game/cutscene2/SecCutSceneHero.h"
#include "game/cutscene2/SecondCutSceneEventHolder.h"
#include "game/progress/AppData.h"
#include "game/scenes/MapScene.h"
#include "game/scenes/SecondCutScene.h"
#include "game/shell/ShellTemplates.h"
#include "scenes/SceneStartup.h"
#include "tests/support/ObjectNamed.h"

StoryRun::StoryRun() {
  Engine::StartupInitializers::Clear();
  TOLM::Audio::RegisterStartup();
  TOLM::SceneManagement::RegisterStartup();
  TOLM::TOLMSettings::ReloadForTests();
  RegisterShellTemplates();
  // The builder reads before_start_ when it runs, so Start() can still set the hook after the
  // scene was added.
  harness.AddScene(SecondCutScene::kName, [this] {
    SecondCutScene::Build();
    if (before_start_) before_start_();
  });
  harness.AddScene(MapScene::kName, &MapScene::Build);
}

StoryRun::~StoryRun() {
  AppData::ResetInstance();
}

void StoryRun::Start(std::function<void()> before_start) {
  before_start_ = std::move(before_start);
  harness.Start();
  harness.RunFrames(1);
}

// Sixty frames make a second, so 0.2 s is 12 frames; rounding keeps a product just under a whole
// number from losing a frame.
void StoryRun::RunSeconds(double seconds) {
  harness.RunFrames(std::lround(seconds * 60));
}

// Valid only while the holder exists; a caller that runs on into the map must check GetInstance()
// first.
SecondCutSceneEventHolder& StoryRun::Story() {
  return *SecondCutSceneEventHolder::GetInstance();
}

Engine::SceneObject& StoryRun::Find(const std::string& name) {
  return Testing::ObjectNamed(name);
}

Engine::SceneObject& StoryRun::Page(int index) {
  return *Story().pages.at(static_cast<std::size_t>(index));
}

Engine::SceneObject& StoryRun::Photo(int page) {
  return Page(page).GetTransform().GetChild(0)->Owner();
}

float StoryRun::PageTurn(int index) {
  return Page(index).GetTransform().LocalEulerAngles().y;
}

float StoryRun::FlumoY() {
  return Find("Flumo").GetTransform().Position().y;
}

bool StoryRun::Jumping() {
  return Find("Flumo").GetComponent<SecCutSceneHero>()->isJumping;
}

std::string StoryRun::SpriteOf(const Engine::SceneObject& object) {
  const auto* renderer = object.GetComponent<Engine::SpriteRenderer>();
  return renderer && renderer->sprite ? renderer->sprite->name : "";
}
