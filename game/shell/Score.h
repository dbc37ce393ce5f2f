#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/shell/SceneInstance.h"

namespace Engine {
class Text;
}

// The kilocalories of the game being played (in the map scene: the stored total).
class Score : public Engine::Component, public SceneInstance<Score> {
 public:
  Engine::Ref<Engine::Text> score;

  // An award: it floats up as a "+N" label and is counted when the label lands.
  void ScoreAnimation(int burntKkal);
  // The scene's score animates the award; nothing when the scene has none.
  static void Award(int burntKkal);
  void IncreaseScore(int burntKkal);
  // Shows the stored total.
  void SetEarnedGameScore();
  int GetBurntKkal() const { return burntKkal_; }

  void Awake() override;

 private:
  void Refresh();

  int burntKkal_ = 0;
};
