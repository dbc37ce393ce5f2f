#pragma once
#include <deque>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/shell/SceneInstance.h"

// The pool of floating "+N" labels through which every award reaches the counter. An award made
// while every label is in flight is lost.
class Effects : public Engine::Component, public SceneInstance<Effects> {
 public:
  static constexpr int POOL_SIZE = 6;

  // The object template of one label.
  std::string labelTemplate;
  Engine::Ref<Engine::Transform> textSpawnPos;

  void SpawnText(int scoreIncrease);
  void DespawnText(Engine::SceneObject& label);
  int FreeCount() const { return static_cast<int>(textInPoolActive_.size()); }

  void Awake() override;

 private:
  std::deque<Engine::Ref<Engine::SceneObject>> textInPoolActive_;
  std::vector<Engine::Ref<Engine::SceneObject>> textInPoolInUse_;
};
