#include "engine/tween/TweenCallback.h"

#include <exception>
#include <string>

#include "engine/log/Log.h"

namespace Engine {
namespace {

void LogFailure(const char* role, const char* what) {
  Log::Exception(std::string("Tween ") + role + " callback failed: " + what);
}

}  // namespace

void InvokeTweenCallback(std::function<void()>& callback, const char* role) {
  if (!callback) return;
  // Run a moved-out copy: a callback that replaces itself must not destroy the running one.
  std::function<void()> running;
  running.swap(callback);
  try {
    running();
  } catch (const std::exception& e) {
    LogFailure(role, e.what());
  } catch (...) {
    LogFailure(role, "unknown failure");
  }
  if (!callback) callback.swap(running);
}

}  // namespace Engine
