#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "audio/AudioController.h"
#include "audio/AudioControllerBase.h"
#include "audio/AudioStream.h"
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

}  // namespace
}  // namespace TOLM::Audio
