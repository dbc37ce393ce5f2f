#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class SpriteRenderer;
class TextLabel;
}  // namespace Engine

// One floating "+N" label: it rises from the spawn point and, when it lands, goes back to the
// pool and adds its number to the counter.
class GlobalScore : public Engine::Component {
 public:
  // The object template of a label (ShellTemplates builds it).
  static constexpr const char* kTemplatePath = "Shell/GlobalScore";
  static constexpr int START_SORTING_LAYER = -150;
  static constexpr float MOVE_HEIGHT = 2;
  static constexpr float MOVE_DURATION = 1.2f;

  void SetScore(int score);
  int GetScore() const { return score_; }
  void Move();

  void Awake() override;
  void Start() override;

 private:
  void Land();

  // Sorting orders handed out to labels, so a newer label draws over an older one.
  static int neededSortingLayer;

  Engine::Ref<Engine::TextLabel> text_;
  Engine::Ref<Engine::SpriteRenderer> background_;
  int score_ = 0;
};
