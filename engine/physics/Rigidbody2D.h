#pragma once

#include "engine/core/Component.h"

namespace Engine {

// How a body moves; trigger reports treat both kinds alike.
enum class BodyType { Dynamic, Kinematic };

// Makes the 2D colliders on its object and below it a moving body, which is what lets them report
// trigger contacts. A body that is not simulated takes its colliders out of the physics steps.
class Rigidbody2D final : public Component {
 public:
  BodyType body_type = BodyType::Dynamic;
  bool simulated = true;
};

}  // namespace Engine
