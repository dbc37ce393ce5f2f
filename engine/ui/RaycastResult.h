#pragma once

namespace Engine {

class Canvas;
class Graphic;
class SceneObject;

// The topmost graphic under a screen point. Valid for the frame it was found in.
struct RaycastResult {
  Graphic* graphic = nullptr;
  SceneObject* object = nullptr;
  Canvas* canvas = nullptr;

  explicit operator bool() const { return graphic != nullptr; }
};

}  // namespace Engine
