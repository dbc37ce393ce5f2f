#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/routine/Routine.h"

namespace Engine {

class Component;

struct RoutineHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

// Runs the routines started on components, resuming each at the frame phase its wait names.
// A routine stops with its component (disabled, deactivated or destroyed).
class RoutineScheduler {
 public:
  RoutineScheduler();
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  static RoutineScheduler& Current();

  // Runs the first step at once. Refused (logged, empty handle) on a component that is not running.
  RoutineHandle Start(Component& owner, std::shared_ptr<IRoutine> routine);
  RoutineHandle Start(Component& owner, Routine routine) {
    return Start(owner, Routine::Share(std::move(routine)));
  }
  void Stop(RoutineHandle handle);
  void Stop(const IRoutine* routine);  // the first running entry started with it
  void StopAll(Component& owner);
  bool IsRunning(RoutineHandle handle) const;
  std::size_t RunningCount() const;

  // --- frame phases ---
  void ResumeFixedStep();
  void ResumeFrame();  // next-frame, delays and nested routines
  void ResumeEndOfFrame();

 private:
  using Stack = std::vector<std::shared_ptr<IRoutine>>;
  struct Entry {
    std::uint64_t id;
    Component* owner;
    Stack stack;  // root first, innermost last
    long yield_frame;
    std::uint64_t yield_phase;
    double due;
    bool alive;
  };

  void Advance(std::size_t index);
  void Arm(Entry& entry);
  bool IsDue(const Entry& entry, Wait::Kind phase) const;
  void Resume(Wait::Kind phase);
  void End(Entry& entry);
  void Compact();

  std::vector<Entry> entries_;
  // Emptied stacks of ended routines, kept so that starting one allocates nothing.
  std::vector<Stack> spare_stacks_;
  bool compacting_ = false;
  std::uint64_t next_id_ = 1;
  std::uint64_t phase_serial_ = 0;
  std::size_t dead_ = 0;
  int depth_ = 0;
};

// Shorthands for the current scheduler.
inline RoutineHandle StartRoutine(Component& owner, Routine routine) {
  return RoutineScheduler::Current().Start(owner, std::move(routine));
}
inline RoutineHandle StartRoutine(Component& owner, std::shared_ptr<IRoutine> routine) {
  return RoutineScheduler::Current().Start(owner, std::move(routine));
}
inline void StopRoutine(RoutineHandle handle) {
  RoutineScheduler::Current().Stop(handle);
}

}  // namespace Engine
