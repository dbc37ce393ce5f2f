#pragma once
#include <string>

namespace Engine {

enum class AnimatorParameterType { Trigger, Bool, Float, Integer };

// A named value the game sets on an animator and transitions read. Every kind is held as a
// double: exact for bools, triggers (1 while set) and any integer the game uses.
struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Trigger;
  double default_value = 0;
};

}  // namespace Engine
