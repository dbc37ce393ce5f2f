/*
 * Turns the game's sound calls into requests on AudioControllerBase. A play call obtains an
 * AudioHandler there, gives it the group, volume and looping, and starts it; the overloads with a
 * custom source add pitch and a completion callback and hand back the time left. Calls on one
 * group find its container through GetGroup. Nothing is stored here, and the base sets audio up on
 * the first request.
 */
#include "audio/AudioController.h"

#include "audio/AudioControllerBase.h"

namespace TOLM::Audio {
namespace {

// The enumerator's number is the position in the base's group list, so the order of StreamGroup
// has to match the order of the configured audio groups.
int Index(StreamGroup group) {
  return static_cast<int>(group);
}

// The setters change the given handler in place, so a caller may ignore the returned reference and
// carry on with its own handler.
AudioHandler& Configure(AudioHandler& handler, StreamGroup group, float volume, bool loop) {
  return handler.Group(Index(group)).Volume(volume).Loop(loop);
}

AudioHandler NamesRequest(const std::vector<std::string>& names, StreamGroup group, float interval,
                          float volume, bool loop) {
  AudioHandler handler = AudioControllerBase::Play(names);
  Configure(handler, group, volume, loop);
  // One equal pause per name: three names with 0.5 give {0.5, 0.5, 0.5}. At zero or below, the
  // handler keeps the intervals that Play worked out from the names.
  if (interval > 0) handler.AddIntervals(std::vector<float>(names.size(), interval));
  return handler;
}

float StartCustom(AudioHandler& handler, Engine::AudioSource* custom_src, float pitch,
                  Callback on_complete) {
  // The time left is read straight after the start, so it describes the sound as it begins and is
  // not updated later.
  return handler.Pitch(pitch).OnComplete(std::move(on_complete)).Start(custom_src).TimeLeft();
}

}  // namespace

PlayingSound AudioController::PlaySound(const std::string& snd_name, Group group,
                                        float volume_override, bool loop) {
  AudioHandler handler = AudioControllerBase::PlayNamed(snd_name);
  return Configure(handler, group, volume_override, loop).Start();
}

PlayingSound AudioController::PlaySound(Clip clip, Group group, float volume_override, bool loop) {
  // The parameter is viewed as a list of one, so a single clip takes the same path as a sequence.
  AudioHandler handler = AudioControllerBase::Play(std::span<const Clip>(&clip, 1));
  return Configure(handler, group, volume_override, loop).Start();
}

PlayingSound AudioController::PlaySound(std::span<const Clip> clips, Group group,
                                        std::vector<float> intervals, float volume_override,
                                        bool loop) {
  AudioHandler handler = AudioControllerBase::Play(clips);
  return Configure(handler, group, volume_override, loop).Intervals(std::move(intervals)).Start();
}

PlayingSound AudioController::PlaySound(const std::vector<std::string>& snd_names, Group group,
                                        float interval, float volume_override, bool loop) {
  return NamesRequest(snd_names, group, interval, volume_override, loop).Start();
}

float AudioController::PlaySound(const std::string& snd_name, Engine::AudioSource* custom_src,
                                 Group group, float volume_override, bool loop, float pitch,
                                 Callback on_complete) {
  AudioHandler handler = AudioControllerBase::PlayNamed(snd_name);
  Configure(handler, group, volume_override, loop);
  return StartCustom(handler, custom_src, pitch, std::move(on_complete));
}

float AudioController::PlaySound(Clip clip, Engine::AudioSource* custom_src, Group group,
                                 float volume_override, bool loop, float pitch,
                                 Callback on_complete) {
  AudioHandler handler = AudioControllerBase::Play(std::span<const Clip>(&clip, 1));
  Configure(handler, group, volume_override, loop);
  return StartCustom(handler, custom_src, pitch, std::move(on_complete));
}

float AudioController::PlaySound(std::span<const Clip> clips, Engine::AudioSource* custom_src,
                                 Group group, std::vector<float> intervals, float volume_override,
                                 bool loop, float pitch, Callback on_complete) {
  AudioHandler handler = AudioControllerBase::Play(clips);
  Configure(handler, group, volume_override, loop).Intervals(std::move(intervals));
  return StartCustom(handler, custom_src, pitch, std::move(on_complete));
}

float AudioController::PlaySound(const std::vector<std::string>& snd_names,
                                 Engine::AudioSource* custom_src, Group group, float interval,
                                 float volume_override, bool loop, float pitch,
                                 Callback on_complete) {
  AudioHandler handler = NamesRequest(snd_names, group, interval, volume_override, loop);
  return StartCustom(handler, custom_src, pitch, std::move(on_complete));
}

int AudioController::StopSound(const std::string& snd_name, Group group) {
  return GetGroup(group).StopSound(snd_name, 0);
}

bool AudioController::IsSoundPlaying(const std::string& snd_name, Group group) {
  return GetGroup(group).IsSoundPlaying(snd_name, false);
}

void AudioController::Release(Group group) {
  // The same zero with which the base's ReleaseLeaveMusic stops sounds at once.
  GetGroup(group).StopSounds(0);
}

void AudioController::MuteStreams(Group group, bool param, bool save_settings) {
  GetGroup(group).Mute(param, save_settings);
}

void AudioController::EnableMusic(bool param) {
  // The flag is inverted: EnableMusic(false) mutes the music group. Only MUSIC is touched, not
  // other groups that count as music-like.
  GetGroup(Group::MUSIC).Mute(!param, true);
}

void AudioController::SetStreamsVolume(float volume, Group group) {
  // The false keeps the new volume out of the saved preferences.
  GetGroup(group).SetVolume(volume, false);
}

void AudioController::SetStreamsVolume(Group group, float volume) {
  SetStreamsVolume(volume, group);
}

// Reaches every group whose IsMusicLike matches the flag, so it can change more groups than a call
// that names MUSIC or FX.
void AudioController::SetStreamsVolume(float volume, bool is_music) {
  if (is_music)
    AudioControllerBase::SetMusicVolume(volume, false);
  else
    AudioControllerBase::SetSoundsVolume(volume, false);
}

float AudioController::GetStreamVolume(Group group) {
  return GetGroup(group).Volume();
}

float AudioController::GetGroupVolume(Group group) {
  return GetStreamVolume(group);
}

AudioStreamContainer& AudioController::GetGroup(Group group) {
  // Sets audio up if needed, and throws std::out_of_range when the project settings have no entry
  // at this group's position.
  return AudioControllerBase::GetGroup(Index(group));
}

}  // namespace TOLM::Audio
