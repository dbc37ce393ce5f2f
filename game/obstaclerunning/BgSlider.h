#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vector3.h"

// The endless street: two tiles scroll with the world and take turns. When one tile's right
// corner reaches the place where the first tile's corner started, the other tile, long off the
// screen on the left, is put back on its right, overlapping it a little so no gap shows.
class BgSlider : public Engine::Component {
 public:
  // How far left of the second tile's start a tile is put back.
  static constexpr float OVERLAP = 2;

  // Child 0 of each is its right-corner mark.
  Engine::Ref<Engine::SceneObject> firstBG;
  Engine::Ref<Engine::SceneObject> secondBG;

  void Start() override;
  void Update() override;

 private:
  static float MarkX(const Engine::SceneObject& tile);
  void PutBack(Engine::SceneObject& tile) const;

  Engine::Vector3 secondStart_;
  float firstMarkX_ = 0;
  bool shouldBeMovedFirst_ = true;
  bool shouldBeMovedSecond_ = false;
};
