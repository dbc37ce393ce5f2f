#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace Engine {

class Toggle;

// Keeps at most one of its toggles on; with allow_switch_off false, also at least one once it
// has started.
class ToggleGroup : public Component {
 public:
  bool allow_switch_off = false;

  // Turns every other toggle off, raising their events when `notify`.
  void NotifyToggleOn(Toggle& toggle, bool notify = true);
  bool AnyOtherOn(const Toggle& toggle) const;
  // The first toggle that is on, or none.
  Toggle* ActiveToggle() const;

  // Called by toggles while they are enabled.
  void RegisterToggle(Toggle& toggle);
  void UnregisterToggle(Toggle& toggle);

  void Start() override;

 private:
  std::vector<Toggle*> toggles_;
};

}  // namespace Engine
