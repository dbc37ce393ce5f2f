#pragma once
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"

namespace TOLM::Audio {

// Whether advertisements must play without sound, which follows the stored master volume. The
// ads layer reads it, or listens, once it exists; the controller only tells.
class AdSoundsMute {
 public:
  static void Set(bool muted);
  static bool IsMuted() { return muted_; }
  static void OnChanged(Engine::Delegate<void(bool)> handler, bool subscribe = true);
  // End of a run: its listeners go and ads may sound again.
  static void EndRun();

 private:
  static inline bool muted_ = false;
  static inline Engine::Event<bool> changed_;
};

}  // namespace TOLM::Audio
