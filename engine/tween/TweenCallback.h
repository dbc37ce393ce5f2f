#pragma once
#include <functional>

namespace Engine {

// Runs a tween callback: a failure is logged and play goes on. The callback may replace or
// clear itself while it runs.
void InvokeTweenCallback(std::function<void()>& callback, const char* role);

}  // namespace Engine
