#pragma once
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/routine/RoutineScheduler.h"
#include "game/shell/GameTimer.h"
#include "game/shell/SceneInstance.h"

namespace Engine {
class Animator;
class Button;
class Camera;
}  // namespace Engine
class PedalController;

// Tire running: Flumo hops along a row of places, one or two at a time. A place with a tire pays;
// a gap makes him fall and climb out onto the next place. The last place ends the game early
// with a bonus. In two-plus mode the buttons glow green for the jumps that land on a tire.
class JumpingProcess : public Engine::Component, public SceneInstance<JumpingProcess> {
 public:
  static constexpr int TIRE_AWARD = 150;
  static constexpr int FINISH_AWARD = 500;
  static constexpr float FIRST_HOP_DELAY = 1;
  static constexpr float FIRST_LINE_DELAY = 1;  // after the first hop
  static constexpr float SECOND_LINE_DELAY = 4;
  static constexpr float FINISH_AWARD_DELAY = 1;
  static constexpr float FINISH_PANEL_DELAY = 2.5f;
  static constexpr float FALL_TRIGGER_DELAY = 0.1f;
  static constexpr float FALL_LAUGH_DELAY = 0.8f;
  static constexpr float CLIMB_OUT_DELAY = 5;
  static constexpr float FALL_HINT_DELAY = 6;
  static constexpr float HINT_DELAY = 0.7f;
  // The hop: a crouch, then x glides over HOP_DURATION while y rises and falls per frame.
  static constexpr float TAKE_OFF = 0.2f;
  static constexpr float HOP_DURATION = 0.43f;
  static constexpr float HOP_HEIGHT = 0.85f;
  static constexpr float RISE_STEP = 0.12f;  // world units per frame
  static constexpr float FALL_STEP = 0.15f;  // world units per frame
  static constexpr float LANDING_REST = 0.3f;

  // Parent of the places, in order; an inactive child is a gap.
  Engine::Ref<Engine::SceneObject> tiresHolder;
  Engine::Ref<Engine::SceneObject> hero;
  float min_X = 0;
  float max_X = 0;
  // Where Flumo's feet rest on every place.
  float groundY = -2.45f;
  Engine::Ref<Engine::Button> oneTireJump;
  Engine::Ref<Engine::Button> twoTireJump;

  void JumpOneTire() { Jump(1); }
  void JumpTwoTire() { Jump(2); }
  void EndGame();

  int CurrentTire() const { return currentTire_; }
  int PlacesCount() const { return static_cast<int>(tires_.size()); }
  bool IsJumping() const { return isJumping_; }
  bool IsOver() const { return gameEnded_; }

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Jump(int places);
  void JumpToCurrent();
  void JumpToTire(int place, bool unlockJumping);
  bool HasTire(int place) const;
  int LastPlace() const { return PlacesCount() - 1; }
  void PlanHint(float delay);
  Engine::Routine Intro();
  Engine::Routine Hop(float x, bool unlockJumping);
  Engine::Routine FallAndClimbOut();
  Engine::Routine Finish();
  Engine::Routine ShowHint(float delay, bool one, bool two);
  void Trigger(const char* name);
  GameTimer::Handler TimerHandler() {
    return GameTimer::Handler::Bind(this, &JumpingProcess::EndGame);
  }

  std::vector<Engine::Ref<Engine::SceneObject>> tires_;
  std::array<Engine::Ref<PedalController>, 2> pedals_;
  Engine::Ref<Engine::Animator> heroAnimator_;
  Engine::Ref<Engine::Camera> mainCamera_;
  Engine::RoutineHandle hint_;
  int currentTire_ = -1;
  bool isJumping_ = true;
  bool gameEnded_ = false;
  bool panelShown_ = false;
  bool fivePlus_ = true;
};
