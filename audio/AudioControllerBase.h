#pragma once
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/SourceLocation.h"

#include "audio/AudioHandler.h"
#include "audio/AudioStreamContainer.h"
#include "audio/AudioTypes.h"
#include "audio/PlayingSound.h"

namespace TOLM::Audio {

// The core of the audio controller: the groups of the project setting `audio_groups`, the
// master volume ("TOLMMainVolume") and pause, play requests by clip or by name, and the rule
// that refuses new sounds while a scene switch has the screen dark. Starts on first use.
class AudioControllerBase {
 public:
  static constexpr const char* kMainVolumeKey = "TOLMMainVolume";

  static AudioHandler Play(std::span<const Clip> clips,
                           Engine::SourceLocation where = Engine::SourceLocation::current());
  // Names starting with "||" are pauses in seconds between the clips of a sequence.
  static AudioHandler Play(const std::vector<std::string>& names,
                           Engine::SourceLocation where = Engine::SourceLocation::current());
  // One clip by name.
  static AudioHandler PlayNamed(std::string_view name,
                                Engine::SourceLocation where = Engine::SourceLocation::current());
  // Music already playing under that name keeps playing, with the new volume and looping.
  static PlayingSound PlayMusic(const std::string& name, float volume = 1.0f, bool loop = true);

  static void SetVolume(float volume, bool save_prefs = false);
  static void Mute(bool main_mute, bool save_prefs = false);
  static bool IsMuted();
  static void Pause(bool param);
  static void SetSoundsVolume(float volume, bool save_prefs = false);
  static void SetMusicVolume(float volume, bool save_prefs = false);
  static void MuteAllStreams(bool mute, bool save_prefs = false);
  // Stops at once every sound that is not music.
  static void ReleaseLeaveMusic();

  // Throws std::out_of_range for an index outside the groups.
  static AudioStreamContainer& GetGroup(int index);
  static const std::vector<std::shared_ptr<AudioStreamContainer>>& GetGroups();
  static std::vector<std::shared_ptr<AudioStreamContainer>> GetGroups(bool music_like);

  static bool IsValidPlay();
  // "Audio ► " + message; informational lines only with `audio_controller_debug`.
  static void LogMessage(const std::string& msg, bool error = false);

  static void Initialize();
  static bool IsInitialized() { return initialized_; }
  // The end of the run: groups, channels and subscriptions go.
  static void EndRun();

 private:
  static void CreateGroups();
  static void OnSceneTransitionStart();
  static void OnSceneLoadProgressChange(float progress);
  static void SubscribeSceneLoader(bool subscribe);

  static std::vector<std::shared_ptr<AudioStreamContainer>> groups_;
  static bool valid_play_;
  static bool initialized_;
};

}  // namespace TOLM::Audio
