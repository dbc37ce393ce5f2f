/*
 * Builds the common starting point of the UI tests: settings on disk, start-up registrations, a
 * started harness and a persistent canvas with an event system. The constructor works in a fixed
 * order, with everything the start-up reads prepared before `Start` and the scene objects made
 * after it. It then runs frames until the loader is idle and the fade is clear, so a test body can
 * tap at once.
 */
#include "tests/ui/UiKitFixture.h"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "ads/AdsInterop.h"
#include "engine/content/Resources.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/FoundationStartup.h"
#include "foundation/FoundationTemplates.h"
#include "foundation/ServiceFade.h"
#include "foundation/TOLMSettings.h"
#include "scenes/SceneLoaderBase.h"
#include "scenes/SceneStartup.h"
#include "ui/ClickFeedback.h"
#include "ui/UiStartup.h"

namespace TOLM {
namespace {

void WriteSettings(const std::filesystem::path& data_dir, const nlohmann::json& fields) {
  const std::filesystem::path root = data_dir / "assets";
  std::filesystem::create_directories(root);
  // The stream is a temporary and closes at the end of this statement, so the file is complete
  // before the settings are reloaded from it.
  std::ofstream(root / "ProjectSettings.json") << fields.dump();
  Engine::Resources::SetRoot(root);
  TOLMSettings::ReloadForTests();
}

}  // namespace

UiKitFixture::UiKitFixture() {
  WriteSettings(harness.DataDir(), {{"click_btn_sound", kClickSound}});
  // These flags are static, so a value left by an earlier test has to be cleared.
  ADS::Core::AdsInterop::interstitial_shown = false;
  ADS::Core::AdsInterop::rewarded_shown = false;
  RegisterFoundationTemplates();
  RegisterFoundationStartup();
  SceneManagement::RegisterStartup();
  RegisterUiStartup();
  for (const char* name : {"InitScene", "MainMenu", "MapScene"}) harness.AddScene(name, [] {});
  harness.SetScreenSize(1280, 720);
  harness.Start();

  Engine::SceneObject& events = Engine::SceneObject::Create("EventSystem");
  events.AddComponent<Engine::EventSystem>();
  // Made while the loader has yet to switch scenes; being persistent, the object outlives that
  // switch, as does the canvas below.
  events.MarkPersistent();
  Engine::SceneObject& root = Engine::SceneObject::CreateWith<Engine::RectTransform>("Canvas");
  canvas = &root.AddComponent<Engine::Canvas>();
  root.AddComponent<Engine::CanvasScaler>();
  root.AddComponent<Engine::GraphicRaycaster>();
  canvas->FitToScreen();
  root.MarkPersistent();

  harness.RunFrames(1);  // the scene loader asks for the first scene at the end of this frame
  RunUntilIdle();
  // An idle loader is not enough, as the fade may still cover the screen.
  EXPECT_TRUE(harness.RunUntil([] { return ServiceFade::CurrentAlpha() == 0; }, 600));
}

UiKitFixture::~UiKitFixture() {
  // Static hooks may hold callbacks that refer to a finished test, so they are emptied here.
  ClickFeedback::play_ignoring_pause = nullptr;
  ClickFeedback::vibrate = nullptr;
}

Engine::SceneObject& UiKitFixture::MakeElement(const std::string& name) {
  Engine::SceneObject& element =
      Engine::SceneObject::CreateWith<Engine::RectTransform>(name, canvas->Element());
  static_cast<Engine::RectTransform&>(element.GetTransform()).SetSizeDelta({100, 100});
  element.AddComponent<Engine::Image>();
  return element;
}

// A time-out is recorded as a failure but does not stop the test, so the lines after the call
// still run.
void UiKitFixture::RunUntilIdle(long max_frames) {
  EXPECT_TRUE(harness.RunUntil([] { return !SceneManagement::SceneLoaderBase::IsLoadingLevel(); },
                               max_frames))
      << "the loader is still switching";
}

}  // namespace TOLM
