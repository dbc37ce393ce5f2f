/*
 * Lets callers steer a started sound through an id into SoundHandlePool, never owning the channel
 * directly. Copying and destroying handles only moves the slot's reference count. Each operation
 * asks the pool for the channel again, because the sound may have stopped since the last call.
 */
#include "audio/PlayingSound.h"

#include <utility>

#include "audio/AudioControllerBase.h"
#include "audio/AudioStream.h"
#include "engine/platform/Application.h"
#include "foundation/NextFrameCall.h"

namespace TOLM::Audio {

const PlayingSound PlayingSound::Empty;

namespace {

class WaitForSound : public Engine::CustomInstruction {
 public:
  // Holds a copy of the handle, so the slot stays in use for as long as the wait lasts.
  explicit WaitForSound(PlayingSound sound) : sound_(std::move(sound)) {}
  bool KeepWaiting() override {
    return sound_.Stream() != nullptr || !AudioControllerBase::IsValidPlay();
  }

 private:
  PlayingSound sound_;
};

void CallNextFrame(Callback action) {
  if (action) NextFrameCall::Add(std::move(action));
}

}  // namespace

PlayingSound::PlayingSound(const std::shared_ptr<AudioStream>& stream) {
  // A channel that isn't playing leaves the id at generation 0, which the pool's calls ignore.
  if (stream && stream->IsPlaying()) id_ = SoundHandlePool::Acquire(stream);
}

PlayingSound::PlayingSound(const PlayingSound& other) : id_(other.id_) {
  SoundHandlePool::AddRef(id_);
}

PlayingSound::PlayingSound(PlayingSound&& other) noexcept : id_(std::exchange(other.id_, {})) {}

PlayingSound& PlayingSound::operator=(const PlayingSound& other) {
  // The new reference is taken before the old one is dropped. On self-assignment with one
  // reference the count goes 1, 2, 1; the other order would reach 0 and free the slot.
  SoundHandlePool::AddRef(other.id_);
  SoundHandlePool::Release(std::exchange(id_, other.id_));
  return *this;
}

PlayingSound& PlayingSound::operator=(PlayingSound&& other) noexcept {
  // The inner exchange empties the source, so its reference changes hands uncounted; the outer one
  // yields the old id to release.
  if (this != &other) SoundHandlePool::Release(std::exchange(id_, std::exchange(other.id_, {})));
  return *this;
}

PlayingSound::~PlayingSound() {
  SoundHandlePool::Release(id_);
}

// Tells an empty handle, which stays silent, from one whose sound has ended, which logs a line.
AudioStream* PlayingSound::Guard() const {
  if (AudioStream* stream = Stream()) return stream;
  if (id_) AudioControllerBase::LogMessage(kCompleted);
  return nullptr;
}

const PlayingSound& PlayingSound::Volume(float volume) const {
  if (AudioStream* stream = Guard()) stream->SetVolume(volume < 0 ? 1 : volume);
  return *this;
}

const PlayingSound& PlayingSound::Pitch(float pitch) const {
  if (AudioStream* stream = Guard()) stream->SetPitch(pitch);
  return *this;
}

const PlayingSound& PlayingSound::Loop(bool loop) const {
  // -1 repeats without end, 0 plays once.
  return Loops(loop ? -1 : 0);
}

const PlayingSound& PlayingSound::Loops(int repeats) const {
  if (AudioStream* stream = Guard()) stream->SetLoops(repeats);
  return *this;
}

int PlayingSound::Loops() const {
  const AudioStream* stream = Guard();
  return stream ? stream->Loops() : 0;
}

const PlayingSound& PlayingSound::MixerGroup(int group) const {
  if (AudioStream* stream = Guard()) stream->SetOutputMixerGroup(group);
  return *this;
}

const PlayingSound& PlayingSound::OnComplete(Callback action) const {
  AudioStream* stream = Guard();
  if (!stream) {
    CallNextFrame(std::move(action));
    return *this;
  }
  stream->AddCompleteAction(std::move(action));
  // The listener has been added by now; the editor only warns that an endless loop won't reach
  // completion.
  if (Engine::Application::IsEditor() && stream->Loops() < 0)
    stream->LogClip(wrongOnCompleteSubscribe, true);
  return *this;
}

const PlayingSound& PlayingSound::OnStop(Callback action) const {
  AudioStream* stream = Guard();
  if (!stream)
    CallNextFrame(std::move(action));
  else if (action)
    stream->OnStop(Engine::Delegate<void()>(std::move(action)));
  return *this;
}

void PlayingSound::Stop() const {
  // Uses Stream rather than Guard, so stopping a sound that has already ended logs nothing.
  if (AudioStream* stream = Stream()) stream->Stop();
}

bool PlayingSound::IsPlaying() const {
  const AudioStream* stream = Stream();
  return stream && stream->IsPlaying();
}

bool PlayingSound::IsSequence() const {
  const AudioStream* stream = Stream();
  return stream && stream->IsSequence();
}

float PlayingSound::TimeLeft() const {
  const AudioStream* stream = Guard();
  return stream ? stream->GetTimeLeft() : AudioStream::kNoTimeLeft;
}

void PlayingSound::Dispose() const {
  // Every copy loses the channel, but the sound plays on. The id is kept, so later guarded calls
  // count as made on a completed sound.
  SoundHandlePool::Detach(id_);
}

std::shared_ptr<Engine::IRoutine> PlayingSound::WaitForEnd() const {
  return std::make_shared<WaitForSound>(*this);
}

}  // namespace TOLM::Audio
