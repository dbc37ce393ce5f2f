#pragma once
#include <memory>

namespace Engine {
class AnimatorController;
}

// The state graphs of the first story's characters; each animator sits on a character's rig.
class StoryAnimations {
 public:
  // Flumo on the bus seat: seated, and on "sit_book_talk" he lifts his book and talks, then
  // reads on.
  static std::shared_ptr<const Engine::AnimatorController> BusRider();
  // Flumo on the bed in the house: "sit" keeps him seated, "jumpFromBad" hops him to his feet.
  static std::shared_ptr<const Engine::AnimatorController> HouseFlumo();
  // Flumo at the bus stop, standing and waving.
  static std::shared_ptr<const Engine::AnimatorController> Greeter();
  // The cousin: breathing idle; "talking" talks with her hands until "stopTalking".
  static std::shared_ptr<const Engine::AnimatorController> Cousin();
  // The cat walking by.
  static std::shared_ptr<const Engine::AnimatorController> Cat();
};
