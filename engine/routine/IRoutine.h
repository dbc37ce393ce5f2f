#pragma once
#include "engine/routine/Wait.h"

namespace Engine {

// A stepwise routine. The scheduler (or any caller) calls Step() whenever the wait named by
// Current() is over; Step() returns false once the routine has ended.
class IRoutine {
 public:
  virtual ~IRoutine() = default;
  virtual bool Step() = 0;
  virtual const Wait& Current() const = 0;
  // Re-arms the routine. Routines that cannot be re-armed raise std::logic_error.
  virtual void Reset() = 0;
};

// A wait condition polled once per frame, ending when KeepWaiting() turns false.
class CustomInstruction : public IRoutine {
 public:
  virtual bool KeepWaiting() = 0;
  bool Step() override { return KeepWaiting(); }
  const Wait& Current() const override { return next_frame_; }
  void Reset() override {}

 private:
  Wait next_frame_;
};

}  // namespace Engine
