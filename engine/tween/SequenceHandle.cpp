/*
 * Forwards each timeline edit to the shared TweenRegistry, naming the sequence by ref_ and a child
 * tween by its slot. The methods return the handle itself, so calls chain, and their order matters
 * because Append and Join place a tween relative to earlier ones. Callbacks take the same path,
 * wrapped in an empty tween.
 */
#include "engine/tween/SequenceHandle.h"

#include "engine/tween/TweenRegistry.h"

namespace Engine {
namespace {

// A callback on a sequence's timeline is an empty tween of no length that completes there.
void AddCallback(TweenSlotRef sequence, std::function<void()> callback, SequencePlace place,
                 double seconds) {
  TweenRegistry& registry = TweenRegistry::Instance();
  const TweenSlotRef ref = registry.Create(TweenKind::Empty, nullptr);
  // Set before Add, as a tween's own options must be in place by then.
  registry.Extras(ref)->on_complete = std::move(callback);
  // If Add refuses the tween, no sequence owns it, so it is killed here.
  if (!registry.Add(sequence, ref, place, seconds)) registry.Kill(ref, false);
}

}  // namespace

SequenceHandle& SequenceHandle::Append(TweenHandle tween) {
  TweenRegistry::Instance().Add(ref_, tween.Slot(), SequencePlace::Append);
  return *this;
}

SequenceHandle& SequenceHandle::Join(TweenHandle tween) {
  TweenRegistry::Instance().Add(ref_, tween.Slot(), SequencePlace::Join);
  return *this;
}

SequenceHandle& SequenceHandle::Insert(float seconds, TweenHandle tween) {
  TweenRegistry::Instance().Add(ref_, tween.Slot(), SequencePlace::Insert, seconds);
  return *this;
}

SequenceHandle& SequenceHandle::AppendInterval(float seconds) {
  // Lengthens the sequence itself; no tween is created for the gap.
  TweenRegistry::Instance().Extend(ref_, seconds);
  return *this;
}

SequenceHandle& SequenceHandle::AppendCallback(std::function<void()> callback) {
  AddCallback(ref_, std::move(callback), SequencePlace::Append, 0);
  return *this;
}

SequenceHandle& SequenceHandle::InsertCallback(float seconds, std::function<void()> callback) {
  AddCallback(ref_, std::move(callback), SequencePlace::Insert, seconds);
  return *this;
}

}  // namespace Engine
