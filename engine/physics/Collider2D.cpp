/*
 * Keeps a collider listed in its world's registry from OnEnable to OnDisable, and finds the body
 * and world centre its contacts depend on.
 */
#include "engine/physics/Collider2D.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/ColliderRegistry.h"
#include "engine/physics/Rigidbody2D.h"

namespace Engine {

Rigidbody2D* Collider2D::AttachedRigidbody() const {
  return Owner().GetComponentInParent<Rigidbody2D>();
}

void Collider2D::OnEnable() {
  registry_ = ColliderRegistry::Acquire(World::Current());
  registry_->Add(*this);
}

void Collider2D::OnDisable() {
  // Must precede the reset, which may destroy the registry.
  registry_->Remove(*this);
  registry_.reset();
}

Vector2 Collider2D::WorldCenter(const Matrix4& to_world) const {
  return to_world.MultiplyPoint(Vector3(offset)).XY();
}

}  // namespace Engine
