/*
 * Checks how a list of names becomes a queue of clips with pauses, and what a request does when
 * its names find nothing. SoundQueue::Resolve looks each name up, reads the entries starting with
 * || as seconds of pause, and adds these up until a clip is found. Play goes the same way and then
 * builds a request, which stays usable even without clips.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "audio/AudioControllerBase.h"
#include "audio/AudioStream.h"
#include "audio/SoundQueue.h"
#include "engine/time/Time.h"
#include "tests/audio/AudioFixture.h"

namespace TOLM::Audio {
namespace {

using Engine::LogType;

class NameResolutionTest : public AudioFixture {
 protected:
  void SetUp() override {
    Start();
    harness.RunFrames(1);
    AddClip("qa", 0.2);
    AddClip("qb", 0.2);
  }

  static std::vector<std::string> ClipNames(const SoundQueue& queue) {
    std::vector<std::string> names;
    for (const Clip& clip : queue.clips) names.push_back(clip->Name());
    return names;
  }
};

// intervals[i] is the pause before clips[i]; one entry more than there are clips is a pause after
// the last.
struct QueueCase {
  std::vector<std::string> names;
  std::vector<std::string> clips;
  std::vector<float> intervals;
};

TEST_F(NameResolutionTest, PausesAddUpBeforeTheNextFoundClip) {
  // In the first case qa has no pause before it, qb gets 0.5 + 0.25 = 0.75, and the last 1 has no
  // clip to follow, so it becomes a third interval. Pauses that are not a finite number above zero
  // count as nothing, a missing clip passes its pause on to the next one found, and a queue
  // without clips keeps no pause at all.
  const std::vector<QueueCase> cases = {
      {{"qa", "||0.5", "||0.25", "qb", "||1"}, {"qa", "qb"}, {0, 0.75f, 1}},
      {{"qa", "||soon", "qb"}, {"qa", "qb"}, {0, 0}},
      {{"qa", "||0.5", "missing", "||0.25", "qb"}, {"qa", "qb"}, {0, 0.75f}},
      {{"||0.5", "QA"}, {"qa"}, {0.5f}},
      {{"qa", "||Infinity", "||NaN", "qb"}, {"qa", "qb"}, {0, 0}},
      {{"qa", "||-5", "qb"}, {"qa", "qb"}, {0, 0}},  // mended: gave an interval of -5
      {{"qa", "||0.5", "||-0.25", "qb"}, {"qa", "qb"}, {0, 0.5f}},
      {{"qa", "qb", "||0"}, {"qa", "qb"}, {0, 0}},
      {{"||1", "missing"}, {}, {}},
      // mended (found by fuzz_sequence): two long pauses added up to an endless one
      {{"qa", "||3e38", "||3e38", "qb"}, {"qa", "qb"}, {0, std::numeric_limits<float>::max()}},
  };
  for (const QueueCase& c : cases) {
    SCOPED_TRACE(SoundQueue::Join(c.names));
    const SoundQueue queue = SoundQueue::Resolve(c.names);
    EXPECT_EQ(ClipNames(queue), c.clips);
    EXPECT_EQ(queue.intervals, c.intervals);
  }
}

TEST_F(NameResolutionTest, AQueueWithPausesPlaysAsASequence) {
  const PlayingSound sound =
      AudioControllerBase::Play({"qa", "||0.5", "||0.25", "qb", "||1"}).Start();
  ASSERT_TRUE(sound.IsSequence());
  // 0.1 + (0 + 0.2 + a frame) + (0.75 + 0.2 + a frame); the trailing pause is not counted.
  EXPECT_NEAR(sound.TimeLeft(), 0.1 + 0.2 + 0.75 + 0.2 + 2 * Engine::Time::DeltaTime(), 1e-4);
}

TEST_F(NameResolutionTest, NamesThatFindNothingGiveARequestThatPlaysNothing) {
  struct Case {
    std::vector<std::string> names;
    std::string error;
  };
  const std::vector<Case> cases = {
      {{}, "Audio ► ArgumentNull - Audio clip names can not be empty!"},
      {{"nowhere"}, "LocalizationManager: Sound [nowhere] not found!"},
      {{"nowhere", "||0.5", "gone"},
       "Audio ► No sound was found for a queue! Sound Names: nowhere, ||0.5, gone"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    harness.Log().Clear();
    bool completed = false;
    const PlayingSound sound =
        AudioControllerBase::Play(c.names).OnComplete([&] { completed = true; }).Start();
    EXPECT_EQ(sound, PlayingSound::Empty);
    EXPECT_TRUE(Logged(LogType::Error, c.error));
    // A failed lookup logs one line for each name. The third case has two such names, and the line
    // about the whole queue makes three.
    EXPECT_EQ(harness.Log().Count(LogType::Error), c.names.size() == 3 ? 3u : 1u);
    EXPECT_FALSE(completed);
    // The callbacks wait for the next frame, so Start has returned its handle before they run.
    harness.RunFrames(1);
    EXPECT_TRUE(completed) << "the callbacks of a request without clips still run";
  }
}

TEST_F(NameResolutionTest, AnEmptyClipListIsRefused) {
  // Clips handed over directly skip the name lookup, so the empty list has its own error text.
  const PlayingSound sound = AudioControllerBase::Play(std::vector<Clip>{}).Start();
  EXPECT_EQ(sound, PlayingSound::Empty);
  EXPECT_TRUE(Logged(LogType::Error, "Audio ► ArgumentNull - AudioClips can not be empty!"));
}

}  // namespace
}  // namespace TOLM::Audio
