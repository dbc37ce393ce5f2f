#pragma once
#include <cstdint>

#include "ui/ToggleButton.h"

namespace TOLM::Audio {

// A settings switch: "on" shows the controlled thing is off. The sounds switch mutes the master
// volume, the music switch the music group, the vibration switch turns vibration off (all
// stored); vibration is offered only on Android. As a toggle button its pivot is centred and its
// animation plays while paused.
class AudioToggle : public ToggleButton {
 public:
  enum class Toggles : std::int32_t { Music = 0, Sounds = 1, Vibro = 2 };

  Toggles ToggleType = Toggles::Sounds;

  void Awake() override;
  void OnEnable() override;

 protected:
  void OnValueChanged(bool on) override;

 private:
  bool IsOffered() const;
  bool ControlledIsOff() const;

  // False while the toggle is set from code, so its own change event is ignored.
  bool active = false;
};

}  // namespace TOLM::Audio
