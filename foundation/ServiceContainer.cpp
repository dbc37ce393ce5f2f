/*
 * Builds two shared objects on first use, a persistent container with an event system under it and
 * a canvas parented to that container, and instantiates templates beneath either. The accessors
 * run the matching check first, and the canvas check runs the container check, so callers need no
 * set-up order.
 */
#include "foundation/ServiceContainer.h"

#include "engine/content/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"

namespace TOLM {

Engine::Ref<Engine::SceneObject> ServiceContainer::container_;
Engine::Ref<Engine::SceneObject> ServiceContainer::canvas_;

namespace {

constexpr int kServiceCanvasOrder = 32766;

}  // namespace

void ServiceContainer::CheckContainer() {
  if (container_) return;
  Engine::SceneObject& container = Engine::SceneObject::Create("ServiceContainer");
  container.MarkPersistent();
  // Stored before the event system is made, so a request for the container during that step finds
  // this one instead of creating a second.
  container_ = &container;
  Engine::SceneObject& events =
      Engine::SceneObject::Create("EventSystem", &container.GetTransform());
  events.AddComponent<Engine::EventSystem>();
  events.SetActive(true);
}

void ServiceContainer::CheckCanvas() {
  CheckContainer();
  if (canvas_) return;
  Engine::SceneObject& canvas =
      Engine::SceneObject::CreateWith<Engine::RectTransform>("ServiceCanvas");
  auto& c = canvas.AddComponent<Engine::Canvas>();
  c.SetSortingOrder(kServiceCanvasOrder);
  auto& scaler = canvas.AddComponent<Engine::CanvasScaler>();
  scaler.ui_scale_mode = Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler.screen_match_mode = Engine::CanvasScaler::ScreenMatchMode::Expand;
  canvas.AddComponent<Engine::GraphicRaycaster>();
  // The canvas is not marked persistent itself; it hangs under the container, which is.
  canvas.GetTransform().SetParent(&container_->GetTransform(), false);
  canvas_ = &canvas;
}

Engine::Transform& ServiceContainer::CanvasContainer() {
  CheckCanvas();
  return canvas_->GetTransform();
}

Engine::SceneObject* ServiceContainer::InstantiateUI(const std::string& template_path,
                                                     bool add_beginning) {
  // The canvas is created for the argument, so it exists afterwards even when the template does
  // not.
  Engine::SceneObject* instance = Engine::Resources::Instantiate(template_path, &CanvasContainer());
  if (instance && add_beginning) instance->GetTransform().SetAsFirstSibling();
  return instance;
}

Engine::SceneObject& ServiceContainer::Container() {
  CheckContainer();
  return *container_;
}

Engine::SceneObject* ServiceContainer::Instantiate(const std::string& template_path) {
  return Engine::Resources::Instantiate(template_path, &Container().GetTransform());
}

bool ServiceContainer::IsContainer(const Engine::SceneObject* object) {
  // Asks without creating the container. The null test matters while there is none: two null
  // pointers would compare equal.
  return object && container_.Get() == object;
}

}  // namespace TOLM
