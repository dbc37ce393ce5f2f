/*
 * Measures the world rectangle that the orthographic camera shows. The edge and size getters look
 * the camera up on every call, so a change of camera or zoom shows in the next result and nothing
 * is cached. Edges are the camera's position minus or plus the half extent, which takes the camera
 * to be unrotated.
 */
#include "foundation/GetScreen.h"

#include <stdexcept>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/RenderRegistry.h"

namespace TOLM {

Engine::Camera* GetScreen::FindCamera() {
  // Checked first, so that no current world is asked for when none exists.
  if (!Engine::World::Exists()) return nullptr;
  const auto& cameras = Engine::World::Current().Service<Engine::RenderRegistry>().cameras;
  // Separate passes keep the ranking: a camera marked main wins over one that merely has the name,
  // even if it comes later in the list.
  for (Engine::Camera* camera : cameras)
    if (camera->is_main) return camera;
  for (Engine::Camera* camera : cameras)
    if (camera->Owner().Name() == "Main Camera") return camera;
  return cameras.empty() ? nullptr : cameras.front();
}

Engine::Camera& GetScreen::RequireCamera() {
  Engine::Camera* camera = FindCamera();
  if (!camera) throw std::runtime_error("GetScreen: the scene has no camera");
  return *camera;
}

Engine::Vector3 GetScreen::HalfExtent(const Engine::Camera& camera) {
  // Size 5 at aspect 1.5 gives {7.5, 5, 0}, a view 15 wide and 10 high. The zero z leaves the
  // camera's own z in both corners.
  return {camera.orthographic_size * camera.Aspect(), camera.orthographic_size, 0};
}

float GetScreen::left() {
  return MinWorld(RequireCamera()).x;
}

float GetScreen::right() {
  return MaxWorld(RequireCamera()).x;
}

float GetScreen::bottom() {
  return MinWorld(RequireCamera()).y;
}

float GetScreen::top() {
  return MaxWorld(RequireCamera()).y;
}

float GetScreen::width() {
  return HalfExtent(RequireCamera()).x * 2;
}

float GetScreen::height() {
  return HalfExtent(RequireCamera()).y * 2;
}

Engine::Vector3 GetScreen::MinWorld(const Engine::Camera& camera) {
  return camera.GetTransform().Position() - HalfExtent(camera);
}

Engine::Vector3 GetScreen::MaxWorld(const Engine::Camera& camera) {
  return camera.GetTransform().Position() + HalfExtent(camera);
}

Engine::Vector3 GetScreen::ScreenToWorldPoint(Engine::Vector3 point) {
  return RequireCamera().ScreenToWorldPoint(point);
}

Engine::Vector3 GetScreen::WorldToScreenPoint(Engine::Vector3 point) {
  return RequireCamera().WorldToScreenPoint(point);
}

}  // namespace TOLM
