/*
 * Forwards creation, activation, persistence and component changes to the current World, which
 * carries out their wider effects.
 */
#include "engine/core/SceneObject.h"

namespace Engine {

SceneObject& SceneObject::Create(std::string name, Transform* parent) {
  return World::Current().CreateObject(std::move(name), parent, std::make_unique<Transform>());
}

SceneObject::~SceneObject() = default;

void SceneObject::SetActive(bool active) {
  if (active == active_self_) return;
  active_self_ = active;
  World::Current().OnActiveChanged(*this);
}

void SceneObject::MarkPersistent() {
  World::Current().MarkPersistent(*this);
}

// The owner and the list entry are set before the world is told, so its handling can already reach
// both. The reference stays valid when components_ grows, since only the owning pointers move.
Component& SceneObject::Attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  c.owner_ = this;
  components_.push_back(std::move(component));
  World::Current().AttachComponent(c);
  return c;
}

void Component::SetEnabled(bool enabled) {
  World::Current().SetComponentEnabled(*this, enabled);
}

}  // namespace Engine
