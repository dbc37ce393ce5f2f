#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Matrix4.h"
#include "engine/core/Vector2.h"
#include "engine/physics/Shape2D.h"

namespace Engine {

class ColliderRegistry;
class Rigidbody2D;

// Base of the 2D colliders: an area in the XY plane under the object's transform. Trigger
// contacts are reported by Physics2D::Step.
class Collider2D : public Component {
 public:
  Vector2 offset;
  bool is_trigger = false;

  // The area in world space as of now.
  virtual Shape2D WorldShape() const = 0;
  // The body on this object or the nearest ancestor, if any.
  Rigidbody2D* AttachedRigidbody() const;

  void OnEnable() final;
  void OnDisable() final;

 protected:
  Vector2 WorldCenter(const Matrix4& to_world) const;

 private:
  std::shared_ptr<ColliderRegistry> registry_;
};

}  // namespace Engine
