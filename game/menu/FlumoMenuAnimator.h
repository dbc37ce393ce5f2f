#pragma once
#include <memory>

#include "engine/anim/AnimatorController.h"

// Flumo in the main menu: breathes and blinks, and on "watchHerself" looks down at his belly,
// pats it and shows his muscles.
class FlumoMenuAnimator {
 public:
  static std::shared_ptr<const Engine::AnimatorController> Controller();
};
