/*
 * Checks that audio sources advance with the game's frames, stop at the end of their clip, and
 * react to the listener's pause and to being disabled. Each test runs a number of fixed-length
 * frames through the runtime and reads the source's position, so the results do not depend on real
 * time passing.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/Time.h"

namespace Engine {
namespace {

std::shared_ptr<const AudioClip> Tone(float seconds) {
  const int rate = 48000;
  // A constant signal is enough, because these tests look at positions and not at output.
  std::vector<float> samples(static_cast<std::size_t>(seconds * rate), 0.25f);
  return AudioClip::FromSamples("tone", 1, rate, std::move(samples));
}

class AudioSourceTest : public ::testing::Test {
 protected:
  void Frames(int n) {
    for (int i = 0; i < n; ++i) runtime.Frame(Time::kFrameDuration);
  }
  Runtime runtime;
  // Members are initialised in order, so the runtime exists before the object is created.
  AudioSource& source = SceneObject::Create("speaker").AddComponent<AudioSource>();
};

TEST_F(AudioSourceTest, PlaysOnTheGameClockAndEndsNaturally) {
  source.SetClip(Tone(0.5f));
  source.Play();
  // 15 frames are 0.25 s, half of the clip. The next 15 reach its end, which stops the source and
  // rewinds it.
  Frames(15);
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_NEAR(source.Time(), 0.25f, 1e-4f);
  Frames(15);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(source.TimeSamples(), 0);
}

TEST_F(AudioSourceTest, ListenerPauseHoldsAllButThoseThatIgnoreIt) {
  auto& menu = SceneObject::Create("menu").AddComponent<AudioSource>();
  for (AudioSource* s : {&source, &menu}) {
    s->SetClip(Tone(2));
    s->Play();
  }
  menu.SetIgnoreListenerPause(true);
  // Paused before the first frame, so the held source must still be at sample 0.
  AudioListener::SetPaused(true);
  Frames(30);
  EXPECT_EQ(source.TimeSamples(), 0);
  EXPECT_NEAR(menu.Time(), 0.5f, 1e-4f);
}

TEST_F(AudioSourceTest, DisablingStopsAndSettingsSurvive) {
  source.SetClip(Tone(1));
  source.SetLoop(true);
  source.SetPitch(2);
  source.Play();
  Frames(45);  // 0.75 s at pitch 2 wraps a 1 s clip once
  // 0.75 s * 2 = 1.5 s of clip, which wraps to 0.5 s.
  EXPECT_NEAR(source.Time(), 0.5f, 1e-3f);
  source.SetEnabled(false);
  EXPECT_FALSE(source.IsPlaying());
  source.SetEnabled(true);
  // Disabling stops the source, and enabling it does not resume it, so Play is called again. The
  // loop setting is still there.
  source.Play();
  EXPECT_TRUE(source.Loop());
  EXPECT_TRUE(source.IsPlaying());
}

}  // namespace
}  // namespace Engine
