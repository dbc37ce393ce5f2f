#pragma once
#include <cstdint>

#include "engine/format/EnumNames.h"

namespace TOLM {

// How a scene switch hides the screen.
enum class TransitionMethod : std::int32_t {
  Default = 0,  // the project setting `transition_method`
  Tween = 1,    // fade out and in
  None = 2,     // no fade: durations forced to 0
};

}  // namespace TOLM

template <>
struct Engine::EnumTable<TOLM::TransitionMethod> {
  static constexpr EnumName<TOLM::TransitionMethod> entries[] = {
      {TOLM::TransitionMethod::Default, "Default"},
      {TOLM::TransitionMethod::Tween, "Tween"},
      {TOLM::TransitionMethod::None, "None"},
  };
};
