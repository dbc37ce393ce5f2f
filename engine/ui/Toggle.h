#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class ToggleGroup;

// An on/off control. A click flips it; its graphic (a check mark, optional) shows only while it
// is on. In a group, turning one on turns the others off, and the last one on cannot be turned
// off unless the group allows it.
class Toggle : public Selectable, public IPointerClickHandler {
 public:
  Event<bool> onValueChanged;
  Ref<Graphic> graphic;

  bool IsOn() const { return is_on_; }
  void SetIsOn(bool on) { Set(on, true); }
  // Changes the state without raising onValueChanged (here or on the group's other toggles).
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }
  ToggleGroup* Group() const { return group_.Get(); }
  void SetGroup(ToggleGroup* group);

  void OnEnable() override;
  void OnDisable() override;
  void OnPointerClick(const PointerEventData& pointer) override;

 private:
  void Set(bool on, bool notify);
  ToggleGroup* RunningGroup() const;
  void ShowGraphic();

  bool is_on_ = false;
  Ref<ToggleGroup> group_;
};

}  // namespace Engine
