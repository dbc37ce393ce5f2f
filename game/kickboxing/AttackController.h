#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/routine/RoutineScheduler.h"
#include "game/kickboxing/AttackTypes.h"
#include "game/kickboxing/HitIcon.h"
#include "game/shell/GameTimer.h"
#include "game/shell/LevelComponent.h"
#include "game/shell/SceneInstance.h"

namespace Engine {
class Animator;
}

// Kick boxing: a conveyor of hand and leg icons slides towards the middle of the screen and stops
// when the leading icon gets there; a hit consumes that icon, pays when it is of the right kind,
// and lets the conveyor move on. The kinds strictly alternate, starting with a hand.
class AttackController : public LevelComponent, public SceneInstance<AttackController> {
 public:
  static constexpr float INTRO_DURATION = 3;
  static constexpr float FIRST_LINE_DELAY = 1;
  static constexpr float SECOND_LINE_DELAY = 3;
  static constexpr float THIRD_LINE_DELAY = 6;
  static constexpr float PANEL_DELAY = 3;
  // A new icon comes once the last one is this far from the spawn point.
  static constexpr float ICON_SPACING = 3;
  // Icons move only above this share of the screen's top edge.
  static constexpr float CONVEYOR_MIN_HEIGHT = 0.7f;
  static constexpr int HIT_AWARD = 150;
  // "Udar nogoy" sounds on every third hit, starting with the first.
  static constexpr int SOUND_EVERY = 3;

  // One template per AttackTypes value, indexed by it.
  std::array<std::string, 2> iconTemplates;
  Engine::Ref<Engine::SceneObject> iconSpawningPosition;
  Engine::Ref<Engine::SceneObject> hero;
  // A hit would consume an icon.
  bool hitIsPossible = false;

  void HitCommited(AttackTypes type);
  AttackTypes GetCurrentAttackType() const;
  void ExecuteAnimation(const std::string& trigger);

  // The conveyor waits for a hit: an icon is at the centre.
  bool IsPossibleClicking() const { return isPossibleClicking_; }
  bool IsConveyorMoving() const { return doMove_; }
  // The icon the next hit consumes; none while the player has caught up with the feeder.
  HitIcon* CurrentIcon() const;
  const std::vector<Engine::Ref<HitIcon>>& Icons() const { return attacksList_; }
  bool IsOver() const { return over_; }

  void Awake() override;
  void Start() override;
  void LevelUpdate() override;
  void OnDestroy() override;

 private:
  Engine::Routine Intro();
  Engine::Routine Lines(bool five_plus);
  Engine::Routine Feeder();
  bool HasRoom() const;
  void AddAttackToQueue(AttackTypes type);
  void StepConveyor();
  void EndGame();
  Engine::Routine ShowPanelLater();
  GameTimer::Handler TimerHandler() {
    return GameTimer::Handler::Bind(this, &AttackController::EndGame);
  }

  std::vector<Engine::Ref<HitIcon>> attacksList_;
  Engine::Ref<Engine::Animator> heroAnimator_;
  std::size_t currentActiveAttack_ = 0;
  bool nextIconShouldBeNeeded_ = false;
  AttackTypes lastAdded_ = AttackTypes::HAND;
  bool doMove_ = true;
  bool isPossibleClicking_ = false;
  bool over_ = false;
};
