/*
 * Holds the single hook that the rate-me offer reads, and registers Reset with the run state.
 * Reset empties both functions, after which IsSet is false.
 */
#include "scenes/RateMeHook.h"

#include "engine/runtime/RunState.h"

namespace TOLM::SceneManagement {
namespace {

RateMeHook g_hook;
const Engine::RunState::Registration kRunState{Engine::RunLayer::Scenes, "RateMeHook",
                                               &RateMeHook::Reset};

}  // namespace

RateMeHook& RateMeHook::Current() {
  return g_hook;
}

void RateMeHook::Reset() {
  g_hook = {};
}

}  // namespace TOLM::SceneManagement
