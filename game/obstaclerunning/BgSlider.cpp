/*
 * Lets two background tiles leapfrog, using the places recorded in Start as fixed references.
 */
#include "game/obstaclerunning/BgSlider.h"

#include "engine/core/Transform.h"

void BgSlider::Start() {
  if (!firstBG || !secondBG) return;
  firstMarkX_ = MarkX(*firstBG);
  secondStart_ = secondBG->GetTransform().Position();
}

float BgSlider::MarkX(const Engine::SceneObject& tile) {
  const Engine::Transform& transform = tile.GetTransform();
  return (transform.ChildCount() > 0 ? *transform.GetChild(0) : transform).Position().x;
}

void BgSlider::PutBack(Engine::SceneObject& tile) const {
  tile.GetTransform().SetPosition(secondStart_ - Engine::Vector3{OVERLAP, 0, 0});
}

void BgSlider::Update() {
  if (!firstBG || !secondBG) return;
  // The test is <= because a frame's step can carry the mark past the line. It stays true
  // afterwards, so the turn flags limit it to one move: a second tile that started at x 20 puts
  // this one at 18.
  if (shouldBeMovedFirst_ && MarkX(*secondBG) <= firstMarkX_) {
    PutBack(*firstBG);
    shouldBeMovedFirst_ = false;
    shouldBeMovedSecond_ = true;
  }
  if (shouldBeMovedSecond_ && MarkX(*firstBG) <= firstMarkX_) {
    PutBack(*secondBG);
    shouldBeMovedSecond_ = false;
    shouldBeMovedFirst_ = true;
  }
}
