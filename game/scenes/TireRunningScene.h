#pragma once
#include <string_view>

// Tire running on the sports field: Flumo, the trainer, the row of tires with puddles where a
// tire is missing, the finish arch, and the one-tire and two-tire jump buttons.
struct TireRunningScene {
  static constexpr const char* kName = "RunningTiresScene";
  // The places in order: 'O' a tire, '_' a gap (a puddle). Every gap has a tire after it, the
  // first two places and the last one are tires, so a two-place jump always clears a gap.
  static constexpr std::string_view COURSE = "OOO_OO_OOO_O_OO_OOOO_OO_O_OOO_OO";
  // World units between two places.
  static constexpr float PLACE_SPACING = 2.0f;
  static constexpr float FIRST_PLACE_X = -2.0f;

  static void Build() { BuildCourse(COURSE); }
  // The level over any row of places (at least one).
  static void BuildCourse(std::string_view course);
};
