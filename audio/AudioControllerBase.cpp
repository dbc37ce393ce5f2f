/*
 * Runs the shared audio state: the group containers, the master volume and pause on the listener,
 * and the flag that bars sounds during scene switches. Public calls that need this state go
 * through Initialize, which loads the stored volume, builds the groups and subscribes to scene,
 * pause and click events; EndRun undoes this so that a later call can start afresh. Play requests
 * turn clips or names into an AudioHandler, which the caller configures and starts. Scene loader
 * events close and reopen the flag that IsValidPlay reports.
 */
#include "audio/AudioControllerBase.h"

#include "ads/AdsInterop.h"
#include "audio/SoundLookup.h"
#include "audio/SoundQueue.h"
#include "audio/StreamGroup.h"
#include "audio/Vibration.h"
#include "engine/audio/AudioListener.h"
#include "engine/content/PrefsStore.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/runtime/RunState.h"
#include "foundation/NextFrameCall.h"
#include "foundation/TOLMSettings.h"
#include "scenes/SceneLoaderBase.h"
#include "ui/ClickFeedback.h"
#include "ui/PauseManager.h"

namespace TOLM::Audio {

std::vector<std::shared_ptr<AudioStreamContainer>> AudioControllerBase::groups_;
bool AudioControllerBase::valid_play_ = true;
bool AudioControllerBase::initialized_ = false;
const Engine::RunState::Registration kRunState{Engine::RunLayer::Audio, "AudioControllerBase",
                                               &AudioControllerBase::EndRun};

namespace {

constexpr const char* kTag = "Audio ► ";
constexpr const char* kEditorTag = "<color=#9200E1><b>Audio ► </b></color>";
// Strictly below: a master volume of 0.005 silences ads, 0.01 does not.
constexpr float kAdsMutedBelow = 0.01f;

using SceneManagement::SceneLoaderBase;

}  // namespace

// --- start and end of the run ------------------------------------------------------------------

namespace {

// Button clicks are heard while the game is paused.
void PlayClickSound(const std::string& name) {
  AudioControllerBase::PlayNamed(name).IgnorePause(true).Start();
}

}  // namespace

void AudioControllerBase::Initialize() {
  if (initialized_) return;
  // Set before the work below, so that a nested call to Initialize returns at once instead of
  // building the groups and subscribing twice.
  initialized_ = true;
  valid_play_ = true;
  // With no stored volume the game starts at full volume.
  const float volume = Engine::PrefsStore::GetFloat(kMainVolumeKey, 1);
  Engine::AudioListener::SetVolume(volume);
  Engine::AudioListener::SetPaused(false);
  ADS::Core::AdsInterop::SetMutedAdSounds(volume < kAdsMutedBelow);
  CreateGroups();
  SubscribeSceneLoader(true);
  PauseManager::OnPause(&AudioControllerBase::Pause);
  ClickFeedback::play_ignoring_pause = &PlayClickSound;
  ClickFeedback::vibrate = &Vibration::Vibrate;
}

void AudioControllerBase::CreateGroups() {
  const auto& settings = TOLMSettings::settings().audio_groups;
  // The position in the settings becomes the group's index, the one GetGroup takes and
  // StreamGroup's numbers refer to. Reordering the settings would send sounds to other groups.
  for (std::size_t i = 0; i < settings.size(); ++i)
    groups_.push_back(AudioStreamContainer::Create(
        AudioGroupSettings::GetDefaultNameGroup(static_cast<int>(i)), settings[i]));
}

void AudioControllerBase::SubscribeSceneLoader(bool subscribe) {
  SceneLoaderBase::OnScreenObscured(&OnSceneTransitionStart, subscribe);
  SceneLoaderBase::OnLoadProgressChange(&OnSceneLoadProgressChange, subscribe);
}

void AudioControllerBase::EndRun() {
  // If audio was never used, nothing was subscribed or created, so there is nothing to undo.
  if (!initialized_) return;
  SubscribeSceneLoader(false);
  PauseManager::OnPause(&AudioControllerBase::Pause, false);
  ClickFeedback::play_ignoring_pause = nullptr;
  ClickFeedback::vibrate = nullptr;
  // The containers are shared, so one may outlive the clearing of this list in someone else's
  // hands; each is detached first.
  for (const auto& group : groups_) group->Detach();
  groups_.clear();
  valid_play_ = true;
  // Lets the next request initialize again, with the volume and group settings read anew.
  initialized_ = false;
}

// --- play requests -----------------------------------------------------------------------------

AudioHandler AudioControllerBase::Play(std::span<const Clip> clips, Engine::SourceLocation where) {
  Initialize();
  if (clips.empty()) {
    LogMessage("ArgumentNull - AudioClips can not be empty!", true);
    // An empty request still yields a handler, so the caller's chain of setters and Start needs no
    // check.
    return AudioHandler({}, where);
  }
  return AudioHandler(ClipList(clips), where);
}

AudioHandler AudioControllerBase::Play(const std::vector<std::string>& names,
                                       Engine::SourceLocation where) {
  Initialize();
  if (names.empty()) {
    LogMessage("ArgumentNull - Audio clip names can not be empty!", true);
    return AudioHandler({}, where);
  }
  // A single name skips the queue and is looked up as a sound, so the pause syntax applies only to
  // lists of two or more.
  if (names.size() == 1) return PlayNamed(names.front(), where);
  SoundQueue queue = SoundQueue::Resolve(names);
  if (queue.clips.empty()) {
    LogMessage("No sound was found for a queue! Sound Names: " + SoundQueue::Join(names), true);
    return AudioHandler({}, where);
  }
  AudioHandler handler(ClipList(std::move(queue.clips)), where);
  handler.Intervals(std::move(queue.intervals));
  return handler;
}

AudioHandler AudioControllerBase::PlayNamed(std::string_view name, Engine::SourceLocation where) {
  Initialize();
  Clip clip = SoundLookup::GetSound(name);
  // A name that finds no clip gives a handler with an empty list rather than an exception.
  return AudioHandler(clip ? ClipList(std::move(clip)) : ClipList(), where);
}

PlayingSound AudioControllerBase::PlayMusic(const std::string& name, float volume, bool loop) {
  return PlayNamed(name)
      .Group(static_cast<int>(StreamGroup::MUSIC))
      .Volume(volume)
      .AllowDuplicate(false)
      .Loop(loop)
      .Start();
}

// --- master volume and pause -------------------------------------------------------------------

// The stored choice is saved at the next frame: a phone usually kills the game instead of
// letting it quit, and the store would otherwise be written only on quit.
void AudioControllerBase::SetVolume(float volume, bool save_prefs) {
  Initialize();
  Engine::AudioListener::SetVolume(volume);
  // An unsaved change stops here, so it leaves the ads' mute state alone as well as the store.
  if (!save_prefs) return;
  // Read back from the listener, so the store and the ads follow the volume actually in force
  // rather than the argument.
  const float stored = Engine::AudioListener::Volume();
  Engine::PrefsStore::SetFloat(kMainVolumeKey, stored);
  NextFrameCall::SavePrefs();
  ADS::Core::AdsInterop::SetMutedAdSounds(stored < kAdsMutedBelow);
}

void AudioControllerBase::Mute(bool main_mute, bool save_prefs) {
  // Unmuting goes to full volume; the level from before the mute is not remembered.
  SetVolume(main_mute ? 0.0f : 1.0f, save_prefs);
}

bool AudioControllerBase::IsMuted() {
  Initialize();
  // Exactly zero counts as muted. At 0.005 ads are silenced, yet this returns false.
  return Engine::AudioListener::Volume() == 0;
}

void AudioControllerBase::Pause(bool param) {
  Initialize();
  Engine::AudioListener::SetPaused(param);
}

// --- groups ------------------------------------------------------------------------------------

void AudioControllerBase::SetSoundsVolume(float volume, bool save_prefs) {
  for (const auto& group : GetGroups(false)) group->SetVolume(volume, save_prefs);
}

void AudioControllerBase::SetMusicVolume(float volume, bool save_prefs) {
  for (const auto& group : GetGroups(true)) group->SetVolume(volume, save_prefs);
}

void AudioControllerBase::MuteAllStreams(bool mute, bool save_prefs) {
  for (const auto& group : GetGroups()) group->Mute(mute, save_prefs);
}

void AudioControllerBase::ReleaseLeaveMusic() {
  for (const auto& group : GetGroups(false)) group->StopSounds(0);
}

AudioStreamContainer& AudioControllerBase::GetGroup(int index) {
  Initialize();
  // With three groups the valid indexes are 0 to 2; with none configured every index throws.
  if (index < 0 || static_cast<std::size_t>(index) >= groups_.size())
    throw std::out_of_range("Audio group index " + std::to_string(index) +
                            " is outside the configured groups");
  return *groups_[static_cast<std::size_t>(index)];
}

const std::vector<std::shared_ptr<AudioStreamContainer>>& AudioControllerBase::GetGroups() {
  Initialize();
  return groups_;
}

// Builds a new list that shares ownership of the containers, so it stays usable even if the groups
// are cleared while a caller walks it.
std::vector<std::shared_ptr<AudioStreamContainer>> AudioControllerBase::GetGroups(bool music_like) {
  std::vector<std::shared_ptr<AudioStreamContainer>> found;
  for (const auto& group : GetGroups())
    if (group->IsMusicLike() == music_like) found.push_back(group);
  return found;
}

// --- scene switches ----------------------------------------------------------------------------

void AudioControllerBase::OnSceneTransitionStart() {
  // Music-like groups are left playing, so music carries on across the switch while other sounds
  // stop and the flag closes.
  ReleaseLeaveMusic();
  valid_play_ = false;
}

void AudioControllerBase::OnSceneLoadProgressChange(float progress) {
  // Sounds are allowed again past the halfway mark, before loading ends: 0.5 still refuses, 0.51
  // allows.
  valid_play_ = progress > 0.5f;
}

bool AudioControllerBase::IsValidPlay() {
  Initialize();
  // Reopens the flag when no level is loading any more, so a switch that never reported progress
  // above one half cannot leave the game silent.
  if (!valid_play_ && !SceneLoaderBase::IsLoadingLevel()) valid_play_ = true;
  return valid_play_;
}

void AudioControllerBase::LogMessage(const std::string& msg, bool error) {
  const char* tag = Engine::Application::IsEditor() ? kEditorTag : kTag;
  // Errors are logged whatever the debug setting says.
  if (error)
    Engine::Log::Error(tag + msg);
  else if (TOLMSettings::settings().audio_controller_debug)
    Engine::Log::Info(tag + msg);
}

}  // namespace TOLM::Audio
