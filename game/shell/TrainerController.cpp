#include "game/shell/TrainerController.h"

#include <stdexcept>

#include "audio/AudioController.h"
#include "audio/SoundLookup.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr float kLineTail = 0.1f;
constexpr const char* kWhistleSound = "VISTOK";
constexpr std::size_t kKeptLines = 4;
constexpr std::size_t kLineNameRoom = 64;

float Now() {
  return static_cast<float>(Engine::Time::TimeSinceStart());
}

}  // namespace

void TrainerController::Awake() {
  Publish(*this);
  heroAnimator_ = GetComponent<Engine::Animator>();
  TOLM::Audio::SoundLookup::Prepare(kWhistleSound);
  // Room for the lines a level queues at once, made while it loads.
  pending_.resize(kKeptLines);
  for (PendingLine& line : pending_) line.name.reserve(kLineNameRoom);
  due_.reserve(kLineNameRoom);
}

float TrainerController::WhistleLength() const {
  return heroAnimator_ ? heroAnimator_->GetClipLength(whistleAnimation) : 0;
}

void TrainerController::Whistle() {
  if (!heroAnimator_ || isTalking_) return;
  if (!(WhistleLength() < Now() - lastWhistledTime_)) return;
  BlowWhistle();
}

void TrainerController::ForceWhistle() {
  RequireAnimator();
  BlowWhistle();
}

void TrainerController::BlowWhistle() {
  heroAnimator_->SetTrigger("whistle");
  Later(WHISTLE_SOUND_DELAY, [] {
    TOLM::Audio::AudioController::PlaySound(kWhistleSound, TOLM::Audio::StreamGroup::FX, 1, false);
  });
  lastWhistledTime_ = Now();
  isWhisteling_ = true;
  Later(WhistleLength(), [this] { isWhisteling_ = false; });
}

void TrainerController::WhistleAndSayPhraseAfter(const std::string& resource) {
  RequireAnimator();
  Whistle();
  Later(WhistleLength(), [this, slot = KeepLine(resource)] { Say(TakeLine(slot), false); });
}

void TrainerController::SayLine(const char* resourceName) {
  if (TrainerController* trainer = GetInstance()) trainer->Say(resourceName, false);
}

float TrainerController::Say(const std::string& resourceName, bool isSitting) {
  RequireAnimator();
  if (isTalking_) {
    QueueBehindSpeech(resourceName);
    return -1;
  }
  if (isWhisteling_) {
    isTalking_ = true;
    speachDelay_ += WhistleLength();
    Later(WhistleLength(), [this, slot = KeepLine(resourceName)] {
      isWhisteling_ = false;
      speachDelay_ -= WhistleLength();
      SayWhenFree(TakeLine(slot));
    });
    return 0;
  }
  return StartLine(resourceName, isSitting);
}

float TrainerController::StartLine(const std::string& resourceName, bool isSitting) {
  // A stop left over from a line that ended during a whistle must not cut this one short.
  heroAnimator_->ResetTrigger("talkingIdleStop");
  heroAnimator_->SetTrigger(isSitting ? "talking" : "talkingIdle");
  isTalking_ = true;
  const float length = TOLM::Audio::AudioController::PlaySound(
                           resourceName, TOLM::Audio::StreamGroup::VOICE, 1, false)
                           .TimeLeft();
  const int line = ++line_;
  lineEndsAt_ = Engine::Time::TimeSinceStart() + length;
  // Lines asked for from now on wait for this one too.
  speachDelay_ += length;
  Later(length, [this, length] { speachDelay_ -= length; });
  Later(length + kLineTail, [this, line] {
    if (line != line_) return;
    isTalking_ = false;
    heroAnimator_->SetTrigger("talkingIdleStop");
  });
  return length;
}

void TrainerController::QueueBehindSpeech(const std::string& resourceName) {
  Later(speachDelay_ + WhistleLength(),
        [this, slot = KeepLine(resourceName)] { SayWhenFree(TakeLine(slot)); });
}

// A waiting line whose turn came while another still plays (several waited at once) waits again.
void TrainerController::SayWhenFree(const std::string& resourceName) {
  if (LinePlaying()) {
    isTalking_ = true;
    QueueBehindSpeech(resourceName);
    return;
  }
  isTalking_ = false;
  Say(resourceName, false);
}

bool TrainerController::LinePlaying() const {
  return Engine::Time::TimeSinceStart() < lineEndsAt_;
}

void TrainerController::resetTweens() {
  Engine::Tweens::KillAll();
  for (PendingLine& line : pending_) line.waiting = false;
}

void TrainerController::RequireAnimator() const {
  if (!heroAnimator_) throw std::runtime_error("no animator");
}

// Tied to the trainer, so calls still due when the scene closes end with it.
void TrainerController::Later(float delay, std::function<void()> call) {
  Engine::Tweens::DelayedCall(delay, std::move(call)).SetId(TWEEN_ID_TO_DELETE).SetTarget(*this);
}

int TrainerController::KeepLine(const std::string& resourceName) {
  std::size_t slot = 0;
  while (slot < pending_.size() && pending_[slot].waiting) ++slot;
  if (slot == pending_.size()) pending_.emplace_back();
  pending_[slot].name = resourceName;
  pending_[slot].waiting = true;
  return static_cast<int>(slot);
}

// The name moves to due_ by a swap, so both buffers stay for the next lines.
const std::string& TrainerController::TakeLine(int slot) {
  PendingLine& line = pending_[static_cast<std::size_t>(slot)];
  std::swap(due_, line.name);
  line.waiting = false;
  return due_;
}
