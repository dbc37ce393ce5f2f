#pragma once
#include <memory>

namespace Engine {

class IRoutine;

// What a routine waits for before its next step.
struct Wait {
  enum class Kind { NextFrame, EndOfFrame, FixedStep, Seconds, RealSeconds, Nested };

  Kind kind = Kind::NextFrame;
  float seconds = 0;
  // For Nested: stepped each frame (honouring its own waits) until it ends.
  std::shared_ptr<IRoutine> nested;

  static Wait NextFrame() { return {}; }
  static Wait EndOfFrame() { return {Kind::EndOfFrame, 0, nullptr}; }
  static Wait FixedStep() { return {Kind::FixedStep, 0, nullptr}; }
  // Scaled time: does not pass while the time scale is 0. Waits its whole duration each time.
  static Wait Seconds(float s) { return {Kind::Seconds, s, nullptr}; }
  static Wait RealSeconds(float s) { return {Kind::RealSeconds, s, nullptr}; }
  static Wait Nested(std::shared_ptr<IRoutine> routine) {
    return {Kind::Nested, 0, std::move(routine)};
  }
};

}  // namespace Engine
