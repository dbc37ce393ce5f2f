#pragma once
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/routine/RoutineScheduler.h"
#include "game/indicators/PullUpHero.h"
#include "game/shell/GameTimer.h"

namespace Engine {
class Animator;
}

// Horizontal bar: after a short intro Flumo jumps up to hang from the bar; taps fill the effort
// bar, which also speeds up his hanging, and each full bar is one pull-up.
class PullingUpController : public PullUpHero {
 public:
  static constexpr float TAP_STEP = 0.08f;
  static constexpr float INTRO_DURATION = 2;
  static constexpr float LINE_DELAY = 2;
  static constexpr float PANEL_DELAY = 3;
  static constexpr int PULL_UP_AWARD = 250;

  Engine::Ref<Engine::SceneObject> hero;
  Engine::Ref<Engine::SceneObject> horizontalBar;

  static PullingUpController* GetInstance();

  void PullUp_OnClick();
  void SetAnimationSpeed(float speed) override;
  void MakeHeroPullUpAnimaton() override;
  void EndPullingUp();

  bool IsPossibleClicking() const { return isPossibleClicking_; }
  bool IsOver() const { return over_; }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  Engine::Routine Intro();
  Engine::Routine Line();
  Engine::Routine ShowPanelLater();
  void Trigger(const char* name);
  GameTimer::Handler TimerHandler() {
    return GameTimer::Handler::Bind(this, &PullingUpController::EndPullingUp);
  }

  Engine::Ref<Engine::Animator> heroAnimator_;
  bool isPossibleClicking_ = false;
  bool over_ = false;
};
