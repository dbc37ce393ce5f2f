#pragma once
#include "engine/tween/TweenHandleBase.h"

namespace Engine {

// Names one tween (see TweenHandleBase); cheap to copy, safe to keep after the tween ended.
class TweenHandle : public TweenHandleBase<TweenHandle> {
 public:
  using TweenHandleBase::TweenHandleBase;
};

}  // namespace Engine
