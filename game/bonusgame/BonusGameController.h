#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vector3.h"
#include "engine/format/EnumNames.h"
#include "engine/routine/RoutineScheduler.h"
#include "game/shell/GameTimer.h"
#include "game/shell/SceneInstance.h"

namespace Engine {
class Animator;
}

// The bonus gym: Flumo works through seven machines in a fixed order. Each machine switches
// itself off when its bar is full and asks for the next one; between them the trainer whistles
// and the screen fades through black. Three of the switches add time to the clock. The game ends
// when the clock runs out or when the last machine is done.
class BonusGameController : public Engine::Component, public SceneInstance<BonusGameController> {
 public:
  enum class BonusGameScenes : std::int32_t {
    LEGS_SPLIT = 0,
    RUNNING_BIKE = 1,
    PRESS_LEGS = 2,
    PRESS_LIE_DOWN = 3,
    BICEPS = 4,
    LEG_PRESS = 5,
    RUN_DEVICE = 6,
  };
  static constexpr std::size_t MACHINES = 7;
  static constexpr float INTRO_DELAY = 1.5f;
  static constexpr float GREETING_TAIL = 0.5f;
  static constexpr float SECOND_LINE_DELAY = 2.5f;
  static constexpr float ENCOURAGEMENT_DELAY = 5;
  static constexpr float BONUS_TIME = 20;
  static constexpr float FADE_TO_BLACK = 1;
  static constexpr float BLACK_HOLD = 1;
  static constexpr float FADE_BACK = 2;
  static constexpr float PANEL_DELAY = 2.5f;

  Engine::Ref<Engine::SceneObject> hero;
  // Indexed by BonusGameScenes; only the first is active at the start.
  std::array<Engine::Ref<Engine::SceneObject>, MACHINES> gameScenes;
  bool gameStarted = false;

  void HeroSetTrigger(const std::string& trigger);
  void SetHeroPosition(Engine::Vector3 position);
  void ResetHeroPosition();
  void SwitchCurrentGameScene(BonusGameScenes scene, float delay);

  // Whether the switch to `scene` adds BONUS_TIME.
  static bool AddsTime(BonusGameScenes scene);
  BonusGameScenes Current() const { return current_; }
  bool IsSwitching() const { return switching_; }
  bool IsOver() const { return over_; }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  Engine::Routine Intro();
  void StartGame();
  Engine::Routine Greeting();
  Engine::Routine Switch(BonusGameScenes scene, float delay);
  void EndGame();
  Engine::Routine ShowPanelLater();
  GameTimer::Handler TimerHandler() {
    return GameTimer::Handler::Bind(this, &BonusGameController::EndGame);
  }

  Engine::Ref<Engine::Animator> heroAnimator_;
  Engine::Vector3 heroStartingPos_;
  BonusGameScenes current_ = BonusGameScenes::LEGS_SPLIT;
  Engine::RoutineHandle switch_;
  bool switching_ = false;
  bool over_ = false;
};

template <>
struct Engine::EnumTable<BonusGameController::BonusGameScenes> {
  using S = BonusGameController::BonusGameScenes;
  static constexpr Engine::EnumName<S> entries[] = {
      {S::LEGS_SPLIT, "LEGS_SPLIT"}, {S::RUNNING_BIKE, "RUNNING_BIKE"},
      {S::PRESS_LEGS, "PRESS_LEGS"}, {S::PRESS_LIE_DOWN, "PRESS_LIE_DOWN"},
      {S::BICEPS, "BICEPS"},         {S::LEG_PRESS, "LEG_PRESS"},
      {S::RUN_DEVICE, "RUN_DEVICE"},
  };
};
