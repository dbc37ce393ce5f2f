/*
 * Plays lists of clips as one sound and checks what is audible at chosen moments of simulated
 * time. The tests build a sequence from clips, pauses, loops and pitch, let frames pass, and then
 * ask Audible() for the clip at that instant or Heard() for the order of clips over a span.
 * Expected moments follow from adding up pauses and clip lengths, and the samples are taken well
 * inside a pause or clip so that a frame more or less does not matter. Entries that cannot play
 * and lengths that are no number are covered too.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "audio/AudioController.h"
#include "audio/AudioControllerBase.h"
#include "audio/AudioStream.h"
#include "engine/time/Time.h"
#include "tests/audio/AudioFixture.h"

namespace TOLM::Audio {
namespace {

using Engine::LogType;

class SequenceTest : public AudioFixture {
 protected:
  void SetUp() override {
    Start();
    harness.RunFrames(1);
  }

  // The clip audible now, "" during a pause.
  static std::string Audible(const PlayingSound& sound) {
    // The stream can be null, or present with a silent source; both count as a pause.
    const AudioStream* stream = sound.Stream();
    return stream && stream->Source()->IsPlaying() ? stream->GetClipName() : "";
  }

  // Each clip as it starts, until the sound ends or `seconds` pass.
  std::vector<std::string> Heard(const PlayingSound& sound, double seconds) {
    // Samples once a frame at 60 frames a second, so 5 seconds give at most 300 samples. A clip is
    // added when the audible name changes to a new one. A silent frame resets `last`, so the same
    // clip is counted again after a pause, but twice in a row without a gap it counts once.
    std::vector<std::string> heard;
    std::string last;
    for (long frame = 0; frame < std::lround(seconds * 60) && sound.IsPlaying(); ++frame) {
      const std::string now = Audible(sound);
      if (!now.empty() && now != last) heard.push_back(now);
      last = now;
      harness.RunFrames(1);
    }
    return heard;
  }
};

TEST_F(SequenceTest, AnIntervalIsAPauseBeforeItsClip) {
  AddClip("a", 0.25);
  bool completed = false;
  const PlayingSound sound = AudioControllerBase::Play({"a"})
                                 .Intervals({0.5f})
                                 .OnComplete([&] { completed = true; })
                                 .Start();
  ASSERT_TRUE(sound.IsSequence());
  // The pause lasts until 0.5 and the clip until 0.75, so the samples at 0.45, 0.55 and 0.85 fall
  // in the pause, in the clip and after the end.
  RunSeconds(0.45);
  EXPECT_EQ(Audible(sound), "");
  RunSeconds(0.1);
  EXPECT_EQ(Audible(sound), "a");
  EXPECT_FALSE(completed);
  RunSeconds(0.3);
  EXPECT_TRUE(completed);
  EXPECT_FALSE(sound.IsPlaying());
}

TEST_F(SequenceTest, ALoopingSequenceRepeatsThePauseAndTheClip) {
  AddClip("a", 0.25);
  bool completed = false;
  const PlayingSound sound = AudioControllerBase::Play({"a"})
                                 .Intervals({0.5f})
                                 .Loop(true)
                                 .OnComplete([&] { completed = true; })
                                 .Start();
  // One pass takes 0.5 + 0.25 = 0.75 seconds. The second pause therefore runs from 0.75 to 1.25
  // and the second clip to 1.5, which puts 1.0 in the pause and 1.35 in the clip.
  RunSeconds(1.0);
  EXPECT_EQ(Audible(sound), "") << "the second pause";
  RunSeconds(0.35);
  EXPECT_EQ(Audible(sound), "a");
  RunSeconds(3);
  EXPECT_TRUE(sound.IsPlaying());
  EXPECT_FALSE(completed);
  // An endless loop reads as -1, and OnComplete stays uncalled however many passes go by.
  EXPECT_EQ(sound.Loops(), -1);
}

TEST_F(SequenceTest, RepeatsSetWhilePlayingCountWholePasses) {
  AddClip("a", 0.1);
  AddClip("b", 0.1);
  const PlayingSound sound = AudioControllerBase::Play({"a", "b"}).Start();
  // The number is the total of passes, not of extra ones: 2 gives a, b, a, b. The 5 seconds given
  // to Heard() are only an upper limit, as four clips of 0.1 end long before.
  sound.Loops(2);
  EXPECT_EQ(Heard(sound, 5), (std::vector<std::string>{"a", "b", "a", "b"}));
  EXPECT_FALSE(sound.IsPlaying());
}

TEST_F(SequenceTest, MissingClipsAreSkippedWithoutAPause) {
  const std::vector<Clip> clips = {MakeClip("a", 0.2), nullptr, MakeClip("b", 0.2)};
  const PlayingSound sound = AudioController::PlaySound(clips);
  // The clip "a" ends at 0.2 and "b" would last until 0.4, so at 0.25 the null entry between them
  // has taken no time.
  RunSeconds(0.25);
  EXPECT_EQ(Audible(sound), "b");
}

TEST_F(SequenceTest, ASequenceWithNothingPlayableEndsInsteadOfLoopingForEver) {
  bool completed = false;
  const std::vector<Clip> nothing = {nullptr, nullptr};
  // With nothing to play, Loop(true) would have no clip to spend time on. Start() calls OnComplete
  // before it returns, as no frame runs before the check, and gives back the empty sound.
  const PlayingSound sound =
      AudioControllerBase::Play(nothing).Loop(true).OnComplete([&] { completed = true; }).Start();
  EXPECT_TRUE(completed);
  EXPECT_EQ(sound, PlayingSound::Empty);
}

TEST_F(SequenceTest, PausesRunOnRealTimeWhenTheSoundIgnoresThePause) {
  AddClip("a", 0.25);
  // A time scale of 0 halts game time. The held sequence stays in its 0.5 pause, while the one
  // that ignores the pause counts real time and is inside its clip at 0.6.
  Engine::Time::SetTimeScale(0);
  const PlayingSound held = AudioControllerBase::Play({"a"}).Intervals({0.5f}).Start();
  const PlayingSound free =
      AudioControllerBase::Play({"a"}).Intervals({0.5f}).IgnorePause(true).Start();
  RunSeconds(0.6);
  EXPECT_EQ(Audible(held), "");
  EXPECT_EQ(Audible(free), "a");
}

TEST_F(SequenceTest, AnIntervalForNamesComesBeforeEachOfThem) {
  // The log line with the clip list is expected with this debug setting on, so it has to be set
  // before the sound is played.
  UseSettings({{"audio_controller_debug", true}});
  AddClip("a", 0.2);
  AddClip("b", 0.2);
  const PlayingSound sound =
      AudioController::PlaySound(std::vector<std::string>{"a", "b"}, StreamGroup::FX, 0.25f);
  EXPECT_TRUE(harness.Log().ContainsSubstring(LogType::Info,
                                              "Playing sequence Length = 2\n0:\ta\n1:\tb\n"));
  // 0.25 pause, a until 0.45, 0.25 pause, b from 0.7.
  RunSeconds(0.2);
  EXPECT_EQ(Audible(sound), "");
  RunSeconds(0.15);
  EXPECT_EQ(Audible(sound), "a");
  RunSeconds(0.2);
  EXPECT_EQ(Audible(sound), "") << "the pause before b";
  // This brings the total to 0.8, inside "b", which lasts until 0.9.
  RunSeconds(0.25);
  EXPECT_EQ(Audible(sound), "b");
}

// Mended: a negative pause, or a pitch of 0 or below, made the time left negative, infinite or
// NaN (callers such as the trainer wait that long); a pause of NaN held the sequence for ever.
TEST_F(SequenceTest, PausesThatAreNoLengthAndStalledPitchesKeepTheTimeLeftFinite) {
  AddClip("a", 1);
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  struct Case {
    const char* what;
    std::vector<float> intervals;
    float pitch;
  };
  // Each case spoils one value and leaves the other ordinary, so a failure points to the pause or
  // to the pitch. All six must give the same time left.
  const std::vector<Case> cases = {
      {"pause -5", {-5}, 1}, {"pause NaN", {kNaN}, 1}, {"pause infinite", {kInfinity}, 1},
      {"pitch 0", {0}, 0},   {"pitch -2", {0}, -2},    {"pitch NaN", {0}, kNaN},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const PlayingSound sound =
        AudioControllerBase::Play({"a"}).Intervals(c.intervals).Pitch(c.pitch).Start();
    ASSERT_TRUE(sound.IsSequence());
    // 0.1 + the clip at normal speed + a frame: no pause counts.
    EXPECT_NEAR(sound.TimeLeft(), 1.1 + Engine::Time::DeltaTime(), 1e-4);
    harness.RunFrames(2);
    // The pitch cases are checked by their time left alone; only the cases at normal speed must be
    // audible after two frames.
    if (c.pitch == 1) {
      EXPECT_EQ(Audible(sound), "a") << "no pause is waited";
    }
    sound.Stop();
  }
}

}  // namespace
}  // namespace TOLM::Audio
