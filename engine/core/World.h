#pragma once
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SlotList.h"

namespace Engine {

class Component;
class SceneObject;
class Transform;
using SceneId = int;

// Every live scene object, and the lifecycle queues of their components. One world is current at
// a time (the runtime makes one; tests make a fresh one each).
class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& Current();
  static bool Exists();

  SceneObject& CreateObject(std::string name, Transform* parent, std::unique_ptr<Transform> t);
  // Every object, in creation order.
  const std::vector<std::unique_ptr<SceneObject>>& Objects() const;
  // Root objects of a scene, in sibling order.
  std::vector<SceneObject*> RootObjects(SceneId scene) const;
  SceneObject* FindObject(const std::string& name) const;  // active objects only
  template <class T>
  T* FindComponent() const;  // first on an active object, or none

  // A per-world helper object of type T (a registry of colliders, renderers, ...), made on first
  // use and ended with the world, after its objects.
  template <class T>
  T& Service();

  SceneId ActiveScene() const { return active_scene_; }
  void SetActiveScene(SceneId scene) { active_scene_ = scene; }
  void MarkPersistent(SceneObject& object);
  // Destroys, at once, every object of the scene.
  void DestroyScene(SceneId scene);
  // Destroys, at once, every object.
  void DestroyAll();

  // --- lifecycle phases, called by the frame loop in its fixed order ---
  void RunStarts();
  void RunFixedUpdates();
  void RunUpdates();
  void RunLateUpdates();
  void ProcessDestroys();  // due destroys, by scaled time
  void BroadcastApplicationPause(bool paused);
  void BroadcastApplicationFocus(bool focused);
  void BroadcastApplicationQuit();

  // Called whenever a component stops running (disabled, deactivated or destroyed).
  void SetComponentStoppedHook(std::function<void(Component&)> hook) {
    stopped_hook_ = std::move(hook);
  }

  // --- used by objects and components ---
  void RequestDestroy(Object& object, float delay);
  void DestroyNow(Object& object);
  void AttachComponent(Component& component);
  void SetComponentEnabled(Component& component, bool enabled);
  void OnActiveChanged(SceneObject& object);
  void OnParentChanged(SceneObject& object);
  int RootIndex(const SceneObject& object) const;
  void SetRootIndex(SceneObject& object, int index);

 private:
  struct PendingDestroy {
    std::shared_ptr<ObjectLife> life;
    double due;
  };

  void Refresh(SceneObject& object, bool parent_active);
  void Run(Component& component);
  void Stop(Component& component);
  void DestroyObjectTree(SceneObject& object);
  void DestroyComponent(Component& component);
  void EndComponent(Component& component);
  void Erase(SceneObject& object);
  template <class F>
  void ForEachRunning(const char* step, F&& step_call, bool started_only = true);

  std::unordered_map<std::type_index, std::shared_ptr<void>> services_;
  struct ObjectPlace {
    static int& Of(SceneObject& object);
  };
  struct RootPlace {
    static int& Of(SceneObject& object);
  };
  struct UpdatePlace {
    static int& Of(Component& component);
  };
  struct StartPlace {
    static int& Of(Component& component);
  };

  // Removals leave holes (squeezed out when an order is read), so an unload stays linear.
  mutable SlotList<SceneObject, std::unique_ptr<SceneObject>, ObjectPlace> objects_;
  SlotList<SceneObject, SceneObject*, RootPlace> roots_;
  // Running components, in the order they started running.
  SlotList<Component, Component*, UpdatePlace> updates_;
  // Running but not yet started.
  SlotList<Component, Component*, StartPlace> starting_;
  std::vector<Component*> start_batch_;
  std::vector<PendingDestroy> destroys_;
  std::vector<PendingDestroy> due_batch_;
  std::function<void(Component&)> stopped_hook_;
  SceneId active_scene_ = 0;
};

}  // namespace Engine

#include "engine/core/SceneObject.h"

namespace Engine {

template <class T>
T& World::Service() {
  auto& slot = services_[std::type_index(typeid(T))];
  if (!slot) slot = std::make_shared<T>();
  return *static_cast<T*>(slot.get());
}

template <class T>
T* World::FindComponent() const {
  for (const auto& object : Objects())
    if (object->ActiveInHierarchy())
      if (T* found = object->template GetComponent<T>()) return found;
  return nullptr;
}

}  // namespace Engine
