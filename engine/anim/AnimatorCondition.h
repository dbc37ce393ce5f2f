#pragma once

namespace Engine {

// One test of a parameter that a transition needs. A set trigger and a true bool both pass If.
struct AnimatorCondition {
  enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };

  int parameter = 0;  // index in the controller's parameters
  Mode mode = Mode::If;
  double threshold = 0;

  constexpr bool Holds(double value) const {
    switch (mode) {
      case Mode::If:
        return value != 0;
      case Mode::IfNot:
        return value == 0;
      case Mode::Greater:
        return value > threshold;
      case Mode::Less:
        return value < threshold;
      case Mode::Equals:
        return value == threshold;
      case Mode::NotEqual:
        return value != threshold;
    }
    return false;
  }
};

}  // namespace Engine
