/*
 * Sizes the tween library at start-up and, on pause, keeps the handles PauseAll returns so that
 * resume plays just those again.
 */
#include "foundation/TweenInit.h"

#include "engine/runtime/RunState.h"
#include "engine/tween/Tweens.h"
#include "foundation/AwakeStatic.h"

namespace TOLM {

std::optional<std::vector<Engine::TweenHandle>> TweenInit::paused_tweens;
const Engine::RunState::Registration kRunState{Engine::RunLayer::Foundation, "TweenInit",
                                               [] { TweenInit::paused_tweens.reset(); }};

void TweenInit::InitDefault() {
  AwakeStatic::Done(typeid(TweenInit));
  Engine::Tweens::SetCapacity(kTweenCapacity, kSequenceCapacity);
  paused_tweens.reset();
}

void TweenInit::OnPause(bool paused) {
  if (paused) {
    paused_tweens = Engine::Tweens::PauseAll();
    return;
  }
  // A resume without a pause before it stops here; an empty list instead means the pause returned
  // no tweens.
  if (!paused_tweens) return;
  for (const Engine::TweenHandle& tween : *paused_tweens) tween.Play();
  paused_tweens.reset();
}

}  // namespace TOLM
