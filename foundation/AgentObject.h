#pragma once
#include <string>
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "foundation/ServiceContainer.h"
#include "foundation/TypeName.h"

namespace TOLM {

// Base of the self-creating singleton components (agents). The first instance of T wins for the
// whole run; later ones remove themselves.
template <class T>
class AgentObject : public Engine::Component {
 public:
  static T* agent;

  // Adds a T to the service container when none exists.
  static void CheckAgent() {
    if (!agent) ServiceContainer::AddComponent<T>();
  }
  // Instantiates the agent's template under the container when none exists.
  static bool CheckAgent(const std::string& template_path) {
    return agent || Found(ServiceContainer::Instantiate(template_path), template_path);
  }

  // The same, placing the instance on the service canvas.
  static bool CheckUIAgent(const std::string& template_path, bool add_beginning) {
    return agent ||
           Found(ServiceContainer::InstantiateUI(template_path, add_beginning), template_path);
  }

  // Destroys an object, except the service container itself.
  static void Destroy(Engine::Object* object, float delay = 0) {
    if (ServiceContainer::IsContainer(dynamic_cast<Engine::SceneObject*>(object))) {
      Engine::Log::Error("It is impossible to destroy a service container!");
      return;
    }
    Engine::Object::Destroy(object, delay);
  }

  void Awake() override {
    if (agent && agent != this) {
      Engine::Object::Destroy(this);
      return;
    }
    agent = static_cast<T*>(this);
    OnAgentAwake();
  }

  void OnDestroy() override {
    if (agent != this) return;
    agent = nullptr;
    OnAgentDestroy();
  }

 protected:
  // What a concrete agent does on creation and destruction, when it is the agent.
  virtual void OnAgentAwake() {}
  virtual void OnAgentDestroy() {}

 private:
  // Warns when the template gave no instance.
  static bool Found(const Engine::SceneObject* instance, const std::string& template_path) {
    if (!instance)
      Engine::Log::Warning(FullTypeName(typeid(T)) + ": Prefab not found to path " + template_path);
    return instance != nullptr;
  }
};

template <class T>
T* AgentObject<T>::agent = nullptr;

}  // namespace TOLM
