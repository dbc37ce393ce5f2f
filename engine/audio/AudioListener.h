#pragma once

namespace Engine {

// The master listener: one volume and one pause over every source.
class AudioListener {
 public:
  static float Volume();
  static void SetVolume(float volume);
  // Pauses every source except those that ignore the listener's pause.
  static bool Paused();
  static void SetPaused(bool paused);
};

}  // namespace Engine
