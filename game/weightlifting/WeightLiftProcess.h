#pragma once
#include <array>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/routine/RoutineScheduler.h"
#include "game/shell/GameTimer.h"
#include "game/shell/LevelComponent.h"
#include "game/shell/SceneInstance.h"
#include "game/weightlifting/GameBounds.h"

namespace Engine {
class Animator;
class Camera;
}  // namespace Engine

// Weight lifting: taps on the lift button fill the effort bar; full, Flumo lifts the barbell and
// then drifts sideways under it while the player keeps him between the bounds by tapping the side
// to walk to. The game ends when the time is out or Flumo reaches a bound. While the game is
// paused Flumo stands still and taps change nothing.
class WeightLiftProcess : public LevelComponent, public SceneInstance<WeightLiftProcess> {
 public:
  static constexpr float SPEED_OF_MOVING = 0.04f;  // world units per frame
  static constexpr float LIFT_STEP = 0.08f;
  static constexpr float NARROW_ASPECT = 1.5f;
  static constexpr float INTRO_DURATION = 2;
  static constexpr float LIFT_DURATION = 2;
  static constexpr float PANEL_DELAY = 1.65f;
  static constexpr float AWARD_INTERVAL = 2;
  static constexpr int LIFT_AWARD = 500;
  static constexpr int BALANCE_AWARD = 100;

  Engine::Ref<Engine::SceneObject> trainer;
  // 0 is shown while moving left, 1 while moving right.
  std::array<Engine::Ref<Engine::SceneObject>, 2> arrows;
  Engine::Ref<Engine::SceneObject> liftingUpUI;
  Engine::Ref<Engine::SceneObject> hero;
  GameBounds gameBounds;

  void LiftUpBarbell_OnClick();
  void MoveLeft_OnClick();
  void MoveRight_OnClick();
  // The effort bar is full.
  void StartRotateScene();

  bool IsMoving() const { return moving_; }
  bool IsMovingLeft() const { return movingLeft_; }
  bool IsMovingRight() const { return movingRight_; }
  bool IsOver() const { return over_; }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 protected:
  // The balancing walk.
  void LevelUpdate() override;

 private:
  Engine::Routine Intro();
  Engine::Routine Lift();
  void StartMoving();
  Engine::Routine Awards();
  void Steer(bool left);
  bool OutOfBounds() const;
  void EndGameHit();
  void EndGameTimer();
  // True the first time only: a game ends once, whichever way comes first.
  bool End();
  Engine::Routine ShowPanelLater();
  void Trigger(const char* name);
  GameTimer::Handler TimerHandler() {
    return GameTimer::Handler::Bind(this, &WeightLiftProcess::EndGameTimer);
  }

  Engine::Ref<Engine::Animator> heroAnimator_;
  Engine::Ref<Engine::Camera> mainCamera_;
  bool movingLeft_ = false;
  bool movingRight_ = false;
  bool moving_ = false;
  bool lifted_ = false;
  bool over_ = false;
};
