#pragma once
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

class EndGamePanel;

// What every level scene has around its game: the camera, the clock and the kilocalorie
// counter, the floating labels, the trainer on the left, the dimmer and the end panel with its
// five stars and return button. Everything is built inactive; the level adds its own parts and
// then calls Open(), so each component wakes with its editor data set.
class LevelShell {
 public:
  // The trainer's feet on the floor of the level's art.
  static constexpr float TRAINER_X = -6.7f;
  static constexpr float FLOOR_Y = -3;

  static LevelShell Build(float game_time = 60);

  // The parent of the level's world objects.
  Engine::Transform& World() const { return world_->GetTransform(); }
  // The parent of the level's on-screen controls (under the dimmer and the panel); they are not
  // interactable while the game is paused (LevelPause).
  Engine::RectTransform& Controls() const { return *controls_; }
  Engine::SceneObject& Trainer() const { return *trainer_; }
  // Where the "+N" labels rise from.
  void SetScoreOrigin(Engine::Transform& origin) const;
  // The controls the panel hides when it opens.
  void HideOnEnd(Engine::SceneObject& control) const;

  void Open() const;

 private:
  Engine::Ref<Engine::SceneObject> world_;
  Engine::Ref<Engine::SceneObject> canvas_;
  Engine::Ref<Engine::RectTransform> controls_;
  Engine::Ref<Engine::SceneObject> trainer_;
  Engine::Ref<Engine::SceneObject> shell_;
};
