#pragma once
#include "engine/core/Vector3.h"
#include "engine/render/Camera.h"

namespace TOLM {

// Geometry of the orthographic main camera in world units. Every operation but FindCamera
// raises std::runtime_error when the scene has no camera.
class GetScreen {
 public:
  // The main camera; else the first camera named "Main Camera"; else the first camera; else none.
  static Engine::Camera* FindCamera();

  static float left();
  static float right();
  static float bottom();
  static float top();
  static float width();
  static float height();

  static Engine::Vector3 MinWorld(const Engine::Camera& camera);
  static Engine::Vector3 MaxWorld(const Engine::Camera& camera);

  static Engine::Vector3 ScreenToWorldPoint(Engine::Vector3 point);
  static Engine::Vector3 WorldToScreenPoint(Engine::Vector3 point);

 private:
  static Engine::Camera& RequireCamera();
  // Half the view's width and height.
  static Engine::Vector3 HalfExtent(const Engine::Camera& camera);
};

}  // namespace TOLM
