#pragma once
#include <algorithm>
#include <vector>

namespace Engine {

class Camera;
class SpriteRenderer;
class TextLabel;

// What can be seen in a world: running cameras, sprite renderers and text labels.
struct RenderRegistry {
  std::vector<Camera*> cameras;
  std::vector<SpriteRenderer*> sprites;
  std::vector<TextLabel*> labels;

  template <class T>
  static void Remove(std::vector<T*>& list, T* item) {
    std::erase(list, item);
  }
};

}  // namespace Engine
