/*
 * Keeps the transform tree and turns local placement into world placement and back. Setters store
 * local values and call Moved, which marks cached matrices stale down the tree; LocalToWorld and
 * WorldToLocal rebuild them on demand. World setters convert through the parent and then use the
 * local setters. Parent and root order changes also involve the current World.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace Engine {

Transform& Component::GetTransform() const {
  return owner_->GetTransform();
}

Matrix4 Transform::LocalMatrix() const {
  return Matrix4::TRS(local_position_, LocalRotation(), local_scale_);
}

const Matrix4& Transform::LocalToWorld() const {
  if (world_dirty_) {
    // The recursion cleans every ancestor first, which keeps the rule Moved depends on: nothing
    // clean sits under something dirty.
    to_world_ = parent_ ? parent_->LocalToWorld() * LocalMatrix() : LocalMatrix();
    world_dirty_ = false;
  }
  return to_world_;
}

const Matrix4& Transform::WorldToLocal() const {
  if (inverse_dirty_ || world_dirty_) {
    // LocalToWorld clears world_dirty_ as it runs, so only the inverse flag is left to reset.
    to_local_ = LocalToWorld().Inverse();
    inverse_dirty_ = false;
  }
  return to_local_;
}

void Transform::Moved() {
  if (world_dirty_) return;
  world_dirty_ = inverse_dirty_ = true;
  for (Transform* child : children_) child->Moved();
}

// Uses the parent's matrix, so this transform's own cache need not be rebuilt.
Vector3 Transform::Position() const {
  return parent_ ? parent_->LocalToWorld().MultiplyPoint(local_position_) : local_position_;
}

void Transform::SetPosition(Vector3 world_position) {
  SetLocalPosition(parent_ ? parent_->WorldToLocal().MultiplyPoint(world_position)
                           : world_position);
}

Quaternion Transform::Rotation() const {
  return parent_ ? parent_->Rotation() * LocalRotation() : LocalRotation();
}

// World rotation is parent * local, so the parent's inverse goes on the left. The result is stored
// as Euler angles, so reading them back may give different but equivalent angles.
void Transform::SetRotation(Quaternion world_rotation) {
  SetLocalRotation(parent_ ? parent_->Rotation().Inverse() * world_rotation : world_rotation);
}

Vector3 Transform::LossyScale() const {
  return parent_ ? Vector3::Scale(parent_->LossyScale(), local_scale_) : local_scale_;
}

void Transform::SetParent(Transform* parent, bool world_position_stays) {
  if (parent == parent_) return;
  if (parent && (parent == this || parent->IsChildOf(*this))) return;  // would make a cycle
  if (world_position_stays) {
    // World values are read before Reattach, because afterwards they would be computed through the
    // new parent.
    const Vector3 world_position = Position();
    const Quaternion world_rotation = Rotation();
    const Vector3 world_scale = LossyScale();
    Reattach(parent);
    SetPosition(world_position);
    SetRotation(world_rotation);
    const Vector3 parent_scale = parent_ ? parent_->LossyScale() : Vector3{1, 1, 1};
    // World scale 6 under a parent scale of 2 gives local 3. A zero parent scale cannot be divided
    // out, so the world value is kept as the local one.
    auto divide = [](float a, float b) { return b != 0 ? a / b : a; };
    SetLocalScale({divide(world_scale.x, parent_scale.x), divide(world_scale.y, parent_scale.y),
                   divide(world_scale.z, parent_scale.z)});
  } else {
    Reattach(parent);
  }
  World::Current().OnParentChanged(Owner());
}

// Detaching needs the old parent_, and Moved must follow the switch so stale matrices are not
// kept. The transform becomes the new parent's last child.
void Transform::Reattach(Transform* parent) {
  if (parent_) parent_->DetachChild(*this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  Moved();
}

Transform* Transform::Root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

int Transform::SiblingIndex() const {
  if (!parent_) return World::Current().RootIndex(Owner());
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) {
    World::Current().SetRootIndex(Owner(), index);
    return;
  }
  auto& siblings = parent_->children_;
  siblings.erase(std::find(siblings.begin(), siblings.end(), this));
  const int last = static_cast<int>(siblings.size());
  // The index counts places after removal: in A, B, C, moving A to 2 gives B, C, A. Negative or
  // too large values mean the end.
  const int clamped = index < 0 || index > last ? last : index;
  siblings.insert(siblings.begin() + clamped, this);
}

// A transform is not its own child, which is why SetParent tests for itself separately.
bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = parent_; t; t = t->parent_)
    if (t == &ancestor) return true;
  return false;
}

Transform* Transform::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (Transform* child : children_) {
    if (child->Owner().Name() != head) continue;
    if (slash == std::string_view::npos) return child;
    // Siblings may share a name, so a failed branch does not end the search: for "a/b", a second
    // "a" is tried if the first has no "b".
    if (Transform* found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

void Transform::DetachChild(Transform& child) {
  // From the back: a tree is taken down last child first.
  auto it = std::find(children_.rbegin(), children_.rend(), &child);
  // A reverse iterator's base is one element further on, so it is advanced first to make erase hit
  // the child itself.
  if (it != children_.rend()) children_.erase(std::next(it).base());
}

}  // namespace Engine
