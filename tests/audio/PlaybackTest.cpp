/*
 * Checks the life of a sound from request to end: starting, fading, looping, pitch, stopping and
 * the listeners told on the way. A request is set up through AudioHandler, Start puts it on a
 * pooled channel and returns a PlayingSound handle, and the handle lets go of the channel when the
 * sound ends. Channels are used again, so several tests keep a raw channel pointer to prove that
 * nothing of the last sound reaches the next. Time moves only as the harness runs frames.
 */
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <vector>

#include "audio/AudioController.h"
#include "audio/AudioControllerBase.h"
#include "audio/AudioHandlerExtensions.h"
#include "audio/AudioStream.h"
#include "audio/SoundLookup.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/RuntimePlatform.h"
#include "engine/time/Time.h"
#include "tests/audio/AudioFixture.h"

namespace TOLM::Audio {
namespace {

using Engine::LogType;

class PlaybackTest : public AudioFixture {
 protected:
  void SetUp() override {
    Start();
    harness.RunFrames(1);
  }
  AudioStreamContainer& Fx() { return AudioController::GetGroup(StreamGroup::FX); }
};

TEST_F(PlaybackTest, AClipPlaysOnTheGameClockAndEndsAfterItsLength) {
  const Clip whistle = SoundLookup::GetSound("VISTOK");
  ASSERT_TRUE(whistle);
  std::vector<std::string> events;
  const double started = Engine::Time::TimeSinceStart();
  const PlayingSound sound = AudioController::PlaySound("VISTOK");
  sound.OnStop([&] { events.push_back("stop"); });
  sound.OnComplete([&] { events.push_back("complete"); });
  RunSeconds(0.5);
  EXPECT_NEAR(StreamOf(sound).Source()->Time(), 0.5, 1e-3);
  EXPECT_NEAR(sound.TimeLeft(), whistle->Length() - 0.5, 1e-3);
  // The wait ends at the first event, so finding both below shows that stop and complete are told
  // in the same frame, stop first.
  EXPECT_TRUE(harness.RunUntil([&] { return !events.empty(); }, 120));
  // The monitor sees the end in the frame after the mixer reached it.
  EXPECT_NEAR(Engine::Time::TimeSinceStart() - started, whistle->Length(), 2.0 / 60);
  EXPECT_EQ(events, (std::vector<std::string>{"stop", "complete"}));
  EXPECT_EQ(sound, PlayingSound::Empty);
  EXPECT_FALSE(Fx().IsSoundPlaying("VISTOK"));
}

TEST_F(PlaybackTest, ACompletionFailureIsLoggedAndTheOthersStillRun) {
  AddClip("short", 0.1);
  bool later_ran = false;
  // The listener that throws is added first, so the second one runs only if the exception is
  // caught around each listener and not around the whole list.
  AudioControllerBase::Play({"short"})
      .OnComplete([] { throw std::runtime_error("listener broke"); })
      .OnComplete([&] { later_ran = true; })
      .Start();
  RunSeconds(0.2);
  EXPECT_TRUE(later_ran);
  EXPECT_TRUE(harness.Log().ContainsSubstring(LogType::Exception, "Audio On Complete"));
}

TEST_F(PlaybackTest, StoppingRunsTheStopListenersOnly) {
  AddClip("long", 2);
  std::vector<std::string> events;
  const PlayingSound sound = AudioController::PlaySound("long");
  sound.OnStop([&] { events.push_back("stop"); }).OnComplete([&] { events.push_back("complete"); });
  sound.Stop();
  // Longer than the whole clip, so a completion that still came at its natural end would be seen.
  RunSeconds(2.5);
  EXPECT_EQ(events, std::vector<std::string>{"stop"});
}

TEST_F(PlaybackTest, AFadeOutLastsAtMostTheTimeLeftOfASoundThatDoesNotLoop) {
  AddClip("tone", 1);
  struct Case {
    bool loop;
    double fade_seconds;  // what the fade really takes
  };
  // Both fades are asked to last 2 seconds and begin half a second into a clip of 1 second. The
  // single sound has 0.5 left, so its fade is cut to 0.5 and is half done after 0.25; the loop has
  // no end and takes the full 2, half done after 1.
  for (const Case c : {Case{false, 0.5}, Case{true, 2.0}}) {
    SCOPED_TRACE(c.loop ? "looping" : "single");
    const PlayingSound sound = AudioController::PlaySound("tone", StreamGroup::FX, 1, c.loop);
    AudioStream& stream = StreamOf(sound);
    RunSeconds(0.5);
    sound.OnStop([] {});
    stream.Stop(2.0f);
    RunSeconds(c.fade_seconds / 2);
    EXPECT_NEAR(stream.VolumeSelf(), 0.5, 0.05);
    EXPECT_TRUE(sound.IsPlaying());
    RunSeconds(c.fade_seconds / 2 + 0.05);
    EXPECT_FALSE(sound.IsPlaying());
  }
}

TEST_F(PlaybackTest, AStopDuringAFadeCancelsTheFadeForTheNextSoundOnTheChannel) {
  AddClip("long", 3);
  const PlayingSound first = AudioController::PlaySound("long");
  // The channel is taken now because the handle gives no stream once the sound has stopped.
  AudioStream* channel = first.Stream();
  channel->Stop(1.0f);
  RunSeconds(0.2);
  first.Stop();
  const PlayingSound next = AudioController::PlaySound("long");
  ASSERT_EQ(next.Stream(), channel) << "the pool reuses the channel";
  // The fade had 0.8 seconds to go when the sound was stopped. Running 1.5 passes that point, so a
  // fade left on the channel would have silenced and stopped the new sound by now.
  RunSeconds(1.5);
  EXPECT_TRUE(next.IsPlaying());
  EXPECT_FLOAT_EQ(channel->VolumeSelf(), 1);
  EXPECT_FLOAT_EQ(channel->Source()->Volume(), 0.8f);
}

TEST_F(PlaybackTest, StoppingIdleChannelsWithAFadeLeavesThemUsable) {
  AddClip("long", 3);
  const PlayingSound idle = AudioController::PlaySound("long");
  const PlayingSound busy = AudioController::PlaySound("long");
  AudioStream* idle_channel = idle.Stream();
  idle.Stop();
  // This goes over the whole group, the idle channel included. A fade begun on that channel would
  // run on into the next sound placed there.
  Fx().StopSounds(0.5f);
  const PlayingSound next = AudioController::PlaySound("long");
  ASSERT_EQ(next.Stream(), idle_channel);
  // Twice the length of the fade: the busy sound must be gone, the one on the reused channel
  // untouched.
  RunSeconds(1);
  EXPECT_FALSE(busy.IsPlaying());
  EXPECT_TRUE(next.IsPlaying());
  EXPECT_FLOAT_EQ(idle_channel->VolumeSelf(), 1);
}

TEST_F(PlaybackTest, ANewFadeReplacesTheRunningOne) {
  AddClip("long", 3);
  AudioStream& stream = StreamOf(AudioController::PlaySound("long"));
  int first_done = 0;
  int second_done = 0;
  // The arguments are the seconds, the target volume and a callback for the end of the fade.
  stream.SetSmoothVolume(2, 0, [&] { ++first_done; });
  RunSeconds(0.5);
  stream.SetSmoothVolume(0.5f, 1, [&] { ++second_done; });
  // The first fade would have ended at 2 seconds and the clock now reaches 2.5, so its callback
  // was dropped with it and is not merely late.
  RunSeconds(2);
  EXPECT_FLOAT_EQ(stream.VolumeSelf(), 1);
  EXPECT_EQ(first_done, 0);
  EXPECT_EQ(second_done, 1);
  // With a length of zero the target is set and the callback runs inside the call, with no frame
  // between.
  stream.SetSmoothVolume(0, 1.5f, [&] { ++second_done; });
  EXPECT_FLOAT_EQ(stream.VolumeSelf(), 1.5f) << "at once and unclamped";
  EXPECT_EQ(second_done, 2);
}

TEST_F(PlaybackTest, HandlesOfOneSoundAreEqualAndLetGoTogether) {
  UseSettings({{"audio_controller_debug", true}});
  AddClip("short", 0.2);
  const PlayingSound sound = AudioController::PlaySound("short");
  const std::optional<PlayingSound> found = Fx().GetPlaying("SHORT");
  ASSERT_TRUE(found);
  EXPECT_EQ(*found, sound);
  // The set folds them into one, so handles of the same sound agree in their hash as well as in
  // ==.
  EXPECT_EQ(std::unordered_set<PlayingSound>({sound, *found}).size(), 1u);
  EXPECT_NE(sound, PlayingSound::Empty);
  RunSeconds(0.3);
  EXPECT_EQ(sound, PlayingSound::Empty);
  EXPECT_EQ(*found, PlayingSound::Empty);

  harness.Log().Clear();
  // A handle without a sound answers 0.1 both ways. With debugging on, TimeLeft stays quiet about
  // it, while the conversion to float logs a line.
  EXPECT_FLOAT_EQ(PlayingSound::Empty.TimeLeft(), 0.1f);
  EXPECT_TRUE(harness.Log().Entries().empty());
  EXPECT_FLOAT_EQ(static_cast<float>(sound), 0.1f);
  EXPECT_TRUE(
      Logged(LogType::Info, "Audio ► Can not access the stream because it is already completed!"));
}

TEST_F(PlaybackTest, ListenersOnAnEndedSoundRunAtTheNextFrame) {
  bool completed = false;
  bool stopped = false;
  // There is no channel left to tell these listeners, so they are run once in the next frame
  // instead of being lost. Code that subscribes too late still gets its callback.
  PlayingSound::Empty.OnComplete([&] { completed = true; }).OnStop([&] { stopped = true; });
  EXPECT_FALSE(completed || stopped);
  harness.RunFrames(1);
  EXPECT_TRUE(completed && stopped);
}

TEST_F(PlaybackTest, RepetitionsCannotBeSetOnAStartedSingleClip) {
  AddClip("tone", 0.5);
  const PlayingSound sound = AudioController::PlaySound("tone");
  sound.Loops(3);
  EXPECT_TRUE(Logged(LogType::Error,
                     "Audio: [FX] AudioSources [tone] Set repetitions not supported for started "
                     "single play. Try set number of repetitions before Start playback."));
  // The clip is 0.5 long, so it has played once and the refused repetitions changed nothing.
  RunSeconds(0.6);
  EXPECT_FALSE(sound.IsPlaying());
}

TEST_F(PlaybackTest, LoopingCanBeSwitchedWhilePlaying) {
  AddClip("tone", 0.5);
  int completed = 0;
  const PlayingSound sound = AudioController::PlaySound("tone");
  sound.Loop(true).OnComplete([&] { ++completed; });
  // Three rounds of 0.5 and 0.1 of the fourth. Once looping is off, the remaining 0.4 plays out
  // and completes the sound; the rounds before it did not count as completions.
  RunSeconds(1.6);
  EXPECT_TRUE(sound.IsPlaying());
  EXPECT_EQ(sound.Loops(), -1);
  sound.Loop(false);
  RunSeconds(0.6);
  EXPECT_FALSE(sound.IsPlaying());
  EXPECT_EQ(completed, 1);
}

TEST_F(PlaybackTest, ALoopNeverCompletesButTellsItsStop) {
  // The test runs as the editor, where a completion listener on a loop is reported as an error.
  harness.SetPlatform(Engine::RuntimePlatform::LinuxEditor);
  AddClip("tone", 0.25);
  bool completed = false;
  bool stopped = false;
  const PlayingSound sound = AudioController::PlaySound("tone", StreamGroup::FX, 1, true);
  sound.OnComplete([&] { completed = true; }).OnStop([&] { stopped = true; });
  EXPECT_TRUE(
      harness.Log().ContainsSubstring(LogType::Error, PlayingSound::wrongOnCompleteSubscribe));
  // Four rounds of the clip, none of which may count as its completion.
  RunSeconds(1);
  sound.Stop();
  EXPECT_FALSE(completed);
  EXPECT_TRUE(stopped);
}

TEST_F(PlaybackTest, TheTimeLeftFollowsThePitch) {
  AddClip("tone", 1);
  // At twice the speed a clip of 1 second takes 0.5, so after 0.25 another 0.25 is left, and 0.3
  // more goes past the end.
  const PlayingSound sound = AudioControllerBase::Play({"tone"}).Pitch(2).Start();
  RunSeconds(0.25);
  EXPECT_NEAR(sound.TimeLeft(), 0.25, 0.01);
  RunSeconds(0.3);
  EXPECT_FALSE(sound.IsPlaying());
}

// Mended: a pitch of 0 gave an infinite time left and a pitch below 0 a negative one.
TEST_F(PlaybackTest, APitchOfZeroOrBelowGivesTheTimeLeftAtNormalSpeed) {
  AddClip("tone", 1);
  // NaN compares false with everything, so a plain check for a pitch of zero or below would let it
  // through.
  for (const float pitch : {0.0f, -0.0f, -2.0f, std::numeric_limits<float>::quiet_NaN()}) {
    SCOPED_TRACE(pitch);
    // This overload returns the time left, not a handle; the null stands for no source of the
    // caller's own.
    EXPECT_NEAR(AudioController::PlaySound("tone", nullptr, StreamGroup::VOICE, 1, false, pitch), 1,
                1e-3);
    const PlayingSound sound = AudioController::PlaySound("tone");
    RunSeconds(0.25);
    // The pitch changes after 0.25 seconds at normal speed, so 0.75 of the clip is left and is
    // given as if the pitch were 1.
    sound.Pitch(pitch);
    EXPECT_NEAR(sound.TimeLeft(), 0.75, 0.02);
    // No handle came back for the voice sound, so its whole group is released before the next
    // pitch is tried.
    AudioController::Release(StreamGroup::VOICE);
    sound.Stop();
  }
}

TEST_F(PlaybackTest, AGroupCanFollowTheTimeScale) {
  AddClip("long", 3);
  AudioStreamContainer& fx = Fx();
  fx.SetHandleTimeScale(true);
  // The pitch given to the source is the sound's own times the time scale, 1.5 * 0.5 = 0.75. A
  // sound that ignores the pause is left out of this and stays at 1.
  const PlayingSound scaled = AudioControllerBase::Play({"long"}).Pitch(1.5f).Start();
  const PlayingSound free = AudioControllerBase::Play({"long"}).IgnorePause(true).Start();
  Engine::Time::SetTimeScale(0.5f);
  harness.RunFrames(1);
  EXPECT_FLOAT_EQ(StreamOf(scaled).Source()->Pitch(), 0.75f);
  EXPECT_FLOAT_EQ(StreamOf(free).Source()->Pitch(), 1);
  // Switching it off puts the sound's own pitch back at once; the frame run afterwards shows that
  // nothing scales it again.
  fx.SetHandleTimeScale(false);
  EXPECT_FLOAT_EQ(StreamOf(scaled).Source()->Pitch(), 1.5f);
  harness.RunFrames(1);
  EXPECT_FLOAT_EQ(StreamOf(scaled).Source()->Pitch(), 1.5f);
}

TEST_F(PlaybackTest, AChannelOnItsOwnSourceLeavesTheGroupWhenItStops) {
  AddClip("tone", 1);
  // The source belongs to the caller's object and not to the pool.
  auto& source = Engine::SceneObject::Create("Speaker").AddComponent<Engine::AudioSource>();
  bool completed = false;
  const float time_left = AudioController::PlaySound("tone", &source, StreamGroup::VOICE, 1, false,
                                                     1, [&] { completed = true; });
  EXPECT_NEAR(time_left, 1, 1e-3);
  EXPECT_TRUE(source.IsPlaying());
  AudioStreamContainer& voice = AudioController::GetGroup(StreamGroup::VOICE);
  ASSERT_EQ(voice.Elements().size(), 1u);
  EXPECT_TRUE(voice.Elements().front()->IsAttachedTo(&source.Owner()));
  RunSeconds(1.1);
  EXPECT_TRUE(completed);
  // A pooled channel would be kept for the next sound. This one is tied to the caller's source, so
  // it leaves the group and GetEmpty must not hand it out again.
  EXPECT_TRUE(voice.Elements().empty());
  EXPECT_FALSE(
      AudioController::GetGroup(StreamGroup::VOICE).GetEmpty()->IsAttachedTo(&source.Owner()));
  EXPECT_FLOAT_EQ(AudioController::PlaySound("nothing at all", &source), 0.1f);
}

TEST_F(PlaybackTest, StartOnlySettingsAreRefusedOnceTheSoundPlays) {
  AddClip("long", 3);
  AudioHandler request = AudioControllerBase::Play({"long"});
  const PlayingSound sound = request.Start();
  // The first four choose how the sound is started and are refused with an error; volume and pitch
  // are passed on to the running channel.
  request.Group(1).IgnorePause(true).Intervals({1}).AllowDuplicate(false).Volume(0.5f).Pitch(1.25f);
  for (const char* setting : {"Group", "Ignore Pause", "Intervals", "AllowDuplicate"})
    EXPECT_TRUE(Logged(LogType::Error,
                       std::string("Audio ► Can't be changed ") + setting + " after start"));
  EXPECT_FLOAT_EQ(StreamOf(sound).VolumeSelf(), 0.5f);
  EXPECT_FLOAT_EQ(StreamOf(sound).PitchSelf(), 1.25f);
  // A single clip that is no sequence, still found in the FX group, shows that the refused
  // Intervals and Group had no effect.
  EXPECT_FALSE(sound.IsSequence());
  EXPECT_TRUE(Fx().IsSoundPlaying("long"));
}

TEST_F(PlaybackTest, TheExtensionSettersConfigureARequestBeforeItStarts) {
  AddClip("long", 3);
  AudioHandler request = AudioControllerBase::Play({"long", "long"});
  AudioHandlerExtensions::SetGroup(request, StreamGroup::VOICE);
  AudioHandlerExtensions::SetVolume(request, 0.5f);
  AudioHandlerExtensions::SetPitch(request, 1.25f);
  AudioHandlerExtensions::SetIgnorePause(request, true);
  AudioHandlerExtensions::SetIntervals(request, {2});
  AudioHandlerExtensions::SetMixerGroup(request, 3);
  // Each clip takes 3 / 1.25 = 2.4 seconds and a frame, on top of the fixed 0.1. What remains of
  // the full length is the interval of 2, which the pitch does not shorten.
  const float clips = 0.1f + 2 * (3 / 1.25f + Engine::Time::DeltaTime());  // pitch shortens
  EXPECT_NEAR(request.CalculateFullLength() - clips, 2, 1e-4);
  // The group follows the time scale here, so the sound staying out of it below is due to
  // IgnorePause alone.
  AudioHandlerExtensions::Container(StreamGroup::VOICE).SetHandleTimeScale(true);
  const PlayingSound sound = request.Start();
  const AudioStream& stream = StreamOf(sound);
  EXPECT_EQ(&stream.Container(), &AudioController::GetGroup(StreamGroup::VOICE));
  EXPECT_FLOAT_EQ(stream.VolumeSelf(), 0.5f);
  EXPECT_FLOAT_EQ(stream.PitchSelf(), 1.25f);
  EXPECT_FALSE(stream.FollowsTimeScale()) << "ignores the pause";
  EXPECT_TRUE(stream.IsSequence());
  ASSERT_TRUE(stream.Source());
  EXPECT_EQ(stream.Source()->OutputGroup(), 3);
}

TEST_F(PlaybackTest, AddedIntervalsAddUpWhereBothHaveOne) {
  AddClip("a", 1);
  struct Case {
    std::vector<float> before;
    std::vector<float> added;
    float pauses;
  };
  const std::vector<Case> cases = {
      {{}, {10, 20}, 30}, {{1, 2, 4}, {10, 20}, 37}, {{1}, {10, 20}, 11}, {{1, 2}, {}, 3}};
  for (const Case& c : cases) {
    AudioHandler request = AudioControllerBase::Play({"a", "a", "a"});
    request.Intervals(c.before).AddIntervals(c.added);
    const float clips = 0.1f + 3 * (1 + Engine::Time::DeltaTime());
    EXPECT_NEAR(request.CalculateFullLength() - clips, c.pauses, 1e-4);
    // The request is only measured and never started, which would otherwise be reported when it is
    // destroyed.
    request.DisableWarning();
  }
}

TEST_F(PlaybackTest, TheEditorPointsAtARequestThatWasNeverStarted) {
  harness.SetPlatform(Engine::RuntimePlatform::LinuxEditor);
  AddClip("a", 1);
  { AudioControllerBase::Play({"a"}).Loop(true); }
  EXPECT_TRUE(harness.Log().ContainsSubstring(
      LogType::Error, "Sound won't be played because you did not call Start()\n"));
  // The message names the source file that made the request, so the forgotten Start can be found.
  EXPECT_TRUE(harness.Log().ContainsSubstring(LogType::Error, "PlaybackTest.cpp"));
  harness.Log().Clear();
  { AudioControllerBase::Play({"a"}).Start(); }
  { AudioControllerBase::Play({"a"}).DisableWarning(); }
  { AudioControllerBase::Play({"missing"}); }
  // Started requests and those with the warning off say nothing. The one without clips could not
  // have played anyway, so its failed lookup is the only error.
  EXPECT_EQ(harness.Log().Count(LogType::Error), 1u) << "only the lookup's line";
}

}  // namespace
}  // namespace TOLM::Audio
