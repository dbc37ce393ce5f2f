#pragma once
#include <cstdint>

#include "engine/core/Object.h"

namespace Engine {

class SceneObject;
class Transform;
class Collider2D;

// A behaviour attached to a scene object. The frame loop calls the lifecycle steps below while
// the component is enabled and its object is active in the hierarchy.
class Component : public Object {
 public:
  SceneObject& Owner() const { return *owner_; }
  Transform& GetTransform() const;
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on an object active in the hierarchy, and not being destroyed.
  bool IsActiveAndEnabled() const { return running_; }
  bool HasStarted() const { return started_; }

  template <class T>
  T* GetComponent() const;

  // Lifecycle steps (public so tests and hosts can drive a component directly).
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}

  // Number of routines running on this component; kept by the routine scheduler.
  std::uint32_t routine_count = 0;

 private:
  friend class World;
  friend class SceneObject;

  SceneObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool running_ = false;
  int update_slot_ = -1;
  int start_slot_ = -1;
};

}  // namespace Engine
