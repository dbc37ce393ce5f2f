#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/routine/RoutineScheduler.h"
#include "game/shell/GameTimer.h"
#include "game/shell/SceneInstance.h"

namespace Engine {
class Animator;
}
class PedalController;

// Exercise bike: the two pedal buttons must be pressed in turn, the green one each time,
// starting with the right; every second stroke is one turn of the pedals and pays.
class GameController : public Engine::Component, public SceneInstance<GameController> {
 public:
  static constexpr int LEFT = 0;
  static constexpr int RIGHT = 1;
  static constexpr int TURN_AWARD = 110;
  static constexpr float FIRST_LINE_DELAY = 3;
  static constexpr float SECOND_LINE_DELAY = 4;
  static constexpr float PANEL_DELAY = 2;

  std::array<Engine::Ref<PedalController>, 2> pedals;
  Engine::Ref<Engine::SceneObject> hero;

  void ClickLeftPedal();
  void ClickRightPedal();
  void EndExersizeBike();

  int Count() const { return count_; }
  bool IsOver() const { return gameEnded_; }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void Click(int pedal, const char* trigger);
  void PedalStroke();
  Engine::Routine Lines();
  Engine::Routine ShowPanelLater();
  void Trigger(const char* name);
  GameTimer::Handler TimerHandler() {
    return GameTimer::Handler::Bind(this, &GameController::EndExersizeBike);
  }

  Engine::Ref<Engine::Animator> heroAnimator_;
  bool isPossibleClicking_ = true;
  bool gameEnded_ = false;
  int count_ = 0;
};
