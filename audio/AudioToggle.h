#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"  // the toggle names its group without defining it

namespace TOLM::Audio {

// A settings switch on a UI toggle: "on" shows the controlled thing is off. The sounds switch
// mutes the master volume (stored); the vibration switch turns vibration off (stored) and is
// offered only on Android; the music switch is not offered. Add it after the toggle, or set
// `toggle`.
class AudioToggle : public Engine::Component {
 public:
  enum class Toggles : std::int32_t { Music = 0, Sounds = 1, Vibro = 2 };

  Toggles ToggleType = Toggles::Sounds;
  Engine::Ref<Engine::Toggle> toggle;

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  bool IsOffered() const;
  void OnValueChanged(bool on);
  Engine::Delegate<void(bool)> Handler() {
    return Engine::Delegate<void(bool)>::Bind(this, &AudioToggle::OnValueChanged);
  }

  // False while the toggle is set from code, so its own change event is ignored.
  bool active = false;
};

}  // namespace TOLM::Audio
