#pragma once
#include <functional>

#include "engine/tween/TweenHandle.h"

namespace Engine {

// Names a sequence: tweens placed on one timeline, owned and played by it. Tweens are added
// before the sequence (or the tween) first plays; set a tween's own options before adding it.
class SequenceHandle : public TweenHandleBase<SequenceHandle> {
 public:
  using TweenHandleBase::TweenHandleBase;
  operator TweenHandle() const { return TweenHandle(ref_); }

  // After everything added so far.
  SequenceHandle& Append(TweenHandle tween);
  // Together with the tween added last.
  SequenceHandle& Join(TweenHandle tween);
  // At `seconds` from the start of the sequence.
  SequenceHandle& Insert(float seconds, TweenHandle tween);
  SequenceHandle& AppendInterval(float seconds);
  SequenceHandle& AppendCallback(std::function<void()> callback);
  SequenceHandle& InsertCallback(float seconds, std::function<void()> callback);
};

}  // namespace Engine
