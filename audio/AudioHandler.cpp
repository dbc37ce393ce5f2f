/*
 * Collects the settings of one sound through chained calls and turns them into playback in Start.
 * Before the start the setters write to fields; once playingSound_ holds a stream they either pass
 * the value to that sound or log a refusal. With duplicates off, Start first tries to take over a
 * sound already running in the group; otherwise it hands the request to a channel, which moves the
 * completion callbacks out of it.
 */
#include "audio/AudioHandler.h"

#include <algorithm>

#include "audio/AudioControllerBase.h"
#include "audio/AudioSequenceStream.h"
#include "audio/AudioStream.h"
#include "audio/AudioStreamContainer.h"
#include "engine/platform/Application.h"
#include "foundation/NextFrameCall.h"

namespace TOLM::Audio {
namespace {

std::string Where(const Engine::SourceLocation& where) {
  return std::string(where.file_name()) + ":" + std::to_string(where.line()) + " (" +
         where.function_name() + ")";
}

}  // namespace

AudioHandler::AudioHandler(ClipList clips, Engine::SourceLocation where)
    : audio_clips_(std::move(clips)) {
  // Outside the editor the text stays empty, which keeps the destructor silent.
  if (Engine::Application::IsEditor()) start_call_stack_ = StartCallStack(Where(where));
}

// Start, DisableWarning and a move away each empty the text, so none of them leads to a message
// here.
AudioHandler::~AudioHandler() {
  if (start_call_stack_.where.empty() || audio_clips_.empty()) return;
  AudioControllerBase::LogMessage(
      "Sound won't be played because you did not call Start()\n" + start_call_stack_.where, true);
}

bool AudioHandler::RefusedAfterStart(std::string_view setting) const {
  if (!IsStarted()) return false;
  AudioControllerBase::LogMessage("Can't be changed " + std::string(setting) + " after start",
                                  true);
  return true;
}

AudioHandler& AudioHandler::Group(int index) {
  if (!RefusedAfterStart("Group")) stream_group_id_ = index;
  return *this;
}

AudioHandler& AudioHandler::Volume(float volume) {
  if (IsStarted())
    playingSound_.Volume(volume);
  else
    volume_ = volume < 0 ? 1 : volume;
  return *this;
}

AudioHandler& AudioHandler::Loop(bool loop) {
  if (IsStarted()) {
    playingSound_.Loop(loop);
    return *this;
  }
  loop_ = loop;
  // Both forms are kept because Start decides between single sound and sequence: a single sound
  // takes loop_, a sequence takes repeats_, where -1 is endless.
  repeats_ = loop ? -1 : 0;
  return *this;
}

AudioHandler& AudioHandler::Pitch(float pitch) {
  if (IsStarted())
    playingSound_.Pitch(pitch);
  else
    pitch_ = pitch;
  return *this;
}

AudioHandler& AudioHandler::OnComplete(Callback action) {
  if (IsStarted())
    playingSound_.OnComplete(std::move(action));
  else if (action)
    complete_action_.push_back(std::move(action));
  return *this;
}

AudioHandler& AudioHandler::IgnorePause(bool ignore) {
  if (!RefusedAfterStart("Ignore Pause")) ignore_pause_ = ignore;
  return *this;
}

AudioHandler& AudioHandler::Intervals(std::vector<float> intervals) {
  if (!RefusedAfterStart("Intervals")) intervals_ = std::move(intervals);
  return *this;
}

AudioHandler& AudioHandler::AddIntervals(std::span<const float> intervals) {
  if (RefusedAfterStart("Intervals") || intervals.empty()) return *this;
  if (intervals_.empty()) {
    intervals_.assign(intervals.begin(), intervals.end());
    return *this;
  }
  // Just the common part is summed and the stored length stays: {1, 2} plus {0.5, 0.5, 3} gives
  // {1.5, 2.5}.
  const std::size_t common = std::min(intervals_.size(), intervals.size());
  for (std::size_t i = 0; i < common; ++i) intervals_[i] += intervals[i];
  return *this;
}

AudioHandler& AudioHandler::AllowDuplicate(bool allow) {
  if (!RefusedAfterStart("AllowDuplicate")) duplicates_allowed_ = allow;
  return *this;
}

AudioHandler& AudioHandler::MixerGroup(int group) {
  if (IsStarted())
    playingSound_.MixerGroup(group);
  else
    mixer_group_ = group;
  return *this;
}

float AudioHandler::CalculateFullLength() const {
  return AudioSequenceStream::CalculateFullLength(audio_clips_.Span(), intervals_, pitch_);
}

// One clip without intervals stays a single sound even after Loop(true), since repeats_ is then
// -1; the source itself loops it.
bool AudioHandler::IsSequence() const {
  return audio_clips_.size() > 1 || repeats_ > 1 || !intervals_.empty();
}

PlayingSound AudioHandler::Start(Engine::AudioSource* src) {
  // Cleared before the early returns, so a start that plays nothing is not reported as a forgotten
  // one.
  DisableWarning();
  if (audio_clips_.empty()) {
    // With nothing to play, the callbacks are still queued, through NextFrameCall rather than run
    // inside Start. The exchange empties the list, so a second Start cannot queue them again.
    for (Callback& action : std::exchange(complete_action_, {}))
      NextFrameCall::Add(std::move(action));
    return PlayingSound::Empty;
  }
  if (!AudioControllerBase::IsValidPlay()) return PlayingSound::Empty;
  AudioStreamContainer& group = AudioControllerBase::GetGroup(stream_group_id_);
  if (!duplicates_allowed_)
    if (std::optional<PlayingSound> running = ReuseRunning(group)) {
      playingSound_ = *running;
      return playingSound_;
    }
  group.OnPrepareNewSound();
  const std::shared_ptr<AudioStream> stream =
      src ? AudioStream::Create(*src, group.shared_from_this()) : group.GetEmpty();
  playingSound_ = stream->Play(*this, !IsSequence());
  // Play moves the callbacks out unless the source is gone; in that case they are dropped here.
  complete_action_.clear();
  return playingSound_;
}

// Searches by the first clip's name; a missing clip or no match sends Start on to a channel of its
// own. On a match the request's callbacks move over and its settings replace those of the running
// sound.
std::optional<PlayingSound> AudioHandler::ReuseRunning(const AudioStreamContainer& group) {
  const Clip& first = audio_clips_.front();
  if (!first) return std::nullopt;
  std::optional<PlayingSound> running = group.GetPlaying(first->Name());
  if (!running) return std::nullopt;
  for (Callback& action : std::exchange(complete_action_, {}))
    running->OnComplete(std::move(action));
  running->Volume(volume_).Pitch(pitch_).MixerGroup(mixer_group_);
  if (running->IsSequence())
    running->Loops(repeats_);
  else
    running->Loop(loop_);
  return running;
}

}  // namespace TOLM::Audio
