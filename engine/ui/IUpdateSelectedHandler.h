#pragma once

namespace Engine {

// Called once per frame while its object is selected (keyboard input is read there).
class IUpdateSelectedHandler {
 public:
  virtual ~IUpdateSelectedHandler() = default;
  virtual void OnUpdateSelected() = 0;
};

}  // namespace Engine
