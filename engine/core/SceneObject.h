/*
 * Declares the scene object and defines its component templates. Adding a component constructs it,
 * then passes it through Attach, which stores it and tells the world. Lookups scan components_ in
 * attachment order and walk the Transform hierarchy for children and parents, passing over
 * components whose destruction was requested. The template bodies follow the class because they
 * need the full Transform and World types.
 */
#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {

// A declaration is enough for the pointers and references in the class; the full type is included
// further down.
class Transform;

// Identifies a loaded scene. Objects marked to survive scene changes belong to kPersistentScene.
using SceneId = int;
constexpr SceneId kPersistentScene = -1;

// A named object in a scene: a transform plus components. Owned by the world.
class SceneObject : public Object {
 public:
  // Creates an object in the active scene (or in its parent's scene).
  static SceneObject& Create(std::string name = "Object", Transform* parent = nullptr);
  // Same, with a transform subclass (for example a UI rectangle).
  template <class TTransform>
  static SceneObject& CreateWith(std::string name, Transform* parent = nullptr);

  ~SceneObject() override;

  Transform& GetTransform() const { return *transform_; }
  bool ActiveSelf() const { return active_self_; }
  // Child searches test this flag rather than ActiveSelf, which holds only the object's own
  // setting.
  bool ActiveInHierarchy() const { return active_in_hierarchy_; }
  void SetActive(bool active);
  SceneId Scene() const { return scene_; }
  // Moves the object (its root, in fact) out of the scene so it survives scene changes.
  void MarkPersistent();
  bool IsPersistent() const { return scene_ == kPersistentScene; }

  template <class T, class... Args>
  T& AddComponent(Args&&... args);
  template <class T>
  T* GetComponent() const;
  template <class T>
  void GetComponents(std::vector<T*>& out) const;
  template <class T>
  T* GetComponentInChildren(bool include_inactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool include_inactive = false) const;
  template <class T>
  T* GetComponentInParent() const;
  // Includes components whose destruction was requested, unlike the lookups. Adding a component
  // while walking this list can invalidate the iterators.
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

 private:
  friend class World;
  friend class Transform;
  // Private, so only the class and its friends can construct one; other code goes through Create
  // or CreateWith.
  SceneObject() = default;
  Component& Attach(std::unique_ptr<Component> component);
  template <class T>
  void CollectInChildren(bool include_inactive, std::vector<T*>& out) const;

  std::vector<std::unique_ptr<Component>> components_;
  // The child searches use this without a null check, so it must be set before they run.
  Transform* transform_ = nullptr;
  SceneId scene_ = 0;
  int object_slot_ = -1;
  int root_slot_ = -1;
  bool active_self_ = true;
  bool active_in_hierarchy_ = true;
};

}  // namespace Engine

#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace Engine {

template <class TTransform>
SceneObject& SceneObject::CreateWith(std::string name, Transform* parent) {
  static_assert(std::is_base_of_v<Transform, TTransform>);
  return World::Current().CreateObject(std::move(name), parent, std::make_unique<TTransform>());
}

// T's constructor runs before Attach sets owner_, so it cannot use its owner yet. Work that needs
// the object has to wait until after attachment.
template <class T, class... Args>
T& SceneObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T> && !std::is_base_of_v<Transform, T>,
                "transforms are created with the object");
  return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
}

// The dynamic_cast lets T be a base class or an interface as well as the exact type. With several
// matches, the one attached first wins.
template <class T>
T* SceneObject::GetComponent() const {
  for (const auto& c : components_)
    if (auto* found = dynamic_cast<T*>(c.get()); found && !c->IsDestroyRequested()) return found;
  return nullptr;
}

// Appends to out without clearing it, which lets CollectInChildren gather a whole tree into one
// vector.
template <class T>
void SceneObject::GetComponents(std::vector<T*>& out) const {
  for (const auto& c : components_)
    if (auto* found = dynamic_cast<T*>(c.get()); found && !c->IsDestroyRequested())
      out.push_back(found);
}

template <class T>
void SceneObject::CollectInChildren(bool include_inactive, std::vector<T*>& out) const {
  // An inactive object ends the search of its whole branch, not just of itself.
  if (!include_inactive && !active_in_hierarchy_) return;
  GetComponents(out);
  for (int i = 0; i < transform_->ChildCount(); ++i)
    transform_->GetChild(i)->Owner().CollectInChildren(include_inactive, out);
}

// Depth first: the object itself, then each child's whole branch in sibling order. A deep match
// under the first child therefore beats a direct match on the second.
template <class T>
T* SceneObject::GetComponentInChildren(bool include_inactive) const {
  if (!include_inactive && !active_in_hierarchy_) return nullptr;
  if (T* own = GetComponent<T>()) return own;
  for (int i = 0; i < transform_->ChildCount(); ++i)
    if (T* found =
            transform_->GetChild(i)->Owner().template GetComponentInChildren<T>(include_inactive))
      return found;
  return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool include_inactive) const {
  std::vector<T*> out;
  CollectInChildren(include_inactive, out);
  return out;
}

// Starts at this object, so its own component wins over an ancestor's. Activity is not checked,
// unlike in the default child searches.
template <class T>
T* SceneObject::GetComponentInParent() const {
  for (const Transform* t = transform_; t; t = t->Parent())
    if (T* found = t->Owner().template GetComponent<T>()) return found;
  return nullptr;
}

template <class T>
T* Component::GetComponent() const {
  return owner_->GetComponent<T>();
}

}  // namespace Engine
