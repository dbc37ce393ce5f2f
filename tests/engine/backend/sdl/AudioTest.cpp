/*
 * Checks sound output without real hardware. One test uses the fixture's dummy driver, which must
 * count as having no device; the other uses SDL's disk driver, which writes what a device would
 * play to a file. That test plays a constant level and looks for it in the file.
 */
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <vector>

#include <SDL.h>

#include "engine/audio/AudioSystem.h"
#include "tests/engine/backend/sdl/BackendFixture.h"

namespace Engine::Testing {
namespace {

using AudioTest = BackendFixture;

TEST_F(AudioTest, WithoutASoundDeviceTheGameRunsSilentAfterOneWarning) {
  Open([] {});
  for (int i = 0; i < 5; ++i) backend->Step();
  EXPECT_FALSE(backend->AudioPlaying());
  EXPECT_EQ(log.Count(LogType::Warning), 1u);
  EXPECT_TRUE(log.ContainsSubstring(LogType::Warning, "No sound device"));
}

TEST_F(AudioTest, TheDeviceIsFedByTheMixer) {
  const auto file = root / "sound.raw";
  std::filesystem::remove(file);
  // SDL reads these when it opens the device, so they must be set before Open.
  setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  setenv("SDL_DISKAUDIODELAY", "1", 1);
  SdlSettings settings = Windowless();
  settings.audio_driver = "disk";
  Open([] {}, settings);
  ASSERT_TRUE(backend->AudioPlaying());

  Mixer& mixer = AudioSystem::GetMixer();
  Voice* voice = mixer.Acquire();
  // A tenth of a second of constant 0.25, looped to outlast the frames.
  voice->SetClip(AudioClip::FromSamples("hum", 1, 48000, std::vector<float>(4800, 0.25f)));
  voice->SetLoop(true);
  voice->Play();
  for (int i = 0; i < 10; ++i) backend->Step();
  SDL_Delay(100);  // the device thread takes what was mixed
  backend.reset();
  mixer.Release(voice);

  // The device started before anything was mixed: silence, then the hum.
  std::ifstream in(file, std::ios::binary);
  std::vector<float> samples;
  for (float s = 0; in.read(reinterpret_cast<char*>(&s), sizeof s);) samples.push_back(s);
  int hum = 0;
  // Silence is 0.25 away from the hum, well outside the tolerance.
  for (float s : samples) hum += std::abs(s - 0.25f) < 0.05f ? 1 : 0;
  EXPECT_GT(hum, 2 * 1024) << "of " << samples.size() << " samples";
}

}  // namespace
}  // namespace Engine::Testing
