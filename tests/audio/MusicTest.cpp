/*
 * Checks that the music group plays solo and that the sound groups do not. PlayMusic either hands
 * back the sound already running under that name, with the new settings applied, or stops the
 * running music and starts the other. A running sound with a completion listener is the exception:
 * it is left playing beside the new one and an error is logged.
 */
#include <gtest/gtest.h>

#include "audio/AudioController.h"
#include "audio/AudioControllerBase.h"
#include "audio/AudioStream.h"
#include "tests/audio/AudioFixture.h"

namespace TOLM::Audio {
namespace {

using Engine::LogType;

class MusicTest : public AudioFixture {
 protected:
  void SetUp() override {
    Start();
    AddClip("song a", 4);
    AddClip("song b", 4);
  }
  static int PlayingMusic() {
    int playing = 0;
    // Channels are pooled and may stay in the group after they stop, so the playing ones are
    // counted and not the size of the list.
    for (const auto& stream : AudioController::GetGroup(StreamGroup::MUSIC).Elements())
      playing += stream->IsPlaying() ? 1 : 0;
    return playing;
  }
};

TEST_F(MusicTest, TheMusicAlreadyPlayingKeepsPlaying) {
  const PlayingSound first = AudioControllerBase::PlayMusic("song a");
  RunSeconds(1);
  const float position = StreamOf(first).Source()->Time();
  // Names match whatever their case. The volume and the loop choice of the second call go to the
  // running channel, so Loops falls from -1, endless, to 0.
  const PlayingSound again = AudioControllerBase::PlayMusic("SONG A", 0.5f, false);
  EXPECT_EQ(again, first);
  EXPECT_FLOAT_EQ(StreamOf(first).Source()->Time(), position) << "not restarted";
  EXPECT_FLOAT_EQ(StreamOf(first).VolumeSelf(), 0.5f);
  EXPECT_EQ(first.Loops(), 0);
  EXPECT_EQ(PlayingMusic(), 1);
}

TEST_F(MusicTest, OtherMusicReplacesTheRunningMusic) {
  const PlayingSound first = AudioControllerBase::PlayMusic("song a");
  bool first_stopped = false;
  first.OnStop([&] { first_stopped = true; });
  const PlayingSound second = AudioControllerBase::PlayMusic("song b");
  EXPECT_TRUE(first_stopped);
  EXPECT_FALSE(first.IsPlaying());
  EXPECT_TRUE(second.IsPlaying());
  EXPECT_EQ(second.Loops(), -1);
  EXPECT_EQ(PlayingMusic(), 1);
}

TEST_F(MusicTest, MusicWithACompletionListenerIsNotStoppedBySolo) {
  const PlayingSound first = AudioControllerBase::PlayMusic("song a", 1, false);
  // The first song does not loop, since a loop would never complete and its listener would never
  // run.
  first.OnComplete([] {});
  const PlayingSound second = AudioControllerBase::PlayMusic("song b");
  EXPECT_TRUE(first.IsPlaying());
  EXPECT_TRUE(second.IsPlaying());
  EXPECT_EQ(PlayingMusic(), 2);
  EXPECT_TRUE(Logged(LogType::Error,
                     "Audio ► [MUSIC] Sound song a cannot be stopped due to SOLO playback, as it "
                     "has listeners for OnComplete."));
}

TEST_F(MusicTest, SoundGroupsAreNotSolo) {
  const PlayingSound a = AudioController::PlaySound("song a");
  const PlayingSound b = AudioController::PlaySound("song b");
  EXPECT_TRUE(a.IsPlaying() && b.IsPlaying());
}

}  // namespace
}  // namespace TOLM::Audio
