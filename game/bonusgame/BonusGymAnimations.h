#pragma once
#include <memory>

namespace Engine {
class AnimatorController;
}

// Flumo in the bonus gym. Each machine's start trigger puts him in its pose, its repetition
// trigger plays one move and returns to the pose, and its stop trigger stands him up again:
// "legsMoveStart" / "legsMoveFirst", "legsMoveSecond" / "legsMoveEnd"; "runningBikeStart" /
// "runningBikeDo" / "runningBikeStop"; "pressTrainerStart" / "pressTrainerDo" /
// "pressTrainerStop"; "pressLieDownStart" / "pressLieDownDo" / "pressLieDownStop"; "handsStart" /
// "handsMakeLift" / "handsStop"; "legPressStart" / "legPressDo" / "legPressStop";
// "runDeviceStart" / "runDeviceMove" / "runDeviceStop".
class BonusGymAnimations {
 public:
  static std::shared_ptr<const Engine::AnimatorController> Controller();
};
