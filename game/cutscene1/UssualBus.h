#pragma once
#include "game/cutscene1/BusWheels.h"
#include "game/shell/LevelComponent.h"

// The bus at the cottage: it rocks a little as it arrives and turns its wheels while it drives.
class UssualBus : public LevelComponent {
 public:
  static constexpr float SHAKE_DURATION = 5;
  static constexpr float SHAKE_STRENGTH = 0.03f;

  static inline bool moving = false;

  void Start() override;

 protected:
  void LevelUpdate() override;

 private:
  BusWheels wheels_;
};
