/*
 * Gives game code static calls to play, stop, mute and set the volume of sounds by stream group,
 * with no object to create. The play overloads differ in how the sound is given and in whether a
 * source is named: without one the caller gets a PlayingSound, with one only a number of seconds.
 * Group defaults to FX for playing, while the other calls need it spelled out.
 */
#pragma once
#include <span>
#include <string>
#include <vector>

#include "audio/AudioStreamContainer.h"
#include "audio/AudioTypes.h"
#include "audio/PlayingSound.h"
#include "audio/StreamGroup.h"

namespace Engine {
class AudioSource;
}

namespace TOLM::Audio {

// The game's way to its sounds: every operation works on the group it names.
class AudioController {
 public:
  using Group = StreamGroup;

  static PlayingSound PlaySound(const std::string& snd_name, Group group = Group::FX,
                                float volume_override = 1.0f, bool loop = false);
  static PlayingSound PlaySound(Clip clip, Group group = Group::FX, float volume_override = 1.0f,
                                bool loop = false);
  // The clips form one request; `intervals` is taken by value and moved into it, so a caller can
  // move its own list in.
  static PlayingSound PlaySound(std::span<const Clip> clips, Group group = Group::FX,
                                std::vector<float> intervals = {}, float volume_override = 1.0f,
                                bool loop = false);
  // With `interval` > 0, that pause comes before each name.
  static PlayingSound PlaySound(const std::vector<std::string>& snd_names, Group group = Group::FX,
                                float interval = 0, float volume_override = 1.0f,
                                bool loop = false);

  // The same on `custom_src` when given; the result is the time left of the started sound
  // (0.1 when nothing plays).
  static float PlaySound(const std::string& snd_name, Engine::AudioSource* custom_src,
                         Group group = Group::FX, float volume_override = 1.0f, bool loop = false,
                         float pitch = 1.0f, Callback on_complete = {});
  static float PlaySound(Clip clip, Engine::AudioSource* custom_src, Group group = Group::FX,
                         float volume_override = 1.0f, bool loop = false, float pitch = 1.0f,
                         Callback on_complete = {});
  static float PlaySound(std::span<const Clip> clips, Engine::AudioSource* custom_src,
                         Group group = Group::FX, std::vector<float> intervals = {},
                         float volume_override = 1.0f, bool loop = false, float pitch = 1.0f,
                         Callback on_complete = {});
  static float PlaySound(const std::vector<std::string>& snd_names, Engine::AudioSource* custom_src,
                         Group group = Group::FX, float interval = 0, float volume_override = 1.0f,
                         bool loop = false, float pitch = 1.0f, Callback on_complete = {});

  static int StopSound(const std::string& snd_name, Group group);
  static bool IsSoundPlaying(const std::string& snd_name, Group group);
  static void Release(Group group);
  // Kept for later runs only when `save_settings` is true, unlike EnableMusic.
  static void MuteStreams(Group group, bool param, bool save_settings = false);
  // Saved.
  static void EnableMusic(bool param);
  // Not saved, as with the two overloads below.
  static void SetStreamsVolume(float volume, Group group);
  static void SetStreamsVolume(Group group, float volume);
  // Sets all music-like groups when `is_music` is true, otherwise all the others.
  static void SetStreamsVolume(float volume, bool is_music);
  static float GetStreamVolume(Group group);
  // The same value as GetStreamVolume.
  static float GetGroupVolume(Group group);
  // Throws std::out_of_range for a group without configured settings. Do not keep the reference
  // past the end of the run, when the base lets its containers go.
  static AudioStreamContainer& GetGroup(Group group);
};

}  // namespace TOLM::Audio
