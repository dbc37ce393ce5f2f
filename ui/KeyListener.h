#pragma once
#include <vector>

#include "engine/input/KeyCode.h"
#include "foundation/AgentObject.h"
#include "foundation/SafeEvent.h"

namespace TOLM {

// Watches a few keys, the back key first of all, and tells its subscribers which went down. It
// checks only while someone listens, and never while its blocking condition holds (the scene
// loader sets that to its scene switch, from above this layer).
class KeyListener : public AgentObject<KeyListener> {
 public:
  using Handler = SafeEvent<Engine::KeyCode>::Handler;

  std::vector<Engine::KeyCode> keys_to_check{Engine::KeyCode::Back};
  // Every handler hears every watched key and picks its own.
  SafeEvent<Engine::KeyCode> on_key_pressed;

  static void OnKeyPressed(Handler handler, bool subscribe = true);
  static void AddKey(Engine::KeyCode key, Handler on_pressed = nullptr);
  static void RemoveKey(Engine::KeyCode key);
  // No key is reported while `blocked` says yes; for this run only.
  static void BlockWhile(bool (*blocked)());
  // The condition lasts for one run.
  static void EndRun() { blocked_ = nullptr; }

  void Update() override;

 protected:
  void OnAgentAwake() override { RefreshCheck(); }

 private:
  void RefreshCheck();

  static inline bool (*blocked_)() = nullptr;
};

}  // namespace TOLM
