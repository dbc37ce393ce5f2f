#pragma once
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/render/Camera.h"

namespace TOLM {

// Places its object against an edge or the centre of the main camera's visible area, so world
// parts near the sides stay on screen whatever the screen's shape.
class Alignment : public Engine::Component {
 public:
  enum class hAlignment { none = 0, left = 1, center = 2, right = 3, centerRelative = 4 };
  enum class vAlignment { none = 0, top = 1, center = 2, bottom = 3, centerRelative = 4 };

  // Otherwise the object is placed on its first frame (after its fields are set).
  bool apply_on_creation = true;
  // Offsets are fractions of the half-extent from the centre.
  bool relative = false;
  hAlignment hAlign = hAlignment::none;
  vAlignment vAlign = vAlignment::none;
  float xOffset = 0;
  float yOffset = 0;

  void Awake() override;
  void Start() override;

  // Does nothing without a camera.
  void SetAlignment();
  static Engine::Vector3 CalculatePosition(Engine::Vector3 current, const Engine::Camera& camera,
                                           hAlignment horizontal, vAlignment vertical,
                                           float xOffset, float yOffset);
  // Turns the current place into relative offsets and keeps them (both alignments relative),
  // so the object stays where it is on any screen.
  void GetRelativePosition();
  static Engine::Vector2 CalculateOffsetForPosition(Engine::Vector3 position,
                                                    const Engine::Camera& camera,
                                                    hAlignment horizontal, vAlignment vertical);

 private:
  hAlignment Horizontal() const { return relative ? hAlignment::centerRelative : hAlign; }
  vAlignment Vertical() const { return relative ? vAlignment::centerRelative : vAlign; }
};

}  // namespace TOLM
