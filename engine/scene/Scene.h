#pragma once
#include <string>

#include "engine/core/SceneObject.h"

namespace Engine {

enum class LoadSceneMode { Single, Additive };

// A loaded scene as callers see it. An invalid scene has id 0.
struct Scene {
  SceneId id = 0;
  std::string name;
  int build_index = -1;  // -1 for scenes made at run time

  bool IsValid() const { return id != 0; }
  bool operator==(const Scene& o) const { return id == o.id; }
};

}  // namespace Engine
