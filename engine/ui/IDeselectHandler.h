#pragma once

namespace Engine {

// Hears its object stop being the event system's selected object.
class IDeselectHandler {
 public:
  virtual ~IDeselectHandler() = default;
  virtual void OnDeselect() = 0;
};

}  // namespace Engine
