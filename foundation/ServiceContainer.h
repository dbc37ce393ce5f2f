#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace TOLM {

// The persistent object "ServiceContainer" that carries every agent, and the service canvas on
// which interface agents are placed.
class ServiceContainer {
 public:
  static Engine::SceneObject& Container();
  template <class T>
  static T& AddComponent() {
    return Container().AddComponent<T>();
  }
  // Instantiates an object template under the container; nullptr when there is no such template.
  static Engine::SceneObject* Instantiate(const std::string& template_path);
  // The same on the service canvas; first among its children with `add_beginning`.
  static Engine::SceneObject* InstantiateUI(const std::string& template_path, bool add_beginning);
  static Engine::Transform& CanvasContainer();
  static void CheckContainer();
  static void CheckCanvas();
  static bool IsContainer(const Engine::SceneObject* object);

 private:
  static Engine::Ref<Engine::SceneObject> container_;
  static Engine::Ref<Engine::SceneObject> canvas_;
};

}  // namespace TOLM
