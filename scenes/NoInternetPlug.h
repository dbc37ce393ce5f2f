#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/ui/PointerHandlers.h"

namespace TOLM::SceneManagement {

// Shows `plug` while the device has no network, checked every second of game time while the
// component is enabled. A press on it while offline is taken by it, not by what lies behind.
class NoInternetPlug : public Engine::Component, public Engine::IPointerDownHandler {
 public:
  static constexpr float kRefreshInterval = 1;

  Engine::Ref<Engine::SceneObject> plug;
  // Only when the project uses downloadable bundles.
  bool forAssetBundlesOnly = false;
  Engine::RoutineHandle action{};

  void OnEnable() override;
  void OnDisable() override;
  void OnPointerDown(const Engine::PointerEventData& pointer) override;

 private:
  void Refresh();
  Engine::Routine RefreshEverySecond();
};

}  // namespace TOLM::SceneManagement
