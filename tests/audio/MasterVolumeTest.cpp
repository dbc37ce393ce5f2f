/*
 * Checks the volume and the pause that hold for the whole listener, not for one sound. SetVolume
 * and Mute change the shared AudioListener at once; when asked to store, they also write the
 * preference and tell the ads, and the save follows in the next frame. The pause is judged by
 * comparing source times before and after frames are run.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ads/AdsInterop.h"
#include "audio/AudioController.h"
#include "audio/AudioControllerBase.h"
#include "audio/AudioStream.h"
#include "engine/audio/AudioListener.h"
#include "engine/content/PrefsStore.h"
#include "tests/audio/AudioFixture.h"

namespace TOLM::Audio {
namespace {

using ADS::Core::AdsInterop;
using Engine::AudioListener;
using Engine::PrefsStore;

class MasterVolumeTest : public AudioFixture {
 protected:
  void SetUp() override { Start(); }
};

TEST_F(MasterVolumeTest, OnlyASilentListenerCountsAsMuted) {
  const std::vector<std::pair<float, bool>> cases = {{0, true}, {0.001f, false}, {1, false}};
  for (const auto& [volume, muted] : cases) {
    SCOPED_TRACE(volume);
    AudioControllerBase::SetVolume(volume);
    EXPECT_FLOAT_EQ(AudioListener::Volume(), volume);
    EXPECT_EQ(AudioControllerBase::IsMuted(), muted);
  }
  EXPECT_FALSE(PrefsStore::HasKey(AudioControllerBase::kMainVolumeKey))
      << "not stored unless asked";
}

TEST_F(MasterVolumeTest, AStoredMasterVolumeIsSavedAtTheNextFrame) {
  // The count is read after a frame has run, so a save asked for during start-up is not taken for
  // the one tested here.
  harness.RunFrames(1);
  const int saves = PrefsStore::SaveCount();
  AudioControllerBase::Mute(true, true);
  // The fallback is the opposite of the value expected, here and below, so a missing key fails the
  // check.
  EXPECT_FLOAT_EQ(PrefsStore::GetFloat(AudioControllerBase::kMainVolumeKey, 1), 0);
  EXPECT_TRUE(AdsInterop::IsMutedAdSounds());
  harness.RunFrames(1);
  EXPECT_EQ(PrefsStore::SaveCount(), saves + 1);

  AudioControllerBase::Mute(false, true);
  EXPECT_FLOAT_EQ(PrefsStore::GetFloat(AudioControllerBase::kMainVolumeKey, 0), 1);
  EXPECT_FALSE(AdsInterop::IsMutedAdSounds());
  // 0.005 is low enough to mute the ads once it is stored, as AudioRunsTest shows, so the answer
  // below comes from the missing store flag and not from the value.
  AudioControllerBase::SetVolume(0.005f);
  EXPECT_FALSE(AdsInterop::IsMutedAdSounds()) << "only a stored volume tells the ads";
}

TEST_F(MasterVolumeTest, ThePauseHoldsEverySoundButThoseThatIgnoreIt) {
  AddClip("long", 3);
  const PlayingSound held = AudioController::PlaySound("long");
  const PlayingSound free = AudioControllerBase::Play({"long"}).IgnorePause(true).Start();
  RunSeconds(0.5);
  AudioControllerBase::Pause(true);
  const float held_at = StreamOf(held).Source()->Time();
  const float free_at = StreamOf(free).Source()->Time();
  RunSeconds(1);
  EXPECT_FLOAT_EQ(StreamOf(held).Source()->Time(), held_at);
  // 0.02 leaves room for one frame of a sixtieth of a second.
  EXPECT_NEAR(StreamOf(free).Source()->Time(), free_at + 1, 0.02);
  EXPECT_TRUE(held.IsPlaying()) << "a paused sound has not ended";
  AudioControllerBase::Pause(false);
  RunSeconds(0.5);
  // Half a second before the pause and half after it give about 1; the paused second is not made
  // up.
  EXPECT_NEAR(StreamOf(held).Source()->Time(), held_at + 0.5, 0.02);
}

}  // namespace
}  // namespace TOLM::Audio
