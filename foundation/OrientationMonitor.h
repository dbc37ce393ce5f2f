#pragma once
#include "foundation/AgentObject.h"
#include "foundation/SafeEvent.h"

namespace TOLM {

// Tells subscribers when the screen turns between landscape and portrait.
class OrientationMonitor : public AgentObject<OrientationMonitor> {
 public:
  static SafeEvent<> changed;
  bool landscape = true;

  // Ignored unless auto-rotation allows both a landscape and a portrait orientation.
  static void OnOrientationChanged(SafeEvent<>::Handler handler, bool subscribe = true);
  static bool IsLandscape();
  static bool CheckLandscapeOrientation();

  void Update() override;

 protected:
  void OnAgentAwake() override;
  void OnAgentDestroy() override;
};

}  // namespace TOLM
