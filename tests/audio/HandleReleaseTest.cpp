#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "audio/AudioController.h"
#include "audio/AudioControllerBase.h"
#include "audio/AudioStream.h"
#include "audio/SoundHandlePool.h"
#include "tests/audio/AudioFixture.h"
#include "tests/support/CountingNew.h"

namespace TOLM::Audio {
namespace {

// Mended: every handle made for a playing channel left its stop listener on the channel until
// the channel stopped, so a music loop gathered one per PlayMusic or GetPlaying call.
class HandleReleaseTest : public AudioFixture {
 protected:
  void SetUp() override {
    Start();
    harness.RunFrames(1);
    AddClip("loop", 1);
  }
  static AudioStreamContainer& Music() { return AudioController::GetGroup(StreamGroup::MUSIC); }
};

TEST_F(HandleReleaseTest, HandlesOnALoopLeaveNoStopListenersOnceReleased) {
  const PlayingSound music = AudioControllerBase::PlayMusic("loop");
  const AudioStream& channel = StreamOf(music);
  const std::size_t kept = channel.StopListenerCount();
  EXPECT_EQ(kept, 1u) << "the handle held here";
  for (int i = 0; i < 100; ++i) {
    AudioControllerBase::PlayMusic("loop");
    (void)Music().GetPlaying("loop");
  }
  EXPECT_EQ(channel.StopListenerCount(), kept);

  {
    const PlayingSound held = *Music().GetPlaying("loop");
    const PlayingSound copy = held;
    EXPECT_EQ(channel.StopListenerCount(), kept + 1) << "copies share one listener";
    copy.Dispose();
    EXPECT_EQ(channel.StopListenerCount(), kept) << "a disposed handle lets go at once";
  }
  EXPECT_EQ(channel.StopListenerCount(), kept);

  harness.RunFrames(90);
  ASSERT_TRUE(music.IsPlaying()) << "the loop goes round";
  music.Stop();
  EXPECT_EQ(music, PlayingSound::Empty) << "the handle still held was told of the stop";
}

TEST_F(HandleReleaseTest, AHandleLetGoWhileTheStopIsBeingToldIsNotToldAfterwards) {
  const PlayingSound music = AudioControllerBase::PlayMusic("loop");
  std::unique_ptr<PlayingSound> later;
  music.OnStop([&] { later.reset(); });  // told before the later handle's own listener
  later = std::make_unique<PlayingSound>(*Music().GetPlaying("loop"));
  music.Stop();
  EXPECT_FALSE(later);
  EXPECT_EQ(music, PlayingSound::Empty);
}

TEST_F(HandleReleaseTest, AHandleMadeAndReleasedCostsTheSameEveryTime) {
  const PlayingSound music = AudioControllerBase::PlayMusic("loop");
  const auto cost = [] {
    const long before = Testing::Allocations();
    { const std::optional<PlayingSound> found = Music().GetPlaying("loop"); }
    return Testing::Allocations() - before;
  };
  cost();  // the channel's listener list grows to hold one more, once
  const long first = cost();
  for (int i = 0; i < 300; ++i) ASSERT_EQ(cost(), first) << "handle " << i;
}

// A slot let go at the end of a run is handed to the next sound under a new generation: the
// handle left from before must neither reach the new sound nor free its slot.
TEST_F(HandleReleaseTest, AHandleFromBeforeTheEndOfARunIsNotTakenForTheSoundInItsSlot) {
  AddClip("effect", 5);
  auto old = std::make_unique<PlayingSound>(AudioController::PlaySound("effect"));
  ASSERT_TRUE(old->IsPlaying());
  SoundHandlePool::Reset();
  EXPECT_EQ(SoundHandlePool::InUse(), 0u);

  const PlayingSound fresh = AudioController::PlaySound("loop", StreamGroup::FX, 1, true);
  ASSERT_TRUE(fresh.IsPlaying());
  const AudioStream& channel = StreamOf(fresh);
  const std::size_t listeners = channel.StopListenerCount();
  EXPECT_EQ(old->Stream(), nullptr);
  EXPECT_FALSE(*old == fresh);
  old->Stop();
  old->Volume(0.5f);
  const PlayingSound copy = *old;
  old.reset();
  EXPECT_TRUE(fresh.IsPlaying());
  EXPECT_EQ(channel.StopListenerCount(), listeners) << "the new sound keeps its listener";
  EXPECT_EQ(SoundHandlePool::InUse(), 1u);
  EXPECT_FLOAT_EQ(StreamOf(fresh).VolumeSelf(), 1.0f);
}

// Sounds that start, end by themselves and start again, as a level plays its effects.
TEST_F(HandleReleaseTest, PlayingAnEffectToItsEndAllocatesNothingOnceWarm) {
  AddClip("tap", 0.1);
  const auto cost = [this] {
    const long before = Testing::Allocations();
    bool completed = false;
    {
      const PlayingSound sound = AudioController::PlaySound("tap");
      sound.OnComplete([&completed] { completed = true; });
      harness.RunFrames(12);
    }
    EXPECT_TRUE(completed);
    return Testing::Allocations() - before;
  };
  cost();
  cost();
  for (int i = 0; i < 20; ++i) ASSERT_EQ(cost(), 0) << "play " << i;
}

}  // namespace
}  // namespace TOLM::Audio
