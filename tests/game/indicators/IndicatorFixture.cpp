/*
 * Starts a small level with just audio, settings and a canvas, and puts pictures on that canvas
 * for the indicator tests.
 */
#include "tests/game/indicators/IndicatorFixture.h"

#include "audio/AudioController.h"
#include "audio/AudioStartup.h"
#include "engine/runtime/StartupInitializers.h"
#include "foundation/TOLMSettings.h"
#include "game/common/MenuUi.h"
#include "game/common/UiParts.h"

// The harness is started here, so the canvas already exists when a derived fixture calls
// MakePicture() in its initialiser list.
IndicatorFixture::IndicatorFixture() {
  Engine::StartupInitializers::Clear();
  TOLM::Audio::RegisterStartup();
  TOLM::TOLMSettings::ReloadForTests();
  harness.AddScene("Level", [] { MenuUi::Canvas("Canvas"); });
  harness.Start();
}

Engine::Image& IndicatorFixture::MakePicture(Engine::Color color) {
  Engine::SceneObject* canvas = Engine::World::Current().FindObject("Canvas");
  return UiParts::Picture(
      UiParts::Element("Picture", canvas->GetTransform(), {0.5f, 0.5f}, {}, {100, 400}),
      "UI/effort_bar_fill", color);
}

bool IndicatorFixture::TapSoundPlaying() {
  return TOLM::Audio::AudioController::IsSoundPlaying("Knopka stolbik",
                                                      TOLM::Audio::StreamGroup::FX);
}
