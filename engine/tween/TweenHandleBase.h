#pragma once
#include <functional>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenId.h"
#include "engine/tween/TweenSlot.h"

namespace Engine {

// Options and control shared by tween and sequence handles; each option returns the handle so
// options chain. A handle names one tween: once that tween is killed (or its slot reused) every
// call is a harmless no-op and every query answers false. Options that shape the start (delay,
// relative, from) take effect only before the tween first plays. Control calls on a tween inside
// a sequence are ignored: the sequence plays it.
template <class Self>
class TweenHandleBase {
 public:
  TweenHandleBase() = default;
  explicit TweenHandleBase(TweenSlotRef ref) : ref_(ref) {}

  Self& SetEase(Ease ease);
  // `loops` < 0 loops without end (inside a sequence: once).
  Self& SetLoops(int loops, LoopType type = LoopType::Restart);
  Self& SetDelay(float seconds);
  // The end value is an offset from the value at the start.
  Self& SetRelative(bool relative = true);
  // Starts at the end value and plays back to the current value.
  Self& From();
  Self& SetId(TweenId id);
  // A kill key, and the object whose destruction ends the tween silently.
  Self& SetTarget(const Object& target);
  // Real time instead of game time (which stops at time scale 0).
  Self& SetUpdate(bool unscaled);
  // On by default: a completed tween is killed.
  Self& SetAutoKill(bool auto_kill);
  Self& OnComplete(std::function<void()> callback);
  Self& OnUpdate(std::function<void()> callback);
  // Runs whenever the tween is killed, except when its target died or the tweens were reset.
  Self& OnKill(std::function<void()> callback);

  void Play() const;
  void Pause() const;
  // With `complete`, the tween first jumps to its end and completes.
  void Kill(bool complete = false) const;
  // Jumps to the end and completes; false for endless or stale tweens.
  bool Complete() const;
  // Shows the tween at `seconds` of play (delay skipped); pauses unless `and_play`.
  void Goto(float seconds, bool and_play = false) const;

  bool IsActive() const;
  bool IsPlaying() const;
  bool IsComplete() const;

  TweenSlotRef Slot() const { return ref_; }
  bool operator==(const TweenHandleBase&) const = default;

 protected:
  TweenSlotRef ref_;

 private:
  Self& SetFlag(std::uint16_t flag, bool on);
  Self& Me() { return static_cast<Self&>(*this); }
};

}  // namespace Engine
