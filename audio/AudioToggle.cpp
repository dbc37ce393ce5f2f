#include "audio/AudioToggle.h"

#include "audio/AudioControllerBase.h"
#include "audio/Vibration.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Application.h"

namespace TOLM::Audio {

bool AudioToggle::IsOffered() const {
  if (ToggleType == Toggles::Music) return false;
  return ToggleType != Toggles::Vibro ||
         Vibration::IsAllowPlatform(Engine::Application::Platform());
}

void AudioToggle::Awake() {
  if (!IsOffered()) {
    Owner().SetActive(false);
    return;
  }
  if (!toggle) toggle = GetComponent<Engine::Toggle>();
  if (toggle) toggle->onValueChanged.Add(Handler());
}

void AudioToggle::OnEnable() {
  if (!toggle) return;
  active = false;
  toggle->SetIsOn(ToggleType == Toggles::Sounds ? AudioControllerBase::IsMuted()
                                                : !Vibration::IsEnabled());
  active = true;
}

void AudioToggle::OnDestroy() {
  if (toggle) toggle->onValueChanged.Remove(Handler());
}

void AudioToggle::OnValueChanged(bool on) {
  if (!active) return;
  if (ToggleType == Toggles::Sounds)
    AudioControllerBase::Mute(on, true);
  else
    Vibration::SetEnabled(!on, true);
}

}  // namespace TOLM::Audio
