#include "game/common/CameraFraming.h"

#include "ui/SmartAspectRatio.h"

namespace {

// Below 4:3 (tablets held square, square windows) the view is widened halfway too.
constexpr TOLM::SmartAspectRatio::Aspect kNarrowAspects[] = {{5, 4, 1.0f}, {1, 1, 1.0f}};

}  // namespace

void CameraFraming::Frame(Engine::Camera& camera) {
  Engine::SceneObject& object = camera.Owner();
  const bool active = object.ActiveSelf();
  // The correction reads its table when it wakes.
  object.SetActive(false);
  auto& fit = object.AddComponent<TOLM::SmartAspectRatio>();
  for (const auto& aspect : kNarrowAspects) fit.aspects.push_back(aspect);
  object.SetActive(active);
}

TOLM::Alignment& CameraFraming::KeepFromSide(Engine::SceneObject& object, float camera_x) {
  auto& alignment = object.AddComponent<TOLM::Alignment>();
  const float x = object.GetTransform().Position().x - camera_x;
  const bool left = x < 0;
  alignment.hAlign = left ? TOLM::Alignment::hAlignment::left : TOLM::Alignment::hAlignment::right;
  alignment.xOffset = left ? x + REFERENCE_HALF_WIDTH : x - REFERENCE_HALF_WIDTH;
  // Placed when it wakes, before any first-frame step moves it on from there; an object that
  // is already awake is placed now.
  if (object.ActiveInHierarchy()) alignment.SetAlignment();
  return alignment;
}
