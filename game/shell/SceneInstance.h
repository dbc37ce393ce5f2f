#pragma once
#include "engine/core/Ref.h"

// The static instance a scene component publishes when it is created: the last one created wins,
// and a destroyed one reads as none, so a new scene never sees the previous scene's component.
template <class T>
class SceneInstance {
 public:
  static T* GetInstance() { return instance_.Get(); }

 protected:
  static void Publish(T& self) { instance_ = &self; }

 private:
  static inline Engine::Ref<T> instance_;
};
