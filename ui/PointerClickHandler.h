/*
 * Forwards clicks that pass the base class's check to an event, so listeners need no subclass.
 */
#pragma once
#include "foundation/SafeEvent.h"
#include "ui/PointerClickBase.h"

namespace TOLM {

// A click source others subscribe to.
class PointerClickHandler : public PointerClickBase {
 public:
  using Handler = SafeEvent<const Engine::PointerEventData&>::Handler;

  SafeEvent<const Engine::PointerEventData&> click;

  // Adds to the handlers already there and returns itself for chaining.
  PointerClickHandler& OnClick(Handler handler) {
    click += std::move(handler);
    return *this;
  }
  void Click(const Engine::PointerEventData& pointer) override { click.Invoke(pointer); }
};

}  // namespace TOLM
