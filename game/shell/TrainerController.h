#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/shell/SceneInstance.h"

namespace Engine {
class Animator;
}

// The trainer at the side of a level: whistles and speaks voice lines, one at a time. Lines asked
// for while one plays (or while the whistle blows) wait for it. Every delay is a delayed call on
// game time tagged TWEEN_ID_TO_DELETE, so it stops with the pause.
class TrainerController : public Engine::Component, public SceneInstance<TrainerController> {
 public:
  static constexpr int TWEEN_ID_TO_DELETE = 228;
  static constexpr float WHISTLE_SOUND_DELAY = 0.5f;

  // The clip whose length is the whistle's duration.
  std::string whistleAnimation = "whistle";

  // Does nothing while talking or within one whistle length of the last whistle.
  void Whistle();
  void ForceWhistle();
  void WhistleAndSayPhraseAfter(const std::string& resource);
  // The length of the line started now; 0 when it starts after the whistle, -1 when it waits
  // behind the line being spoken.
  float Say(const std::string& resourceName, bool isSitting);
  // A standing line from the scene's trainer; nothing when the scene has none.
  static void SayLine(const char* resourceName);
  void resetTweens();

  bool IsTalking() const { return isTalking_; }
  bool IsWhistling() const { return isWhisteling_; }
  float WhistleLength() const;

  void Awake() override;

 private:
  void RequireAnimator() const;
  void BlowWhistle();
  float StartLine(const std::string& resourceName, bool isSitting);
  void QueueBehindSpeech(const std::string& resourceName);
  void SayWhenFree(const std::string& resourceName);
  bool LinePlaying() const;
  void Later(float delay, std::function<void()> call);
  // A delayed call names its line by slot, so that it fits in the call without an allocation.
  int KeepLine(const std::string& resourceName);
  const std::string& TakeLine(int slot);

  Engine::Ref<Engine::Animator> heroAnimator_;
  float lastWhistledTime_ = 0;
  bool isTalking_ = false;
  bool isWhisteling_ = false;
  float speachDelay_ = 0;
  // The line spoken last and when it ends; an older line's end must not end a newer one.
  int line_ = 0;
  double lineEndsAt_ = 0;
  struct PendingLine {
    std::string name;
    bool waiting = false;
  };
  // Slots and their strings are reused, so a line queued in a steady frame allocates nothing.
  std::vector<PendingLine> pending_;
  std::string due_;  // the line whose delayed call runs now
};
