/*
 * Checks how a mixer turns its voices into stereo output: stepping and looping through clips,
 * resampling, volumes, pauses, clamping and the pool that voices come from. Start takes a voice
 * from the pool and plays a clip on it, Mix advances the voices and puts the result into a ring,
 * and Drain takes it out as an audio device would. The clips are constants, ramps or short stereo
 * patterns, so expected values can be worked out by hand. Positions are checked apart from the
 * output, because voices move on even when nothing reads the ring.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/audio/Mixer.h"
#include "engine/log/LogCapture.h"

namespace Engine {
namespace {

constexpr int kRate = 48000;
// 48000 / 60 = 800 frames.
constexpr int kFrame = kRate / 60;  // one game frame

std::shared_ptr<const AudioClip> Constant(float value, int frames, int rate = kRate) {
  // The parentheses matter: with braces, the vector would hold two elements instead of a run of
  // equal samples.
  return AudioClip::FromSamples("constant", 1, rate, std::vector<float>(frames, value));
}

// Frame i holds i / 1000, so interpolated output shows exactly where a voice is reading.
std::shared_ptr<const AudioClip> Ramp(int frames) {
  std::vector<float> samples(frames);
  for (int i = 0; i < frames; ++i) samples[i] = static_cast<float>(i) / 1000.0f;
  return AudioClip::FromSamples("ramp", 1, kRate, std::move(samples));
}

// What the device would get for the next `frames` frames.
std::vector<float> Drain(Mixer& mixer, int frames) {
  // Two floats for each frame: the left side of frame i is at 2 * i and the right side at 2 * i +
  // 1.
  std::vector<float> out(static_cast<std::size_t>(frames) * 2);
  mixer.Read(out.data(), static_cast<std::size_t>(frames));
  return out;
}

// The voice stays with the mixer's pool and is not released here, so the mixer must outlive the
// reference. Settings changed after this call still apply from the first frame, since nothing is
// read before Mix.
Voice& Start(Mixer& mixer, std::shared_ptr<const AudioClip> clip) {
  Voice* voice = mixer.Acquire();
  voice->SetClip(std::move(clip));
  voice->Play();
  return *voice;
}

TEST(MixerTest, LoopingVoiceAtPitchTwoWrapsAfterHalfTheClip) {
  Mixer mixer;
  Voice& voice = Start(mixer, Constant(0.1f, 4 * kFrame));  // four game frames long
  voice.SetLoop(true);
  voice.SetPitch(2.0f);
  // 800 output frames at pitch 2 read 1600 clip frames. The second mix reaches 3200, the length of
  // the clip, and wraps to exactly 0.
  mixer.Mix(kFrame);
  EXPECT_EQ(voice.SamplePosition(), 2 * kFrame);
  // Time counts seconds of the clip, not seconds played: 1600 / 48000 = 2 / 60.
  EXPECT_FLOAT_EQ(voice.Time(), 2.0f / 60.0f);
  mixer.Mix(kFrame);
  EXPECT_TRUE(voice.IsPlaying());
  EXPECT_EQ(voice.SamplePosition(), 0);
  mixer.Mix(kFrame / 2);
  EXPECT_EQ(voice.SamplePosition(), kFrame);
}

TEST(MixerTest, NaturalEndStopsAndRewindsWithSilenceAfterIt) {
  Mixer mixer;
  Voice& voice = Start(mixer, Constant(0.5f, 1000));
  // Leaves a single frame unread, so the voice must still be playing.
  mixer.Mix(999);
  EXPECT_TRUE(voice.IsPlaying());
  EXPECT_EQ(voice.SamplePosition(), 999);
  // One last frame of the clip and ten of silence.
  mixer.Mix(11);
  EXPECT_FALSE(voice.IsPlaying());
  EXPECT_EQ(voice.SamplePosition(), 0);
  EXPECT_FLOAT_EQ(voice.Time(), 0.0f);
  const std::vector<float> out = Drain(mixer, 1010);
  // Frame 999 is the last of the clip and 1000 the first after it. The final check looks at the
  // right side of the last frame.
  EXPECT_FLOAT_EQ(out[2 * 999], 0.5f);
  EXPECT_FLOAT_EQ(out[2 * 1000], 0.0f);
  EXPECT_FLOAT_EQ(out[2 * 1009 + 1], 0.0f);
}

TEST(MixerTest, ClipsAtOtherRatesLastTheirOwnLength) {
  // A 24 kHz clip of 0.1 s read by a 48 kHz mixer, straight and an octave up.
  for (const float pitch : {1.0f, 2.0f}) {
    SCOPED_TRACE(pitch);
    Mixer mixer;
    Voice& voice = Start(mixer, Constant(0.5f, 2400, 24000));
    voice.SetPitch(pitch);
    // 0.1 s is 4800 frames at 48 kHz, or 2400 at pitch 2. The voice must still play one frame
    // before that and stop exactly on it.
    const int real_frames = static_cast<int>(4800 / pitch);
    mixer.Mix(real_frames - 1);
    EXPECT_TRUE(voice.IsPlaying());
    mixer.Mix(1);
    EXPECT_FALSE(voice.IsPlaying());
  }
}

TEST(MixerTest, PitchResamplesWithLinearInterpolation) {
  struct Case {
    float pitch;
    std::vector<float> expected;  // first output frames, left channel
  };
  // At pitch 1.5 the second output frame reads position 1.5, halfway between 0.001 and 0.002,
  // which gives 0.0015.
  const Case cases[] = {
      {1.0f, {0.000f, 0.001f, 0.002f, 0.003f}},
      {0.5f, {0.000f, 0.0005f, 0.001f, 0.0015f}},
      {1.5f, {0.000f, 0.0015f, 0.003f, 0.0045f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pitch);
    Mixer mixer;
    Start(mixer, Ramp(100)).SetPitch(c.pitch);
    mixer.Mix(4);
    const std::vector<float> out = Drain(mixer, 4);
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
      EXPECT_NEAR(out[2 * i], c.expected[i], 1e-6f) << "frame " << i;
      EXPECT_FLOAT_EQ(out[2 * i + 1], out[2 * i]) << "mono reaches both sides";
    }
  }
}

TEST(MixerTest, LoopBlendsTheLastFrameIntoTheFirst) {
  Mixer mixer;
  Voice& voice = Start(mixer, Ramp(4));  // 0, .001, .002, .003
  voice.SetLoop(true);
  voice.SetPitch(0.5f);
  voice.SetSamplePosition(3);
  // Half a frame per step from 3 reads positions 3, 3.5 and 4, and 4 wraps to 0.
  mixer.Mix(3);
  const std::vector<float> out = Drain(mixer, 3);
  EXPECT_NEAR(out[0], 0.003f, 1e-6f);
  EXPECT_NEAR(out[2], 0.0015f, 1e-6f);  // halfway from the last frame back to the first
  EXPECT_NEAR(out[4], 0.000f, 1e-6f);
}

TEST(MixerTest, StereoClipKeepsItsSides) {
  Mixer mixer;
  Start(mixer, AudioClip::FromSamples("lr", 2, kRate, {0.25f, -0.5f, 0.25f, -0.5f}));
  mixer.Mix(2);
  EXPECT_EQ(Drain(mixer, 2), (std::vector<float>{0.25f, -0.5f, 0.25f, -0.5f}));
}

TEST(MixerTest, ListenerPauseHoldsAllButVoicesThatIgnoreIt) {
  Mixer mixer;
  Voice& held = Start(mixer, Constant(0.25f, kRate));
  Voice& free = Start(mixer, Constant(0.125f, kRate));
  free.SetIgnoreListenerPause(true);
  mixer.Mix(100);
  mixer.SetListenerPaused(true);
  mixer.Mix(kFrame);
  EXPECT_EQ(held.SamplePosition(), 100);
  EXPECT_TRUE(held.IsPlaying()) << "a listener pause is not the voice's own pause";
  EXPECT_EQ(free.SamplePosition(), 100 + kFrame);
  // The first 100 frames hold both voices, 0.25 + 0.125 = 0.375. After the pause only the free
  // voice is left.
  std::vector<float> out = Drain(mixer, 100 + kFrame);
  EXPECT_FLOAT_EQ(out[0], 0.375f);
  EXPECT_FLOAT_EQ(out[2 * (100 + kFrame) - 1], 0.125f);
  mixer.SetListenerPaused(false);
  // The held voice goes on from 100, as if the paused frame had not passed.
  mixer.Mix(10);
  EXPECT_EQ(held.SamplePosition(), 110);
}

TEST(MixerTest, OwnPauseHoldsTheVoiceUntilUnpaused) {
  Mixer mixer;
  Voice& voice = Start(mixer, Constant(0.5f, kRate));
  mixer.Mix(50);
  voice.Pause();
  // The voice's own pause holds it while the mixer runs on, and UnPause continues from frame 50
  // without a rewind.
  mixer.Mix(kFrame);
  EXPECT_FALSE(voice.IsPlaying());
  EXPECT_TRUE(voice.IsPaused());
  EXPECT_EQ(voice.SamplePosition(), 50);
  voice.UnPause();
  mixer.Mix(5);
  EXPECT_EQ(voice.SamplePosition(), 55);
}

TEST(MixerTest, VolumesAndMuteReachTheOutput) {
  struct Case {
    const char* what;
    float voice_volume;
    float group_volume;
    float listener_volume;
    bool mute;
    float expected;
  };
  // The clip's 0.5 is multiplied by the three volumes: 0.5 * 0.5 * 0.5 * 0.5 = 0.0625. Voice
  // volumes are limited to the range 0 to 1 first, so 4 acts as 1 and -1 as 0.
  const Case cases[] = {
      {"all full", 1.0f, 1.0f, 1.0f, false, 0.5f},
      {"voice volume", 0.5f, 1.0f, 1.0f, false, 0.25f},
      {"group volume", 1.0f, 0.25f, 1.0f, false, 0.125f},
      {"listener volume", 1.0f, 1.0f, 0.5f, false, 0.25f},
      {"all three multiply", 0.5f, 0.5f, 0.5f, false, 0.0625f},
      {"muted", 1.0f, 1.0f, 1.0f, true, 0.0f},
      {"above one clamps", 4.0f, 1.0f, 1.0f, false, 0.5f},
      {"below zero clamps", -1.0f, 1.0f, 1.0f, false, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Mixer mixer;
    Voice& voice = Start(mixer, Constant(0.5f, kRate));
    voice.SetOutputGroup(3);
    voice.SetVolume(c.voice_volume);
    voice.SetMute(c.mute);
    mixer.SetGroupVolume(3, c.group_volume);
    mixer.SetListenerVolume(c.listener_volume);
    mixer.Mix(kFrame);
    EXPECT_EQ(voice.SamplePosition(), kFrame) << "silent voices keep their place";
    const std::vector<float> out = Drain(mixer, kFrame);
    // The first and the last float must both match, so a volume applies to the whole frame with no
    // fade in.
    EXPECT_FLOAT_EQ(out[0], c.expected);
    EXPECT_FLOAT_EQ(out[2 * kFrame - 1], c.expected);
  }
}

TEST(MixerTest, GroupVolumeOnlyAffectsItsGroup) {
  Mixer mixer;
  Start(mixer, Constant(0.25f, kRate)).SetOutputGroup(1);
  Start(mixer, Constant(0.125f, kRate)).SetOutputGroup(2);
  // Silences the 0.25 voice, which leaves 0.125 from the other group.
  mixer.SetGroupVolume(1, 0.0f);
  mixer.Mix(1);
  EXPECT_FLOAT_EQ(Drain(mixer, 1)[0], 0.125f);
}

TEST(MixerTest, LoudSumsAreClampedToFullScale) {
  Mixer mixer;
  for (int i = 0; i < 3; ++i) Start(mixer, Constant(0.5f, 10));
  Start(mixer, Constant(-1.0f, 10)).SetOutputGroup(1);
  // 3 * 0.5 - 1 = 0.5. The limit applies to the finished sum: limiting after the first three
  // voices would give 1 - 1 = 0.
  mixer.Mix(1);
  EXPECT_FLOAT_EQ(Drain(mixer, 1)[0], 0.5f);
  mixer.SetGroupVolume(1, 0.0f);
  // Without the negative voice the sum is 1.5, which is cut to 1.
  mixer.Mix(1);
  EXPECT_FLOAT_EQ(Drain(mixer, 1)[0], 1.0f);
}

TEST(MixerTest, LongMixesAreSplitIntoBlocksWithoutLosingFrames) {
  Mixer mixer(MixerSettings{.sample_rate = kRate, .ring_frames = 4096, .block_frames = 64});
  Voice& voice = Start(mixer, Ramp(1000));
  // 300 frames are four blocks of 64 and one of 44. The ring is large enough to keep them all
  // until they are read.
  mixer.Mix(300);
  EXPECT_EQ(voice.SamplePosition(), 300);
  const std::vector<float> out = Drain(mixer, 300);
  EXPECT_NEAR(out[2 * 299], 0.299f, 1e-6f);
}

TEST(MixerTest, UnreadOutputIsDroppedButVoicesKeepTime) {
  Mixer mixer(MixerSettings{.ring_frames = 2 * kFrame});
  Voice& voice = Start(mixer, Constant(0.5f, 10 * kRate));
  // 60 * 800 = 48000 frames, one second for the voice, while the ring has room for 1600.
  for (int frame = 0; frame < 60; ++frame) mixer.Mix(kFrame);
  EXPECT_FLOAT_EQ(voice.Time(), 1.0f);
  std::vector<float> out(6 * kFrame);
  // Asks for 2400 frames but gets only the 1600 that fitted. The buffer holds the 2400 as 4800
  // floats.
  EXPECT_EQ(mixer.Read(out.data(), 3 * kFrame), static_cast<std::size_t>(2 * kFrame));
}

TEST(MixerTest, PositionsCanBeSetInFramesOrSeconds) {
  Mixer mixer;
  Voice& voice = Start(mixer, Constant(0.5f, kRate));  // one second
  voice.SetTime(0.25f);
  EXPECT_EQ(voice.SamplePosition(), kRate / 4);
  voice.SetSamplePosition(kRate / 2);
  EXPECT_FLOAT_EQ(voice.Time(), 0.5f);
  // Past the end goes to the last frame, 47999, and a negative position goes to 0.
  voice.SetTime(5.0f);
  EXPECT_EQ(voice.SamplePosition(), kRate - 1);
  voice.SetSamplePosition(-3);
  EXPECT_EQ(voice.SamplePosition(), 0);
}

TEST(MixerTest, NewClipStopsAndRewinds) {
  Mixer mixer;
  Voice& voice = Start(mixer, Constant(0.5f, kRate));
  mixer.Mix(kFrame);
  // A voice that was playing does not carry on with the new clip. It needs another Play.
  voice.SetClip(Constant(0.25f, kRate));
  EXPECT_FALSE(voice.IsPlaying());
  EXPECT_EQ(voice.SamplePosition(), 0);
  voice.SetClip(nullptr);
  voice.Play();
  EXPECT_FALSE(voice.IsPlaying()) << "nothing to play";
}

TEST(MixerTest, PoolHandsOutEachVoiceOnceAndTakesBackOnlyItsOwn) {
  LogCapture log;
  Mixer mixer(MixerSettings{.voice_count = 2});
  Voice* a = mixer.Acquire();
  Voice* b = mixer.Acquire();
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_NE(a, b);
  EXPECT_EQ(mixer.Acquire(), nullptr);
  EXPECT_TRUE(log.ContainsSubstring(LogType::Error, "all 2 voices are in use"));

  // Moves the voice away from its defaults, so that the checks after taking it again show that
  // they were restored.
  a->SetClip(Constant(0.5f, 10));
  a->SetVolume(0.5f);
  a->SetLoop(true);
  a->Play();
  mixer.Release(a);
  // A second release is refused, as the voice is already back in the pool.
  EXPECT_THROW(mixer.Release(a), std::invalid_argument);
  Mixer other;
  // This voice is in use, but it belongs to the first mixer.
  EXPECT_THROW(other.Release(b), std::invalid_argument);

  // The other voice is still out, so the one that was released is the only one the pool can give.
  Voice* again = mixer.Acquire();
  EXPECT_EQ(again, a);
  EXPECT_EQ(again->Clip(), nullptr);
  EXPECT_FALSE(again->IsPlaying());
  EXPECT_FLOAT_EQ(again->Volume(), 1.0f);
  EXPECT_FALSE(again->IsLooping());
}

TEST(MixerTest, UnknownGroupsAreRefused) {
  // Four groups are numbered 0 to 3, so 4 is the first number out of range, for voices and for the
  // mixer alike.
  Mixer mixer(MixerSettings{.group_count = 4});
  Voice* voice = mixer.Acquire();
  EXPECT_THROW(voice->SetOutputGroup(4), std::out_of_range);
  EXPECT_THROW(voice->SetOutputGroup(-1), std::out_of_range);
  EXPECT_THROW(mixer.SetGroupVolume(4, 1.0f), std::out_of_range);
  EXPECT_THROW(mixer.GroupVolume(-1), std::out_of_range);
  EXPECT_THROW(Mixer(MixerSettings{.voice_count = 0}), std::invalid_argument);
}

}  // namespace
}  // namespace Engine
