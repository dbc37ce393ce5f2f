/*
 * Runs one playback channel from Play to its end. Play copies the request's settings to the source
 * and starts either a single clip, watched by an end monitor, or a sequence routine. The channel
 * keeps its own volume and pitch apart from the group multiplier and the time scale, which are
 * applied on the way to the source. Every ending passes through Stop, which returns at once on an
 * idle channel; CompleteStream wraps it to run the completion callbacks afterwards.
 */
#include "audio/AudioStream.h"

#include <algorithm>
#include <cmath>

#include "audio/AudioHandler.h"
#include "audio/AudioSequenceStream.h"
#include "audio/AudioStreamContainer.h"
#include "audio/SoundStopMonitor.h"
#include "engine/core/SceneObject.h"
#include "engine/format/Ascii.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/time/Time.h"
#include "foundation/LogException.h"
#include "foundation/RoutineHandler.h"
#include "foundation/TOLMSettings.h"
#include "foundation/Utils.h"

namespace TOLM::Audio {
namespace {

bool IsRunning(Engine::RoutineHandle handle) {
  return handle && Engine::RoutineScheduler::Current().IsRunning(handle);
}

// A routine whose first step already ended it leaves the stored handle alone: that step may
// have started a newer one.
void KeepIfRunning(Engine::RoutineHandle& stored, Engine::RoutineHandle started) {
  if (IsRunning(started)) stored = started;
}

// Emptying the handle keeps a later call from acting on a routine that was already stopped.
void Cancel(Engine::RoutineHandle& handle) {
  RoutineHandler::Stop(handle);
  handle = {};
}

}  // namespace

AudioStream::AudioStream(Engine::AudioSource& src, std::shared_ptr<AudioStreamContainer> container)
    : src_(src), container_(std::move(container)) {}

std::shared_ptr<AudioStream> AudioStream::Create(Engine::AudioSource& src,
                                                 std::shared_ptr<AudioStreamContainer> container) {
  // The constructor is private, which rules out make_shared. The monitor and the binding follow it
  // because both need the finished shared pointer.
  std::shared_ptr<AudioStream> stream(new AudioStream(src, container));
  stream->stop_monitor_ = std::make_shared<SoundStopMonitor>(stream);
  container->BindStream(stream);
  return stream;
}

// --- starting ------------------------------------------------------------------------------

PlayingSound AudioStream::Play(AudioHandler& handler, bool firstOnly) {
  Engine::AudioSource* src = Source();
  if (!src) {
    LogClip("Play is called on null AudioSource", true);
    return PlayingSound::Empty;
  }
  // Moved one by one: the channel keeps the room of its list from sound to sound.
  on_complete_.clear();
  for (Callback& action : handler.complete_action_) on_complete_.push_back(std::move(action));
  handler.complete_action_.clear();
  // An endless sound has no natural end, so its completion callbacks would wait forever; the
  // editor reports this.
  if (Engine::Application::IsEditor() && handler.repeats_ < 0 && !on_complete_.empty())
    LogClip(PlayingSound::wrongOnCompleteSubscribe, true);
  // Listeners left from the previous sound are dropped without being called.
  on_stop_.Clear();
  // Set before the pitch, because FollowsTimeScale reads this flag when SetPitch works out the
  // source pitch.
  src->SetIgnoreListenerPause(handler.ignore_pause_);
  src->SetOutputGroup(handler.mixer_group_);
  SetPitch(handler.pitch_);
  src->SetMute(container_->IsMuted());
  // Set before playback starts: a sequence with nothing playable completes within its first step,
  // and CompleteStream ignores a channel that is not playing.
  playing_ = true;
  SetVolume(handler.volume_);
  if (firstOnly)
    PlaySingle(handler);
  else
    PlaySequence(handler);
  return PlayingSound(shared_from_this());
}

void AudioStream::PlaySingle(const AudioHandler& handler) {
  Engine::AudioSource& src = *Source();
  src.SetLoop(handler.loop_);
  src.SetClip(handler.audio_clips_.front());
  src.SetTime(0);
  src.Play();
  // A looping clip gets no monitor, as it does not end by itself.
  if (!handler.loop_) StartSoundStopMonitor();
  LogClip("Play");
}

void AudioStream::PlaySequence(const AudioHandler& handler) {
  Engine::AudioSource& src = *Source();
  // Repeats are counted by the sequence, so the source must not loop a clip.
  src.SetLoop(false);
  src.SetTime(0);
  // Stored before the routine starts, since its first step checks that the channel is running this
  // very sequence.
  sequence_playing_ = std::make_shared<AudioSequenceStream>(
      weak_from_this(), std::vector<Clip>(handler.audio_clips_.begin(), handler.audio_clips_.end()),
      handler.intervals_, handler.repeats_, handler.pitch_);
  KeepIfRunning(sequence_routine_, RoutineHandler::Start(sequence_playing_));
  if (!TOLMSettings::settings().audio_controller_debug) return;
  std::vector<std::string> names;
  for (const Clip& clip : handler.audio_clips_) names.push_back(clip ? clip->Name() : "null");
  LogClip("Playing sequence " + Utils::ConvertToString(names));
}

// --- settings while playing ----------------------------------------------------------------

void AudioStream::SetVolume(float volume) {
  // The channel's own volume is kept without the multiplier: 0.5 in a group at 0.8 puts 0.4 on the
  // source, while fades go on from 0.5.
  volume_self_ = volume;
  if (Engine::AudioSource* src = Source())
    src->SetVolume(container_->VolumeMultiplierForStreams() * volume);
}

void AudioStream::SetPitch(float pitch) {
  pitch_self_ = pitch;
  ApplyPitch();
}

bool AudioStream::FollowsTimeScale() const {
  const Engine::AudioSource* src = Source();
  return container_->HandleTimeScale() && src && !src->IgnoreListenerPause();
}

void AudioStream::ApplyPitch() {
  Engine::AudioSource* src = Source();
  if (!src) return;
  // An own pitch of 1.2 at time scale 0.5 gives 0.6; pitch_self_ stays 1.2, so calling this again
  // after a scale change does not compound it.
  src->SetPitch(FollowsTimeScale() ? pitch_self_ * Engine::Time::TimeScale() : pitch_self_);
}

void AudioStream::SetOutputMixerGroup(int group) {
  if (Engine::AudioSource* src = Source()) src->SetOutputGroup(group);
}

// A sequence takes the count as it is. A single sound can only loop endlessly, for a negative
// count, or play to its end, for 0 or 1.
void AudioStream::SetLoops(int repeats) {
  Engine::AudioSource* src = Source();
  if (sequence_playing_) {
    if (src) src->SetLoop(false);
    sequence_playing_->SetRepeats(repeats);
    return;
  }
  if (!src) return;
  if (repeats < 0) {
    src->SetLoop(true);
    // Once looping, the sound has no end left to watch for.
    KillSoundStopMonitor();
    return;
  }
  src->SetLoop(false);
  if (repeats > 1) {
    LogClip(
        "Set repetitions not supported for started single play. Try set number of repetitions "
        "before Start playback.",
        true);
    return;
  }
  StartSoundStopMonitor();
}

// A single sound reports -1 or 0, the same values that Loop stores in a request.
int AudioStream::Loops() const {
  if (sequence_playing_) return sequence_playing_->Repeats();
  const Engine::AudioSource* src = Source();
  return src && src->Loop() ? -1 : 0;
}

void AudioStream::AddCompleteAction(Callback action) {
  if (action) on_complete_.push_back(std::move(action));
}

// --- state -----------------------------------------------------------------------------------

// The rest of the clip at the channel's pitch, so a faster sound has less time left.
float AudioStream::GetTimeLeft() const {
  if (!playing_) return kNoTimeLeft;
  // A sequence reports the length computed for one whole pass, however far it has played.
  if (sequence_playing_) return sequence_playing_->Length();
  const Engine::AudioSource* src = Source();
  if (!src || !src->Clip()) return kNoTimeLeft;
  // A 10 second clip at second 4 with pitch 2 has 3 seconds left. The time scale is not counted
  // in.
  return std::max(0.0f, src->Clip()->Length() - src->Time()) / TimingRate(pitch_self_);
}

bool AudioStream::IsPlayingClip(std::string_view name, bool searchInWholeSequence) const {
  if (!playing_) return false;
  // Without the whole-sequence search, just the clip now on the source is compared.
  if (sequence_playing_ && searchInWholeSequence) return sequence_playing_->HasClip(name);
  return Engine::Ascii::EqualsIgnoreCase(GetClipName(), name);
}

bool AudioStream::IsAttachedTo(const Engine::SceneObject* object) const {
  const Engine::AudioSource* src = Source();
  return src && object && &src->Owner() == object;
}

std::string AudioStream::GetClipName() const {
  const Engine::AudioSource* src = Source();
  return src && src->Clip() ? src->Clip()->Name() : std::string();
}

void AudioStream::LogClip(std::string_view message, bool error) const {
  if (!error && !TOLMSettings::settings().audio_controller_debug) return;
  const Engine::AudioSource* src = Source();
  const std::string line = "Audio: " + (src ? src->Owner().Name() : "source is missing") + " [" +
                           GetClipName() + "] " + std::string(message);
  if (error)
    Engine::Log::Error(line);
  else
    Engine::Log::Info(line);
}

// --- end monitor and fades -------------------------------------------------------------------

void AudioStream::StartSoundStopMonitor() {
  // Keeps a single monitor per channel, so SetLoops may call this while one is already watching.
  if (IsRunning(sound_stop_monitor_)) return;
  KeepIfRunning(sound_stop_monitor_, RoutineHandler::Start(stop_monitor_, false));
}

void AudioStream::KillSoundStopMonitor() {
  Cancel(sound_stop_monitor_);
}

void AudioStream::CancelFade() {
  Cancel(smooth_volume_change_action_);
}

void AudioStream::SetSmoothVolume(float duration, float target, Callback callback) {
  // A new fade replaces the old one, whose callback is then not run.
  CancelFade();
  if (duration > 0) {
    KeepIfRunning(smooth_volume_change_action_,
                  RoutineHandler::Start(Fade(shared_from_this(), std::clamp(target, 0.0f, 1.0f),
                                             duration, std::move(callback))));
    return;
  }
  SetVolume(target);
  if (callback) callback();
}

Engine::Routine AudioStream::Fade(std::shared_ptr<AudioStream> self, float target, float duration,
                                  Callback done) {
  // The speed is fixed at the start, so the fade is linear: from 1 to 0.25 over 3 seconds moves
  // 0.25 per second, or 0.025 in a 0.1 second frame. The loop compares exactly and so relies on
  // MoveTowards landing on the target.
  const float speed = std::fabs(self->volume_self_ - target) / duration;
  while (self->volume_self_ != target) {
    const Engine::AudioSource* src = self->Source();
    const bool real_time = src && src->IgnoreListenerPause();
    // A source that ignores the listener's pause fades in real time, so its fade goes on at time
    // scale 0.
    const float frame = real_time ? Engine::Time::UnscaledDeltaTime() : Engine::Time::DeltaTime();
    self->SetVolume(Utils::MoveTowards(self->volume_self_, target, speed * frame));
    co_yield Engine::Wait::NextFrame();
  }
  // Cleared first: the callback may start the next fade.
  self->smooth_volume_change_action_ = {};
  if (done) done();
}

// --- stopping --------------------------------------------------------------------------------

// Only a playing channel fades out: a fade left running on an idle channel would silence and
// stop the next sound the pool puts on it.
void AudioStream::Stop(float fade_duration) {
  if (!playing_) return;
  const Engine::AudioSource* src = Source();
  if (!src) {
    Stop();
    return;
  }
  // With 2 seconds left, a fade of 5 is cut to 2, so the sound does not end halfway through it. A
  // looping source keeps the full duration.
  if (!src->Loop()) fade_duration = std::min(fade_duration, GetTimeLeft());
  // The callback holds the channel weakly, so it does not keep the channel alive by itself.
  const std::weak_ptr<AudioStream> weak = weak_from_this();
  SetSmoothVolume(fade_duration, 0, [weak] {
    if (const auto self = weak.lock()) self->Stop();
  });
}

void AudioStream::StopSequence() {
  Cancel(sequence_routine_);
  // With the pointer gone, IsRunningSequence turns false and a step still to come ends itself.
  sequence_playing_.reset();
}

void AudioStream::Stop() {
  if (!playing_) return;
  // Unbinding may drop the group's reference, the last one to a custom channel.
  const std::shared_ptr<AudioStream> keep = shared_from_this();
  CancelFade();
  StopSequence();
  // Channels on the group's own holder object stay bound for reuse; one on another object leaves
  // the group.
  if (!IsAttachedTo(container_->SourceHolder())) container_->UnbindStream(*this);
  KillSoundStopMonitor();
  // Cleared before the stop listeners run, so a listener that calls Stop again returns at the top.
  playing_ = false;
  if (Engine::AudioSource* src = Source()) {
    // Logged before the clip is taken off, as the line includes the clip's name.
    LogClip("Stopped");
    src->Stop();
    src->SetClip(nullptr);
  } else {
    LogClip("Stop is called on null AudioSource");
  }
  // Emptied before the stop listeners run: one of them may start a new sound here, and its
  // completion callbacks must survive.
  on_complete_.clear();
  on_stop_.InvokeAndClear();
}

void AudioStream::CompleteStream() {
  if (!playing_) return;
  const std::shared_ptr<AudioStream> keep = shared_from_this();
  // Taken out first because Stop clears the list. The callbacks run once the channel is idle, so
  // one of them can start the next sound on it.
  std::vector<Callback> actions = std::exchange(on_complete_, {});
  LogClip("Completed");
  Stop();
  for (const Callback& action : actions) {
    // Each callback is guarded on its own, so one that throws is logged and the rest still run.
    try {
      action();
    } catch (const std::exception& e) {
      LogException(e, "Audio On Complete");
    } catch (...) {
      LogException(std::current_exception(), "Audio On Complete");
    }
  }
  // The list's room comes back unless an action started a sound that listens already.
  actions.clear();
  if (on_complete_.empty()) on_complete_.swap(actions);
}

}  // namespace TOLM::Audio
