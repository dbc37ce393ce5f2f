#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/routine/RoutineScheduler.h"
#include "foundation/SafeEvent.h"
#include "game/shell/SceneInstance.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

// The end of a level: counts up the game's kilocalories, lets the trainer praise the player,
// stores the total, the stars and the finished game, pops the stars in and then tells
// onLevelEnd (the return button appears).
class EndGamePanel : public Engine::Component, public SceneInstance<EndGamePanel> {
 public:
  static constexpr int MAX_STARS = 5;

  // Child 2 holds the star pictures, in order.
  Engine::Ref<Engine::SceneObject> endGamePanel;
  float kkalToOneStar = 250;
  Engine::Ref<Engine::Text> score;
  // In-game controls hidden when the panel opens.
  std::vector<Engine::Ref<Engine::SceneObject>> objUI;

  static TOLM::SafeEvent<> onLevelEnd;

  // Shows the panel once; later calls change nothing.
  void Show();
  void GoToMap();
  bool IsShown() const { return shown_; }

  // The number shown after `shown` on the way up to `total`: big steps while they fit.
  static int NextCountUpValue(int shown, int total);
  // Stars for a game total: one per kkalToOneStar, at least one.
  static int StarsFor(int total, float kkalToOneStar);

  void Awake() override;

 private:
  Engine::Routine CountUp();
  void PraisePlayer();
  void PopStar(Engine::Image& star);

  std::vector<Engine::Ref<Engine::Image>> stars_;
  bool shown_ = false;
};
