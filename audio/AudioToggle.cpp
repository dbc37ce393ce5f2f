/*
 * Ties a toggle button to the master mute, the music-like groups or vibration. OnEnable reads the
 * current state into the button, and OnValueChanged carries the player's change back and has it
 * stored; the active flag keeps the first from setting off the second.
 */
#include "audio/AudioToggle.h"

#include "audio/AudioControllerBase.h"
#include "audio/AudioStreamContainer.h"
#include "audio/Vibration.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Application.h"

namespace TOLM::Audio {
namespace {

// Every music-like group; without one, music counts as on.
bool MusicMuted() {
  // One muted group is enough to show music as off, while MuteMusic sets them all alike.
  for (const auto& group : AudioControllerBase::GetGroups(true))
    if (group->IsMuted()) return true;
  return false;
}

void MuteMusic(bool mute) {
  for (const auto& group : AudioControllerBase::GetGroups(true)) group->Mute(mute, true);
}

}  // namespace

bool AudioToggle::IsOffered() const {
  return ToggleType != Toggles::Vibro ||
         Vibration::IsAllowPlatform(Engine::Application::Platform());
}

bool AudioToggle::ControlledIsOff() const {
  switch (ToggleType) {
    case Toggles::Sounds:
      return AudioControllerBase::IsMuted();
    case Toggles::Music:
      return MusicMuted();
    case Toggles::Vibro:
      break;
  }
  return !Vibration::IsEnabled();
}

void AudioToggle::Awake() {
  if (!IsOffered()) Owner().SetActive(false);
}

void AudioToggle::OnEnable() {
  // Without this, showing the stored state would be taken for a player's change and written back.
  active = false;
  SetToggle(ControlledIsOff());
  active = true;
}

void AudioToggle::OnValueChanged(bool on) {
  if (!active) return;
  switch (ToggleType) {
    case Toggles::Sounds:
      AudioControllerBase::Mute(on, true);
      return;
    case Toggles::Music:
      MuteMusic(on);
      return;
    case Toggles::Vibro:
      // Inverted, since the button is on when vibration is off.
      Vibration::SetEnabled(!on, true);
  }
}

}  // namespace TOLM::Audio
