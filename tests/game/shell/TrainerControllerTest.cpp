/*
 * Checks how the trainer speaks and whistles: Say plays a line at once or keeps it for later, a
 * whistle holds lines back, and the animator and the mouth follow the voice. The fixture adds
 * lines of known length, so the expected times can be worked out, and Voices turns what is playing
 * into a list of changes. The waits between calls decide whether a request falls inside or outside
 * a line or a whistle.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "audio/SoundLookup.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "game/shell/TrainerController.h"
#include "tests/game/shell/ShellFixture.h"

namespace {

constexpr int kRate = 48000;

void AddLine(const std::string& name, double seconds) {
  // One channel, so a frame is one sample: 1.5 seconds make 72000.
  const auto frames = static_cast<std::size_t>(seconds * kRate);
  TOLM::Audio::SoundLookup::AddSound(
      Engine::AudioClip::FromSamples(name, 1, kRate, std::vector<float>(frames, 0.2f)), false);
}

class TrainerControllerTest : public ShellFixture {
 protected:
  TrainerControllerTest() {
    AddLine("line-a", 1.0);
    AddLine("line-b", 1.5);
    AddLine("line-c", 0.5);
    Start();
    RunSeconds(2);  // the first whistle needs one whistle length since the start
  }
  static TrainerController& Trainer() { return *TrainerController::GetInstance(); }
  static Engine::Animator& Animator() { return *Trainer().GetComponent<Engine::Animator>(); }
  // Which of the lines plays, frame by frame, until none is left for a second.
  std::vector<std::string> Voices(const std::vector<std::string>& lines, double seconds) {
    std::vector<std::string> heard;
    for (long frame = 0; frame < std::lround(seconds * 60); ++frame) {
      std::string now;
      for (const std::string& line : lines)
        if (Playing(line, true)) now += (now.empty() ? "" : "+") + line;
      // An entry is added only on a change, and silence counts as one, as an empty string. Lines
      // heard together are joined with a plus, so an overlap would show as line-a+line-b and fail
      // the comparison.
      if (heard.empty() || heard.back() != now) heard.push_back(now);
      harness.RunFrames(1);
    }
    return heard;
  }
};

TEST_F(TrainerControllerTest, ResetTweensKillsEveryRunningTween) {
  bool called = false;
  Engine::Tweens::DelayedCall(0.1f, [&] { called = true; });
  ASSERT_GT(Engine::Tweens::ActiveCount(), 0);
  Trainer().resetTweens();
  EXPECT_EQ(Engine::Tweens::ActiveCount(), 0);
  // Goes well past the 0.1 seconds of the delayed call, so a tween that survived would have fired.
  RunSeconds(0.5);
  EXPECT_FALSE(called);
}

TEST_F(TrainerControllerTest, ALineAskedForDuringAnotherWaitsForItsEnd) {
  // Longer than a whistle, which is all a waiting line would otherwise wait.
  EXPECT_NEAR(Trainer().Say("line-b", false), 1.5f, 0.01f);
  RunSeconds(0.05);
  // -1 tells that the line has to wait behind another. A line that starts at once returns its
  // length, and one held back by a whistle returns 0, as a test below shows.
  EXPECT_FLOAT_EQ(Trainer().Say("line-c", false), -1);
  EXPECT_EQ(Voices({"line-b", "line-c"}, 6),
            (std::vector<std::string>{"line-b", "", "line-c", ""}));
}

TEST_F(TrainerControllerTest, SeveralWaitingLinesComeOneAfterAnotherInOrder) {
  Trainer().Say("line-a", false);
  Trainer().Say("line-b", false);
  RunSeconds(0.2);
  Trainer().Say("line-c", false);
  EXPECT_EQ(Voices({"line-a", "line-b", "line-c"}, 9),
            (std::vector<std::string>{"line-a", "", "line-b", "", "line-c", ""}));
  EXPECT_FALSE(Trainer().IsTalking());
}

// More waiting lines than the trainer keeps room for, with names too long to sit inside a string.
TEST_F(TrainerControllerTest, ManyWaitingLinesWithLongNamesComeInOrder) {
  std::vector<std::string> lines;
  for (char c = 'a'; c <= 'f'; ++c) {
    lines.push_back(std::string("a-rather-long-voice-line-name-") + c);
    AddLine(lines.back(), 0.3);
  }
  // All six are asked for in the same frame. They last 1.8 seconds together, and the 12 seconds
  // listened to leave room for the pauses.
  for (const std::string& line : lines) Trainer().Say(line, false);
  std::vector<std::string> expected;
  for (const std::string& line : lines) expected.insert(expected.end(), {line, ""});
  EXPECT_EQ(Voices(lines, 12), expected);
}

TEST_F(TrainerControllerTest, TheMouthMovesWhileALinePlaysAndRestsAfter) {
  Trainer().Say("line-b", false);
  harness.RunFrames(1);
  EXPECT_EQ(Animator().CurrentStateName(), "talkingIdle");
  const auto& mouth = Trainer().GetTransform().Find("mouth_talk")->Owner();
  bool opened = false, closed = false;
  // These 60 frames lie within the 1.5 seconds of line-b, so both mouth positions have to turn up
  // while it speaks.
  for (int frame = 0; frame < 60; ++frame) {
    harness.RunFrames(1);
    (mouth.ActiveSelf() ? opened : closed) = true;
  }
  EXPECT_TRUE(opened && closed);
  RunSeconds(1.0);
  EXPECT_EQ(Animator().CurrentStateName(), "idle");
  EXPECT_FALSE(Trainer().IsTalking());
}

TEST_F(TrainerControllerTest, ALineThatEndedDuringAWhistleDoesNotStopTheNextOnesMouth) {
  Trainer().Say("line-c", false);
  RunSeconds(0.3);
  // At 0.3 of its 0.5 seconds line-c is still playing, so it ends during the whistle. A stop left
  // over from it would put the animator back to idle in the middle of line-b.
  Trainer().ForceWhistle();
  RunSeconds(2);
  EXPECT_EQ(Animator().CurrentStateName(), "idle");
  Trainer().Say("line-b", false);
  RunSeconds(1);
  EXPECT_EQ(Animator().CurrentStateName(), "talkingIdle");
}

TEST_F(TrainerControllerTest, AWhistleWithinOneWhistleLengthOfTheLastIsSkippedUnlessForced) {
  for (const bool forced : {false, true}) {
    SCOPED_TRACE(forced ? "forced" : "spaced");
    RunSeconds(3);
    Trainer().Whistle();
    harness.RunFrames(1);
    EXPECT_EQ(Animator().CurrentStateName(), "whistle");
    RunSeconds(0.6);
    EXPECT_TRUE(Playing("VISTOK"));
    forced ? Trainer().ForceWhistle() : Trainer().Whistle();
    // About 1.5 seconds have then passed since the first whistle and 0.9 since the second call, so
    // a sound heard here can only be the forced one's.
    RunSeconds(0.9);  // the first whistle sound is over now
    EXPECT_EQ(Playing("VISTOK"), forced);
  }
}

TEST_F(TrainerControllerTest, ALineAskedForDuringTheWhistleStartsWhenTheWhistleEnds) {
  Trainer().Whistle();
  RunSeconds(0.2);
  EXPECT_FLOAT_EQ(Trainer().Say("line-c", false), 0);
  // Counted from the whistle call, this check comes 0.1 seconds past one whistle length and the
  // next one 0.3 past it; the line has to start between them.
  RunSeconds(Trainer().WhistleLength() - 0.1);
  EXPECT_FALSE(Playing("line-c", true));
  RunSeconds(0.2);
  EXPECT_TRUE(Playing("line-c", true));
}

TEST_F(TrainerControllerTest, SpeakingAndForcedWhistlesNeedTheAnimator) {
  // The object carries nothing but the trainer, so there is no animator to find. A plain Whistle
  // does not throw then, while the three calls below do.
  auto& trainer = Engine::SceneObject::Create("Mute").AddComponent<TrainerController>();
  ASSERT_EQ(&trainer, TrainerController::GetInstance()) << "the last one made is the trainer";
  EXPECT_NO_THROW(trainer.Whistle());
  for (const auto& call : std::vector<std::function<void()>>{
           [&] { trainer.ForceWhistle(); }, [&] { trainer.WhistleAndSayPhraseAfter("hp-18"); },
           [&] { trainer.Say("hp-18", false); }}) {
    try {
      call();
      // Reached only when the call returns without throwing.
      ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), "no animator");
    }
  }
}

}  // namespace
