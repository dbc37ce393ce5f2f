#include "foundation/ServiceContainer.h"

#include "engine/content/Resources.h"

namespace TOLM {

Engine::Ref<Engine::SceneObject> ServiceContainer::container_;

void ServiceContainer::CheckContainer() {
  if (container_) return;
  Engine::SceneObject& container = Engine::SceneObject::Create("ServiceContainer");
  container.MarkPersistent();
  container_ = &container;
}

Engine::SceneObject& ServiceContainer::Container() {
  CheckContainer();
  return *container_;
}

Engine::SceneObject* ServiceContainer::Instantiate(const std::string& template_path) {
  return Engine::Resources::Instantiate(template_path, &Container().GetTransform());
}

bool ServiceContainer::IsContainer(const Engine::SceneObject* object) {
  return object && container_.Get() == object;
}

}  // namespace TOLM
