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
  // Several scene parts may act on one key (the pause, the quit question, a way back): the
  // first handler to take a press acts on it, and this is false for the others.
  static bool TakePress(Engine::KeyCode key);
  // No key is reported while `blocked` says yes; for this run only.
  static void BlockWhile(bool (*blocked)());
  // The condition lasts for one run.
  static void EndRun() {
    blocked_ = nullptr;
    taken_.clear();
    taken_frame_ = -1;
  }

  void Update() override;

 protected:
  void OnAgentAwake() override { RefreshCheck(); }

 private:
  void RefreshCheck();

  static inline bool (*blocked_)() = nullptr;
  // The presses taken in frame `taken_frame_`.
  static inline std::vector<Engine::KeyCode> taken_;
  static inline long taken_frame_ = -1;
};

}  // namespace TOLM
