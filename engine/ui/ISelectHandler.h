#pragma once

namespace Engine {

// Hears its object become the event system's selected object.
class ISelectHandler {
 public:
  virtual ~ISelectHandler() = default;
  virtual void OnSelect() = 0;
};

}  // namespace Engine
