/*
 * Implements the handle's options and controls by looking up the stored slot reference in the
 * registry on each call, since the handle itself holds no tween state. Options write to the
 * tween's core or extras if the reference still resolves and return the same handle either way, so
 * a chain on a killed tween simply runs through. Controls are passed on to the registry, which
 * also turns away tweens nested in a sequence.
 */
#include "engine/tween/TweenHandleBase.h"

#include <algorithm>

#include "engine/tween/SequenceHandle.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenRegistry.h"

namespace Engine {
namespace {

TweenRegistry& Registry() {
  return TweenRegistry::Instance();
}

}  // namespace

template <class Self>
Self& TweenHandleBase<Self>::SetFlag(std::uint16_t flag, bool on) {
  if (TweenCore* core = Registry().Core(ref_))
    core->flags = on ? (core->flags | flag) : (core->flags & ~flag);
  return Me();
}

template <class Self>
Self& TweenHandleBase<Self>::SetEase(Ease ease) {
  if (TweenCore* core = Registry().Core(ref_)) core->ease = ease;
  return Me();
}

template <class Self>
Self& TweenHandleBase<Self>::SetLoops(int loops, LoopType type) {
  if (TweenCore* core = Registry().Core(ref_)) {
    // Any negative count becomes -1 and 0 is raised to 1: -5 gives -1, 0 gives 1, 3 stays 3. The
    // registry takes loops < 0 to mean endless.
    core->loops = loops < 0 ? -1 : std::max(1, loops);
    core->loop_type = type;
  }
  return Me();
}

template <class Self>
Self& TweenHandleBase<Self>::SetDelay(float seconds) {
  // The delay is kept as negative time: 0.5 seconds puts the clock at -0.5. After the start this
  // write would throw the clock back, so the call is then ignored.
  if (TweenCore* core = Registry().Core(ref_); core && !(core->flags & TweenFlag::kStarted)) {
    core->delay = std::max(0.0f, seconds);
    core->time = -core->delay;
  }
  return Me();
}

template <class Self>
Self& TweenHandleBase<Self>::SetRelative(bool relative) {
  return SetFlag(TweenFlag::kRelative, relative);
}

template <class Self>
Self& TweenHandleBase<Self>::From() {
  return SetFlag(TweenFlag::kFrom, true);
}

template <class Self>
Self& TweenHandleBase<Self>::SetId(TweenId id) {
  if (TweenExtras* extras = Registry().Extras(ref_)) extras->id = id;
  return Me();
}

template <class Self>
Self& TweenHandleBase<Self>::SetTarget(const Object& target) {
  Registry().SetTarget(ref_, target);
  return Me();
}

template <class Self>
Self& TweenHandleBase<Self>::SetUpdate(bool unscaled) {
  return SetFlag(TweenFlag::kUnscaled, unscaled);
}

template <class Self>
Self& TweenHandleBase<Self>::SetAutoKill(bool auto_kill) {
  return SetFlag(TweenFlag::kAutoKill, auto_kill);
}

template <class Self>
Self& TweenHandleBase<Self>::OnComplete(std::function<void()> callback) {
  if (TweenExtras* extras = Registry().Extras(ref_)) extras->on_complete = std::move(callback);
  return Me();
}

template <class Self>
Self& TweenHandleBase<Self>::OnUpdate(std::function<void()> callback) {
  // Read before the move below, which leaves `callback` in an unspecified state. An empty callback
  // clears the flag again.
  const bool has = static_cast<bool>(callback);
  if (TweenExtras* extras = Registry().Extras(ref_)) extras->on_update = std::move(callback);
  return SetFlag(TweenFlag::kHasUpdate, has);
}

template <class Self>
Self& TweenHandleBase<Self>::OnKill(std::function<void()> callback) {
  if (TweenExtras* extras = Registry().Extras(ref_)) extras->on_kill = std::move(callback);
  return Me();
}

template <class Self>
void TweenHandleBase<Self>::Play() const {
  Registry().SetPlaying(ref_, true);
}

template <class Self>
void TweenHandleBase<Self>::Pause() const {
  Registry().SetPlaying(ref_, false);
}

template <class Self>
void TweenHandleBase<Self>::Kill(bool complete) const {
  Registry().Kill(ref_, complete);
}

template <class Self>
bool TweenHandleBase<Self>::Complete() const {
  return Registry().Complete(ref_);
}

template <class Self>
void TweenHandleBase<Self>::Goto(float seconds, bool and_play) const {
  Registry().Goto(ref_, seconds, and_play);
}

template <class Self>
bool TweenHandleBase<Self>::IsActive() const {
  // A kill changes the slot's generation at once, so this turns false before the slot is released.
  return Registry().Core(ref_) != nullptr;
}

template <class Self>
bool TweenHandleBase<Self>::IsPlaying() const {
  return Registry().IsPlaying(ref_);
}

template <class Self>
bool TweenHandleBase<Self>::IsComplete() const {
  const TweenCore* core = Registry().Core(ref_);
  // With auto-kill on, the kill that follows completion makes the handle stale and the answer
  // false again; turn auto-kill off to query this later.
  return core && (core->flags & TweenFlag::kComplete);
}

// The member templates are defined in this source file, so a further handle type needs its own
// line here to link.
template class TweenHandleBase<TweenHandle>;
template class TweenHandleBase<SequenceHandle>;

}  // namespace Engine
