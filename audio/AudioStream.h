#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "audio/AudioTypes.h"
#include "audio/PlayingSound.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineScheduler.h"
#include "foundation/SafeEvent.h"

namespace Engine {
class SceneObject;
}

namespace TOLM::Audio {

class AudioHandler;
class AudioSequenceStream;
class AudioStreamContainer;
class SoundStopMonitor;

// One playback channel: an engine audio source bound to a group. Plays a single clip (with an
// end monitor) or a sequence, fades its volume and follows the time scale when the group asks.
class AudioStream : public std::enable_shared_from_this<AudioStream> {
 public:
  // What the time left reads when nothing plays.
  static constexpr float kNoTimeLeft = 0.1f;

  // A channel on `src`, bound to the group.
  static std::shared_ptr<AudioStream> Create(Engine::AudioSource& src,
                                             std::shared_ptr<AudioStreamContainer> container);

  // Starts what the request asks for; `firstOnly` plays its first clip as a single sound.
  PlayingSound Play(AudioHandler& handler, bool firstOnly);

  void SetVolume(float volume);
  void SetPitch(float pitch);
  void SetLoops(int repeats);
  void SetOutputMixerGroup(int group);
  int Loops() const;
  float GetTimeLeft() const;
  bool IsSequence() const { return sequence_playing_ != nullptr; }
  bool IsRunningSequence(const AudioSequenceStream* sequence) const {
    return sequence && sequence_playing_.get() == sequence;
  }
  bool IsPlayingClip(std::string_view name, bool searchInWholeSequence) const;
  bool IsAttachedTo(const Engine::SceneObject* object) const;

  void StartSoundStopMonitor();
  void KillSoundStopMonitor();
  // Towards `target` (clamped to 0..1) over `duration`; at once (unclamped) when not positive.
  void SetSmoothVolume(float duration, float target, Callback callback);

  // Fades out, then stops; a sound that does not loop fades over at most its time left.
  void Stop(float fade_duration);
  // At once: stop listeners run, completion listeners do not.
  void Stop();
  // The natural end: stop listeners first, then completion listeners.
  void CompleteStream();

  std::string GetClipName() const;
  // "Audio: <object> [<clip>] <message>"; informational lines only with the audio debug switch.
  void LogClip(std::string_view message, bool error = false) const;

  bool IsPlaying() const { return playing_; }
  explicit operator bool() const { return static_cast<bool>(src_); }
  Engine::AudioSource* Source() const { return src_.Get(); }
  AudioStreamContainer& Container() const { return *container_; }
  float VolumeSelf() const { return volume_self_; }
  float PitchSelf() const { return pitch_self_; }
  bool HasCompleteListeners() const { return !on_complete_.empty(); }
  void AddCompleteAction(Callback action);
  void OnStop(SafeEvent<>::Handler handler) { on_stop_ += std::move(handler); }
  void RemoveStopListener(const SafeEvent<>::Handler& handler) { on_stop_ -= handler; }
  // Those told when the channel stops, the handles on it among them.
  std::size_t StopListenerCount() const { return on_stop_.Count(); }
  // The group follows the time scale and the source is held by the listener's pause.
  bool FollowsTimeScale() const;
  // The source pitch: the channel's own, times the time scale when following it.
  void ApplyPitch();

 private:
  AudioStream(Engine::AudioSource& src, std::shared_ptr<AudioStreamContainer> container);

  void PlaySingle(const AudioHandler& handler);
  void PlaySequence(const AudioHandler& handler);
  void CancelFade();
  void StopSequence();
  static Engine::Routine Fade(std::shared_ptr<AudioStream> self, float target, float duration,
                              Callback done);

  Engine::Ref<Engine::AudioSource> src_;
  std::shared_ptr<AudioStreamContainer> container_;
  bool playing_ = false;
  float volume_self_ = 1;
  float pitch_self_ = 1;
  std::vector<Callback> on_complete_;
  SafeEvent<> on_stop_;
  std::shared_ptr<AudioSequenceStream> sequence_playing_;
  Engine::RoutineHandle sequence_routine_;
  std::shared_ptr<SoundStopMonitor> stop_monitor_;
  Engine::RoutineHandle sound_stop_monitor_;
  Engine::RoutineHandle smooth_volume_change_action_;
};

}  // namespace TOLM::Audio
