#pragma once
#include "game/cutscene1/BusWheels.h"
#include "game/shell/LevelComponent.h"

// The bus on the road, where the story opens: it rattles along with its wheels turning while the
// camera flies in to Flumo's window (EventsHolder::FlyToBus).
class MoveBus : public LevelComponent {
 public:
  static constexpr float SHAKE_DURATION = 50;
  static constexpr float SHAKE_STRENGTH = 0.08f;

  // The wheels turn and the road scrolls while set.
  static inline bool moving = false;

  void Start() override;

 protected:
  void LevelUpdate() override;

 private:
  BusWheels wheels_;
};
