/*
 * Prepares a run whose start scene is a level shell: the constructor registers the audio, the
 * templates and the scene, and the level is built only after Start.
 */
#include "tests/game/shell/ShellFixture.h"

#include <cmath>

#include "audio/AudioController.h"
#include "audio/AudioStartup.h"
#include "engine/runtime/StartupInitializers.h"
#include "foundation/TOLMSettings.h"
#include "game/shell/LevelShell.h"
#include "game/shell/ShellTemplates.h"

ShellFixture::ShellFixture(std::function<void()> extra) {
  // Cleared first, so that initializers left by an earlier test do not run beside the audio's.
  Engine::StartupInitializers::Clear();
  TOLM::Audio::RegisterStartup();
  TOLM::TOLMSettings::ReloadForTests();
  RegisterShellTemplates();
  // `extra` is held by value, since the scene is built after the constructor has returned, and
  // again on a reload.
  harness.AddScene("Level", [extra] {
    const LevelShell level = LevelShell::Build();
    if (extra) extra();
    level.Open();
  });
}

void ShellFixture::RunSeconds(double seconds) {
  harness.RunFrames(std::lround(seconds * 60));
}

bool ShellFixture::Playing(const std::string& clip, bool voice) {
  using TOLM::Audio::StreamGroup;
  return TOLM::Audio::AudioController::IsSoundPlaying(clip,
                                                      voice ? StreamGroup::VOICE : StreamGroup::FX);
}
