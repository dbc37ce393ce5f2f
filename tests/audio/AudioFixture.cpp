/*
 * Prepares the state an audio test starts from: the constructor registers the audio start-up and
 * an empty first scene, UseSettings() can then move the asset root to a folder with its own
 * settings, and Start() sets the harness going. Clips are built from constant samples, so they
 * need no sound files.
 */
#include "tests/audio/AudioFixture.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <vector>

#include "audio/AudioStartup.h"
#include "audio/AudioStream.h"
#include "audio/SoundLookup.h"
#include "engine/content/Resources.h"
#include "engine/runtime/StartupInitializers.h"
#include "foundation/TOLMSettings.h"

namespace TOLM::Audio {

AudioFixture::AudioFixture() {
  // Cleared first so that initializers left by an earlier test do not run beside this one's.
  Engine::StartupInitializers::Clear();
  RegisterStartup();
  TOLMSettings::ReloadForTests();
  harness.AddScene("InitScene", [] {});
}

void AudioFixture::UseSettings(const nlohmann::json& fields) {
  const std::filesystem::path root = harness.DataDir() / "assets";
  std::filesystem::create_directories(root);
  // `{}` arrives as null.
  std::ofstream(root / "ProjectSettings.json")
      << (fields.is_null() ? nlohmann::json::object() : fields).dump();
  Engine::Resources::SetRoot(root);
  // Must follow SetRoot(), or the settings would be read from the old root.
  TOLMSettings::ReloadForTests();
}

void AudioFixture::Start() {
  harness.Start();
}

void AudioFixture::RunSeconds(double seconds) {
  harness.RunFrames(std::lround(seconds * 60));
}

Clip AudioFixture::MakeClip(const std::string& name, double seconds) {
  // At 48000 samples a second, 0.1 s gives 4800.
  const auto frames = static_cast<std::size_t>(std::lround(seconds * kRate));
  return Engine::AudioClip::FromSamples(name, 1, kRate, std::vector<float>(frames, 0.25f));
}

Clip AudioFixture::AddClip(const std::string& name, double seconds) {
  Clip clip = MakeClip(name, seconds);
  SoundLookup::AddSound(clip, false);
  return clip;
}

AudioStream& AudioFixture::StreamOf(const PlayingSound& sound) {
  if (!sound.Stream()) throw std::logic_error("the sound does not play");
  return *sound.Stream();
}

}  // namespace TOLM::Audio
