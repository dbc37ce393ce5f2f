/*
 * Caches the world position of the screen's top-right corner for the whole run. GetInstance
 * measures on demand and keeps the object only if Measure found a main camera; ResetInstance,
 * registered with the run state, drops it so the next run measures again.
 */
#include "game/shell/Borders.h"

#include <memory>

#include "engine/log/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/runtime/RunState.h"

namespace {

std::unique_ptr<Borders>& Instance() {
  static std::unique_ptr<Borders> instance;
  return instance;
}

}  // namespace
const Engine::RunState::Registration kRunState{Engine::RunLayer::Game, "Borders",
                                               &Borders::ResetInstance};

// Made before any camera exists, the answer would stay zero for the run: ask again next time.
Borders& Borders::GetInstance() {
  if (!Instance()) {
    auto borders = std::unique_ptr<Borders>(new Borders());
    if (!borders->Measure()) {
      Engine::Log::Error("Borders: no main camera");
      // A separate object serves callers until a camera exists. It is never stored in Instance(),
      // so the next call measures again.
      static Borders unmeasured;
      return unmeasured;
    }
    Instance() = std::move(borders);
  }
  return *Instance();
}

void Borders::ResetInstance() {
  Instance().reset();
}

bool Borders::Measure() {
  const Engine::Camera* camera = Engine::Camera::Main();
  if (!camera) return false;
  const Engine::Vector3 corner =
      camera->ScreenToWorldPoint({static_cast<float>(Engine::Screen::Width()),
                                  static_cast<float>(Engine::Screen::Height()), 0});
  // The corner equals half the view's width and height only while the camera is centred on the
  // origin.
  deviceSize_ = {corner.x, corner.y};
  return true;
}
