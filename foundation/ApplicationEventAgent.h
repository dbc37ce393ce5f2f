#pragma once
#include "foundation/AgentObject.h"
#include "foundation/SafeEvent.h"

namespace TOLM {

// Hands the application's pause, focus and quit to global events; saves the prefs after the
// handlers when the application goes to the background and when it quits.
class ApplicationEventAgent : public AgentObject<ApplicationEventAgent> {
 public:
  static SafeEvent<bool> applicationPause;
  static SafeEvent<bool> applicationFocus;
  static SafeEvent<> applicationQuit;

  static void OnPause(SafeEvent<bool>::Handler handler, bool subscribe = true);
  static void OnFocus(SafeEvent<bool>::Handler handler, bool subscribe = true);
  static void OnQuit(SafeEvent<>::Handler handler, bool subscribe = true);

  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override;

 protected:
  void OnAgentDestroy() override;
};

}  // namespace TOLM
