#pragma once
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vector3.h"
#include "engine/routine/RoutineScheduler.h"
#include "game/bonusgame/BonusGameController.h"
#include "game/bonusgame/SwipeController.h"

class StaticIndicator;

// One machine of the bonus gym, on its own object with its repetition bar, its buttons and, where
// five-plus swipes replace them, its swipe detector. The machine wakes when the gym switches to
// it: Flumo takes his place and pose, and each repetition pays and fills the bar. When the bar is
// full the machine switches itself off and asks the gym for the next one.
class GymMachine : public Engine::Component {
 public:
  using Machines = BonusGameController::BonusGameScenes;
  // The names of the machines' buttons: a pair, or a single one.
  static constexpr const char* LEFT_BUTTON = "LeftButton";
  static constexpr const char* RIGHT_BUTTON = "RightButton";
  static constexpr const char* ACTION_BUTTON = "ActionButton";
  enum class HeroPlace { RESET, MACHINE, UNCHANGED };

  // What tells one machine from another.
  struct Plan {
    const char* startTrigger;
    const char* endTrigger;
    int repetitions;
    HeroPlace place;
    // None for the last machine, whose end ends the game.
    std::optional<Machines> next;
    float delay;
  };

  Engine::Ref<StaticIndicator> indicator;
  // Flumo's place at this machine.
  Engine::Vector3 startingPos;
  // The machine's on-screen parts (its bars and buttons), shown while the machine runs.
  Engine::Ref<Engine::SceneObject> ui;
  // The machine's buttons; hidden in five-plus mode on the machines that read swipes.
  Engine::Ref<Engine::SceneObject> buttons;

  virtual const Plan& GetPlan() const = 0;
  // The bar is full.
  virtual void EndMachine();
  bool IsFinished() const { return finished_; }
  // False while a repetition's lock keeps the button from doing anything.
  bool IsPossibleClick() const { return isPossibleClick_; }
  // The swipe detector on the machine's own object, if it has one.
  SwipeController* Swipes() const { return controller_.Get(); }

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 protected:
  // The machine's own first-frame set-up, after Flumo has taken his place.
  virtual void Begin() {}
  // Input counts: the machine runs, the game is not over and not paused.
  bool Ready() const;
  static bool FivePlus();
  // In five-plus mode: hides the buttons, reads swipes and shows the first arrow.
  bool UseSwipes(int first_arrow);
  void Repetition(const char* trigger, int kkal);
  // The button does nothing for `seconds` of game time.
  void LockFor(float seconds);
  static void HeroTrigger(const char* trigger);

 private:
  Engine::Routine Unlock(float seconds);

  Engine::Ref<SwipeController> controller_;
  bool finished_ = false;
  bool isPossibleClick_ = true;
};
