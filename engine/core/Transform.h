#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Matrix4.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace Engine {

// Placement of a scene object: local position, Euler rotation (degrees) and scale under a parent,
// and the ordered list of children.
class Transform : public Component {
 public:
  Vector3 LocalPosition() const { return local_position_; }
  void SetLocalPosition(Vector3 position) {
    local_position_ = position;
    Moved();
  }
  Vector3 LocalEulerAngles() const { return local_euler_; }
  void SetLocalEulerAngles(Vector3 degrees) {
    local_euler_ = degrees;
    Moved();
  }
  Quaternion LocalRotation() const { return Quaternion::Euler(local_euler_); }
  void SetLocalRotation(Quaternion rotation) { SetLocalEulerAngles(rotation.EulerAngles()); }
  Vector3 LocalScale() const { return local_scale_; }
  void SetLocalScale(Vector3 scale) {
    local_scale_ = scale;
    Moved();
  }

  Vector3 Position() const;
  void SetPosition(Vector3 world_position);
  Quaternion Rotation() const;
  void SetRotation(Quaternion world_rotation);
  Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
  void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
  // Product of the scales up the chain (exact without rotated, non-uniformly scaled parents).
  Vector3 LossyScale() const;

  Matrix4 LocalMatrix() const;
  const Matrix4& LocalToWorld() const;
  const Matrix4& WorldToLocal() const;
  Vector3 TransformPoint(Vector3 local) const { return LocalToWorld().MultiplyPoint(local); }
  Vector3 InverseTransformPoint(Vector3 world) const { return WorldToLocal().MultiplyPoint(world); }
  void Translate(Vector3 delta) { SetPosition(Position() + delta); }

  Transform* Parent() const { return parent_; }
  // Keeps the world placement when `world_position_stays`, else keeps the local values.
  void SetParent(Transform* parent, bool world_position_stays = true);
  Transform* Root();
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const { return children_.at(static_cast<std::size_t>(index)); }
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(-1); }
  bool IsChildOf(const Transform& ancestor) const;
  // Finds a descendant by "child/grandchild" path of names.
  Transform* Find(std::string_view path) const;

 private:
  friend class World;
  void DetachChild(Transform& child);
  void Reattach(Transform* parent);
  // Drops the cached matrices of this transform and everything under it.
  void Moved();

  Vector3 local_position_;
  Vector3 local_euler_;
  Vector3 local_scale_{1, 1, 1};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  // A clean transform has clean ancestors, so marking stops at the first one already dirty.
  mutable Matrix4 to_world_;
  mutable Matrix4 to_local_;
  mutable bool world_dirty_ = true;
  mutable bool inverse_dirty_ = true;
};

}  // namespace Engine
