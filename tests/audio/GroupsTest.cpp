/*
 * Plays short made-up clips and checks the FX, VOICE and MUSIC groups behind the controller:
 * volume, mute, reuse of channels and lookup by name. The controller and the group objects work on
 * the same state, so the tests often set on one side and read on the other, down to a channel's
 * Source() and the stored prefs. Start() comes before sounds are played, and UseSettings() before
 * Start().
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "audio/AudioController.h"
#include "audio/AudioControllerBase.h"
#include "audio/AudioStream.h"
#include "audio/Common.h"
#include "audio/StreamGroup.h"
#include "engine/content/PrefsStore.h"
#include "engine/platform/RuntimePlatform.h"
#include "tests/audio/AudioFixture.h"

namespace TOLM::Audio {
namespace {

using Engine::LogType;
using Engine::PrefsStore;

class GroupsTest : public AudioFixture {
 protected:
  AudioStreamContainer& Fx() { return AudioController::GetGroup(StreamGroup::FX); }
};

TEST_F(GroupsTest, GroupsFollowTheSettingsAndLiveOnPersistentHolders) {
  Start();
  const auto& groups = AudioControllerBase::GetGroups();
  ASSERT_EQ(groups.size(), 3u);
  const std::vector<std::string> names = {"FX", "VOICE", "MUSIC"};
  for (std::size_t i = 0; i < groups.size(); ++i) {
    SCOPED_TRACE(names[i]);
    EXPECT_EQ(groups[i]->Name(), names[i]);
    // The index doubles as the StreamGroup value, so 2 is MUSIC, the one group that is both
    // music-like and solo.
    EXPECT_EQ(groups[i]->IsMusicLike(), i == 2);
    EXPECT_EQ(groups[i]->Solo(), i == 2);
    EXPECT_EQ(Common::IsMusicLikeGroup(static_cast<StreamGroup>(i)), i == 2);
    EXPECT_EQ(Common::IsSoloGroup(static_cast<StreamGroup>(i)), i == 2);
    ASSERT_TRUE(groups[i]->SourceHolder());
    EXPECT_EQ(groups[i]->SourceHolder()->Name(), "[" + names[i] + "] AudioSources");
    EXPECT_TRUE(groups[i]->SourceHolder()->IsPersistent());
  }
  EXPECT_FLOAT_EQ(groups[0]->Settings().volume_multiplier, 0.8f);
  EXPECT_EQ(AudioControllerBase::GetGroups(true).size(), 1u);
  // Three groups make 0 to 2 the valid indexes; the neighbours on both sides throw.
  EXPECT_THROW(AudioControllerBase::GetGroup(3), std::out_of_range);
  EXPECT_THROW(AudioControllerBase::GetGroup(-1), std::out_of_range);
}

TEST_F(GroupsTest, GroupNamesBeyondTheKnownOnesCarryTheirIndex) {
  const std::vector<std::pair<int, std::string>> cases = {
      {0, "FX"}, {1, "VOICE"}, {2, "MUSIC"}, {3, "Id 3"}, {12, "Id 12"}, {-1, "Id -1"}};
  for (const auto& [index, name] : cases)
    EXPECT_EQ(AudioGroupSettings::GetDefaultNameGroup(index), name);
}

TEST_F(GroupsTest, GroupVolumeScalesEveryChannelAndIsStoredWhenAsked) {
  Start();
  AddClip("hum", 2);
  const PlayingSound sound = AudioController::PlaySound("hum", StreamGroup::FX, 0.5f);
  std::vector<float> heard;
  Fx().OnGroupVolumeChanged([&](float factor) { heard.push_back(factor); });
  // Throws on the change below. The group must log that under its own name and still finish
  // setting and storing the volume.
  Fx().OnGroupVolumeChanged([](float) { throw std::runtime_error("listener broke"); });

  Fx().SetVolume(0.25f, true);
  // Multiplier, group volume and the sound's own volume multiply: 0.8 * 0.25 * 0.5 = 0.1.
  // Listeners get the factor without the sound's part, 0.2.
  EXPECT_FLOAT_EQ(StreamOf(sound).Source()->Volume(), 0.8f * 0.25f * 0.5f);
  EXPECT_EQ(heard, std::vector<float>{0.8f * 0.25f});
  EXPECT_TRUE(harness.Log().ContainsSubstring(LogType::Exception, "Audio group FX"));
  EXPECT_FLOAT_EQ(Fx().Volume(), 0.25f) << "a failing listener does not stop the change";
  EXPECT_FLOAT_EQ(PrefsStore::GetFloat("tolmgroupvolumeFX"), 0.25f);

  // The new value can be read from the prefs at once, but the save itself comes with the next
  // frame.
  const int saves = PrefsStore::SaveCount();
  harness.RunFrames(1);
  EXPECT_EQ(PrefsStore::SaveCount(), saves + 1);

  AudioController::SetStreamsVolume(0.5f, StreamGroup::FX);
  EXPECT_FLOAT_EQ(PrefsStore::GetFloat("tolmgroupvolumeFX"), 0.25f) << "not saved unless asked";
}

TEST_F(GroupsTest, SoundAndMusicVolumesReachTheirOwnGroups) {
  Start();
  AudioControllerBase::SetSoundsVolume(0.5f);
  AudioControllerBase::SetMusicVolume(0.2f);
  EXPECT_FLOAT_EQ(AudioController::GetGroupVolume(StreamGroup::FX), 0.5f);
  EXPECT_FLOAT_EQ(AudioController::GetGroupVolume(StreamGroup::VOICE), 0.5f);
  EXPECT_FLOAT_EQ(AudioController::GetGroupVolume(StreamGroup::MUSIC), 0.2f);
  // With a flag in place of a group, true sets MUSIC and leaves FX at the 0.5 from above.
  AudioController::SetStreamsVolume(0.7f, true);
  EXPECT_FLOAT_EQ(Common::GetGroupVolume(StreamGroup::MUSIC), 0.7f);
  EXPECT_FLOAT_EQ(Common::GetGroupVolume(StreamGroup::FX), 0.5f);
}

TEST_F(GroupsTest, MuteSilencesPlayingAndLaterChannelsAndIsStored) {
  Start();
  AddClip("hum", 2);
  const PlayingSound before = AudioController::PlaySound("hum");
  // The first flag mutes, the second stores. The mute belongs to the group, so a sound started
  // later must pick it up as well.
  AudioController::MuteStreams(StreamGroup::FX, true, true);
  const PlayingSound after = AudioController::PlaySound("hum");
  EXPECT_TRUE(StreamOf(before).Source()->Mute());
  EXPECT_TRUE(StreamOf(after).Source()->Mute());
  EXPECT_EQ(PrefsStore::GetInt("tolmgroupmutedFX"), 1);
  AudioController::MuteStreams(StreamGroup::FX, false, true);
  EXPECT_FALSE(StreamOf(before).Source()->Mute());
  EXPECT_EQ(PrefsStore::GetInt("tolmgroupmutedFX"), 0);

  // Switching music off is a mute of the MUSIC group that is stored without a flag to ask for it.
  AudioController::EnableMusic(false);
  EXPECT_EQ(PrefsStore::GetInt("tolmgroupmutedMUSIC"), 1);
  EXPECT_TRUE(Common::IsGroupSettingsMuted(StreamGroup::MUSIC));
  EXPECT_FALSE(Common::IsGroupSettingsMuted(StreamGroup::VOICE));
  AudioControllerBase::MuteAllStreams(true);
  EXPECT_TRUE(Common::IsGroupSettingsMuted(StreamGroup::VOICE));
}

TEST_F(GroupsTest, IdleChannelsAreReusedAndBusyOnesAddNewOnes) {
  UseSettings({{"audio_controller_debug", true}});
  Start();
  AddClip("tick", 0.1);
  const PlayingSound first = AudioController::PlaySound("tick");
  // No frames run between the calls, so the first tick is still playing and its channel cannot be
  // taken.
  const PlayingSound second = AudioController::PlaySound("tick");
  EXPECT_NE(first.Stream(), second.Stream());
  EXPECT_EQ(Fx().Elements().size(), 2u);
  EXPECT_TRUE(Logged(LogType::Info, "Audio ► Creating new stream on group FX"));

  // Fetched before Stop(), since a sound that no longer plays may have no stream. The pointer is
  // just compared afterwards.
  AudioStream* reused = first.Stream();
  first.Stop();
  const PlayingSound third = AudioController::PlaySound("tick");
  // The second tick still holds the other channel, so the stopped one is taken and the count stays
  // at 2.
  EXPECT_EQ(third.Stream(), reused);
  EXPECT_EQ(Fx().Elements().size(), 2u);
}

TEST_F(GroupsTest, TheEditorListsTheChannelsOfAGroupThatGrowsTooLarge) {
  Start();
  harness.SetPlatform(Engine::RuntimePlatform::LinuxEditor);
  AddClip("tick", 1);
  // Each tick lasts 1 s and no frame runs, so the 17 sounds overlap and none frees a channel for
  // the next. The list must come as a single error.
  for (int i = 0; i < 17; ++i) AudioController::PlaySound("tick");
  EXPECT_TRUE(harness.Log().ContainsSubstring(
      LogType::Error,
      "Too many [16] sound streams are created for FX group.\nIt is recommended "
      "to take measures to reduce their number.\nList active streams now:\n0. tick\n"));
  EXPECT_EQ(harness.Log().Count(LogType::Error), 1u);
}

TEST_F(GroupsTest, StopSoundFindsTheNameAnywhereInASequence) {
  UseSettings({{"audio_controller_debug", true}});
  Start();
  AddClip("one", 1);
  AddClip("two", 1);
  AudioController::PlaySound("one");
  // FX now holds "one" on its own and a sequence of "one" then "two". The "two" started next is in
  // VOICE, where calls on FX must not reach it.
  const PlayingSound queue = AudioControllerBase::Play({"one", "two"}).Start();
  AudioController::PlaySound("two", StreamGroup::VOICE);

  // Names match whatever their case, here and with "Two" below.
  EXPECT_TRUE(Fx().IsSoundPlaying("ONE"));
  EXPECT_FALSE(Fx().IsSoundPlaying("two")) << "only the current clip unless asked";
  EXPECT_TRUE(Fx().IsSoundPlaying("two", true));
  EXPECT_EQ(Fx().GetPlaying("Two"), queue);
  EXPECT_FALSE(Fx().GetPlaying("three"));
  // An empty name finds nothing, and StopSound() likewise stops nothing for it, rather than
  // matching every sound.
  EXPECT_FALSE(Fx().GetPlaying(""));

  EXPECT_EQ(Fx().StopSound(""), 0);
  // The result counts the sounds stopped: one, the sequence with "two" still waiting in it. No
  // frame runs during its 0.5 s fade, so it is still there for the next call, which counts it with
  // the single "one" and gives 2.
  EXPECT_EQ(Fx().StopSound("two", 0.5f), 1);
  EXPECT_TRUE(Logged(LogType::Info, "Audio ► StopSound two with fade 0.5"));
  EXPECT_EQ(AudioController::StopSound("one", StreamGroup::FX), 2) << "the fading one too";
  EXPECT_FALSE(queue.IsPlaying());
  EXPECT_TRUE(AudioController::IsSoundPlaying("two", StreamGroup::VOICE));
}

}  // namespace
}  // namespace TOLM::Audio
